// What a program's services do to a document's data on load. With the content engine's load
// hooks installed, barcode data lengths count the resolved escapes and linked data is
// recomputed; a program that left them out gets the data as written and, in a debug build, one
// report that they were never installed, however many documents it opens.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/document_file_host.h"
#include "core/document_open.h"
#include "core/document_save.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "platform/service_slot.h"
#include "services/program_services.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recorded_warnings.h"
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
  doc.inUse = 1;
  doc.pageInfo.sPriName = u"Office";
  doc.pageInfo.sPaperName = u"A4";
  doc.path = path;
  return SaveDocument(doc, kSaveModeSave) == std::optional<int16_t>(0) ? path : QString();
}

// The document file at `path` read into `doc` as the editor reads what it opens.
int16_t ReadInto(Document& doc, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return ReadDocumentFile(doc, file, path, QFileInfo(path).fileName(), CurrentDocumentFileHost());
}

TEST(ContentLoadHooks, LoadedDataFollowsTheServicesTheProgramInstalled) {
  struct Case {
    const char* name;
    bool hooksInstalled;
    int16_t barDataLength;
    QString linkText;
    qsizetype reports;
  };
  const Case cases[] = {
      {"every service installed", true, 16, QStringLiteral("ABC"), 0},  // FNC1 is no data
      {"no content load hooks", false, 23, QStringLiteral("stale"), kReportsServiceFallbacks ? 1 : 0},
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
  const QStringList paths{path, dir.filePath(QStringLiteral("copy.qlt"))};
  ASSERT_TRUE(QFile::copy(paths[0], paths[1]));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowlessServices windowless;
    ProgramServices program = windowless.set();
    program.messages = &sink;
    program.printSystem = &system;
    if (!c.hooksInstalled) program.documentLoadHooks = nullptr;
    const ProgramServices tests = InstallServices(program);
    ResetGlobals();
    InitDefaults();
    InitCtrlCodeTable();
    test::RecordedWarnings warnings;
    for (const QString& opened : paths) {
      Document doc;
      ASSERT_EQ(ReadInto(doc, opened), 0);
      EXPECT_EQ(doc.part(0).iBarDataLen, c.barDataLength);
      EXPECT_EQ(doc.part(2).sLinkText, c.linkText);
    }
    EXPECT_EQ(warnings.containing(QStringLiteral("documentLoadHooks")).size(), c.reports);
    InstallServices(tests);
  }
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
