// The page set-up's boxes for page-setting files: the file chosen, read into or written from
// the document's record, and a name that is a link told and asked again.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/page_record_file.h"
#include "print/widgets/page_file_boxes.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"
#include "tests/support/page_file_fixture.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/support/user_paper_sizes.h"

namespace qlt {
namespace {

using test::FileBytes;
using test::WriteBytes;

class PageFileBoxesTest : public test::PageFileFixture {
 protected:
  test::ScriptedFileDialogs dialogs_;
};

TEST_F(PageFileBoxesTest, DocumentToFileToOtherDocumentReproducesEveryByte) {
  dialogs_.scriptAnswer(path("one.pgi"));
  dialogs_.scriptAnswer(path("one.pgi"));
  dialogs_.scriptAnswer(path("two.pgi"));
  ASSERT_EQ(SavePageFile(one_), 0);
  ASSERT_EQ(LoadPageFile(other_), 0);
  EXPECT_EQ(other_.pageInfo(), one_.pageInfo());
  ASSERT_EQ(SavePageFile(other_), 0);
  EXPECT_EQ(FileBytes(path("two.pgi")), FileBytes(path("one.pgi")));
  EXPECT_EQ(FileBytes(path("one.pgi")).mid(132, 32), QByteArray(32, '\0'));

  ASSERT_EQ(dialogs_.asked.size(), 3u);
  EXPECT_TRUE(dialogs_.asked[0].save);
  EXPECT_FALSE(dialogs_.asked[1].save);
  for (const auto& asked : dialogs_.asked) {
    EXPECT_EQ(asked.request.filter, QStringLiteral("ﾍﾟｰｼﾞ 設定ﾌｧｲﾙ(*.pgi)|*.pgi"));
    EXPECT_EQ(asked.request.flags, 4);
  }
}

TEST_F(PageFileBoxesTest, LoadingGivesTheDocumentsPrinterTheRecordsPaperAndOrientation) {
  EditPageInfo(one_, [&](PageInfo& page) { page.iPaperNo = 70; });  // not offered: the first offered number from 0 up
  ASSERT_EQ(WritePageFile(path("p.pgi"), one_), 0);
  dialogs_.scriptAnswer(path("p.pgi"));
  ASSERT_EQ(LoadPageFile(zero_), 0);
  const PrinterSetup printer = DocumentPrinter(zero_);
  EXPECT_EQ(printer.deviceName, QStringLiteral("Office"));
  EXPECT_EQ(printer.paperSize, 1);
  EXPECT_EQ(printer.orientation, 2);
  EXPECT_EQ(zero_.pageInfo().iPaperNo, 70);  // the record keeps its own number
}

TEST_F(PageFileBoxesTest, CancelledBoxesChangeNothing) {
  const PageInfo before = one_.pageInfo();
  EXPECT_EQ(LoadPageFile(one_), -1);  // cancelled
  EXPECT_EQ(SavePageFile(one_), -1);
  EXPECT_EQ(one_.pageInfo(), before);
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

// A page-setting file is written under the name itself, never through a link: a name chosen that
// is a link (or has become one by the time the file is complete) is told, and the box asked again.
TEST_F(PageFileBoxesTest, ANameThatIsALinkIsNeverWrittenThrough) {
  test::RecordingMessageSink sink;
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("target.pgi"));
  WriteBytes(target, "not a page record");
  ASSERT_TRUE(QFile::link(target, path("link.pgi")));
  dialogs_.scriptAnswer(path("link.pgi"));
  dialogs_.scriptAnswer(path("chosen.pgi"));
  EXPECT_EQ(SavePageFile(one_), 0);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_TRUE(sink.shown[0].text.contains(path("link.pgi")));
  EXPECT_EQ(FileBytes(target), QByteArray("not a page record"));
  EXPECT_EQ(FileBytes(path("chosen.pgi")), EncodePageLayoutB(one_.pageInfo()));
}

// A page-setting file whose user paper no printer prints (outside 1 mm to 5 m a side) is refused
// with a box that says so, and the record stays as it was; one at the bounds is loaded.
TEST_F(PageFileBoxesTest, AFileWhoseUserPaperNoPrinterPrintsIsRefusedSayingWhy) {
  test::RecordingMessageSink sink;
  int row = 0;
  for (const test::UserPaperSize& size : test::kUserPaperSizes) {
    ++row;
    SCOPED_TRACE(testing::Message() << "row " << row << ": " << size.what);
    EditPageInfo(one_, [&size](PageInfo& page) { test::PutUserPaper(page, size); });
    const QString file = path("paper.pgi");
    ASSERT_EQ(WritePageFile(file, one_), 0);
    const PageInfo before = other_.pageInfo();
    sink.shown.clear();
    dialogs_.scriptAnswer(file);
    EXPECT_EQ(LoadPageFile(other_), size.taken ? 0 : -2);
    if (size.taken) {
      EXPECT_EQ(other_.pageInfo(), one_.pageInfo());
      EXPECT_TRUE(sink.shown.empty());
      continue;
    }
    EXPECT_EQ(other_.pageInfo(), before);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].text.contains(QStringLiteral("1 mm")) && sink.shown[0].text.contains(QStringLiteral("5 m")))
        << sink.shown[0].text.toStdString();
  }
}

}  // namespace
}  // namespace qlt
