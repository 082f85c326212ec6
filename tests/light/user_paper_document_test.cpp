// A stored document whose user paper no printer prints (outside 1 mm to 5 m a side) opened as
// the editor and QuilletLight open it: a box says why it is refused, and the document open before
// stays as it was; the open box shows no thumbnail of it. Those at the bounds open.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "light/light_document.h"
#include "render/document_preview.h"
#include "services/document_opening.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/user_paper_sizes.h"

namespace qlt::test {
namespace {

TEST(UserPaperDocument, TheEditorAndQuilletLightRefuseAUserPaperNoPrinterPrintsSayingWhy) {
  const PrivateFolders folders;
  FakePrintSystem printers;
  printers.add(QStringLiteral("Roll printer"), {FakePrintSystem::paper(QStringLiteral("User"), 256, 0, 0)}).dpi = 300;
  printers.defaultName = QStringLiteral("Roll printer");
  ResetGlobals();
  InitDefaults();
  RecordingMessageSink messages;
  QTemporaryDir dir;
  const QString before = dir.filePath(QStringLiteral("before.qlt"));
  ASSERT_TRUE(WriteUserPaperDocument(before, QStringLiteral("Roll printer"), kUserPaperSizes[4]));

  using Open = int16_t (*)(Document& doc, const QString& path);
  const struct {
    const char* program;
    Open open;
  } programs[] = {
      {"the editor",
       [](Document& doc, const QString& path) { return OpenDocument(path, &doc, PictureDecoding::kWhenFirstDrawn); }},
      {"QuilletLight", [](Document& doc, const QString& path) { return light::OpenDocument(doc, path); }},
  };
  int row = 0;
  for (const UserPaperSize& size : kUserPaperSizes) {
    ++row;
    const QString path = dir.filePath(QStringLiteral("paper%1.qlt").arg(row));
    ASSERT_TRUE(WriteUserPaperDocument(path, QStringLiteral("Roll printer"), size));
    for (const auto& program : programs) {
      SCOPED_TRACE(testing::Message() << "row " << row << " (" << size.what << ") in " << program.program);
      const FakeDocumentFileHost host;
      Document doc;
      ASSERT_EQ(program.open(doc, before), 0);
      messages.shown.clear();
      const int16_t result = program.open(doc, path);
      if (size.taken) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(doc.path(), path);
        EXPECT_TRUE(messages.shown.empty());
        continue;
      }
      EXPECT_EQ(result, kOpenRefused);
      ReportOpenResult(result);
      ASSERT_EQ(messages.shown.size(), 1u) << "one box, saying why";
      EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("1 mm")) &&
                  messages.shown[0].text.contains(QStringLiteral("5 m")))
          << messages.shown[0].text.toStdString();
      EXPECT_EQ(doc.path(), before) << "the document open before stays";
      EXPECT_EQ(CountParts(doc.partList()), 1);
    }
    Document preview;
    QString comment;
    EXPECT_EQ(LoadPreviewDocument(preview, path, comment), size.taken ? 0 : -2) << "the open box";
  }
}

}  // namespace
}  // namespace qlt::test
