// What reading a document takes from the field content engine: every program opens a document
// with barcode data lengths counted after their escapes resolve and its linked data recomputed;
// the document model's read alone takes the data as written and recomputes nothing.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "tests/support/document_writing.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

// A Code 128 part whose data holds an FNC1, and a text part linked to another: saved once.
QString SaveLinkedDocument(const QString& path) {
  Document doc;
  PartsRec barcode = test::MakePart(PartKind::kBarcode, "BAR", 0);
  barcode.iBarType = BarType::kCode128;
  barcode.sBarData = QStringLiteral("@<FNC1>0104912345678904");
  PartsRec source = test::MakePart(PartKind::kText, "SRC", 1);
  source.iLinkSource = 1;
  source.iLineCount = 1;
  source.sLine[0] = QStringLiteral("ABC");
  source.iLineLen[0] = 3;
  PartsRec target = test::MakePart(PartKind::kText, "DST", 2);
  target.iDataMode = DataMode::kLinked;
  target.sLinkName[0] = QStringLiteral("SRC");
  target.sLinkText = QStringLiteral("stale");
  for (const PartsRec& part : {barcode, source, target}) test::AppendPart(doc, part);
  EditPageInfo(doc, [&](PageInfo& page) {
    page.sPriName = u"Office";
    page.sPaperName = u"A4";
  });
  doc.setPath(path);
  return test::WriteToItsPath(doc) == std::optional<int16_t>(0) ? path : QString();
}

TEST(DocumentOpeningTest, EveryProgramReadsWithTheContentEngineAndTheModelAloneAsWritten) {
  struct Case {
    const char* row;
    std::function<int16_t(Document&, const QString&)> read;
    int16_t barDataLength;
    QString linkText;
  };
  const Case cases[] = {
      {"0: as every program opens it", test::OpenAsTheProgramsDo, 16, QStringLiteral("ABC")},  // FNC1 is no data
      {"1: as the document model reads it alone", test::ReadDocument, 23, QStringLiteral("stale")},
  };
  test::PrivateFolders folders;
  test::RecordingMessageSink sink;
  test::FakePrintSystem system;
  system.add("Office", {test::FakePrintSystem::paper("A4", 9, 21000, 29700)});
  system.defaultName = QStringLiteral("Office");
  QTemporaryDir dir;
  ResetGlobals();
  InitDefaults();
  InitCtrlCodeTable();
  const QString path = SaveLinkedDocument(dir.filePath(QStringLiteral("links.qlt")));
  ASSERT_FALSE(path.isEmpty());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Document doc;
    ASSERT_EQ(c.read(doc, path), 0);
    EXPECT_EQ(doc.part(0).iBarDataLen, c.barDataLength);
    EXPECT_EQ(doc.part(2).sLinkText, c.linkText);
  }
  EXPECT_TRUE(sink.shown.empty());
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
