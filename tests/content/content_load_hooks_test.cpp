#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "content/content_load_hooks.h"
#include "core/bar_types.h"
#include "core/document_open.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "symbology/ctrl_code_table.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

TEST(ContentLoadHooks, LoadedBarcodeLengthsCountResolvedDataAndLinksAreRecomputed) {
  ResetGlobals();
  InitDefaults();
  InitCtrlCodeTable();
  test::PrivateFolders folders;
  test::RecordingMessageSink sink;
  test::FakePrintSystem system;
  system.add("Office", {test::FakePrintSystem::paper("A4", 9, 21000, 29700)});
  system.defaultName = QStringLiteral("Office");
  ContentLoadHooks hooks;
  DocumentLoadHooks* previous = SetDocumentLoadHooks(&hooks);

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
  for (const PartsRec& part : {barcode, source, target}) test::AppendPart(part);
  DocInUse[0] = 1;
  PageInfos[0].sPriName = u"Office";
  PageInfos[0].sPaperName = u"A4";
  QTemporaryDir dir;
  DocPath[0] = dir.filePath(QStringLiteral("links.qlt"));
  ASSERT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));

  const QString path = DocPath[0];
  ResetGlobals();
  InitDefaults();
  InitCtrlCodeTable();
  ASSERT_EQ(OpenDocument(path), 0);
  EXPECT_EQ(Parts(DocNo, 0).iBarDataLen, 16);  // FNC1 is no data
  EXPECT_EQ(Parts(DocNo, 2).sLinkText, QStringLiteral("ABC"));
  SetDocumentLoadHooks(previous);
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
