#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/page_record_file.h"
#include "core/document_printer.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

using test::FileBytes;
using test::WriteBytes;

class PageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    system_.add("Office", {FakePrintSystem::paper("Letter", 1, 21590, 27940),
                           FakePrintSystem::paper("A4", 9, 21000, 29700)});
    system_.defaultName = QStringLiteral("Office");
    PageInfo& p = one_.pageInfo;
    p.sPriName = u"Office";
    p.sPortName = u"ポート";
    p.iPaperNo = 9;
    p.lLabelSize_W = 5669;
    p.iOrientation = 2;
    p.bJobCnt = 3;
    p.lUserPaper_H = 777;
    for (int i = 0; i < kPageSpareBytes; ++i) p.abPageSpare[i] = static_cast<uint8_t>(0xA0 + i);
    // sPaperName is never assigned: its NUL bytes must survive too.
  }
  void TearDown() override { ResetGlobals(); }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  FakePrintSystem system_;
  test::ScriptedFileDialogs dialogs_;
  Document one_;
  Document other_;
  Document zero_;
};

TEST_F(PageFileTest, SavedOverALongerFileLeavesExactlyOneRecord) {
  WriteBytes(path("a.pgi"), QByteArray(1000, 'x'));
  ASSERT_EQ(WritePageFile(path("a.pgi"), one_), 0);
  const QByteArray bytes = FileBytes(path("a.pgi"));
  EXPECT_EQ(bytes.size(), kPageRecordBytes);
  EXPECT_EQ(bytes, EncodePageLayoutB(one_.pageInfo));
}

TEST_F(PageFileTest, DocumentToFileToOtherDocumentReproducesEveryByte) {
  dialogs_.scriptAnswer(path("one.pgi"));
  dialogs_.scriptAnswer(path("one.pgi"));
  dialogs_.scriptAnswer(path("two.pgi"));
  ASSERT_EQ(SavePageFile(one_), 0);
  ASSERT_EQ(LoadPageFile(other_), 0);
  EXPECT_EQ(other_.pageInfo, one_.pageInfo);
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

TEST_F(PageFileTest, LoadingGivesTheDocumentsPrinterTheRecordsPaperAndOrientation) {
  one_.pageInfo.iPaperNo = 70;  // not offered: the first offered number from 0 up
  ASSERT_EQ(WritePageFile(path("p.pgi"), one_), 0);
  dialogs_.scriptAnswer(path("p.pgi"));
  ASSERT_EQ(LoadPageFile(zero_), 0);
  const PrinterSetup printer = DocumentPrinter(zero_);
  EXPECT_EQ(printer.deviceName, QStringLiteral("Office"));
  EXPECT_EQ(printer.paperSize, 1);
  EXPECT_EQ(printer.orientation, 2);
  EXPECT_EQ(zero_.pageInfo.iPaperNo, 70);  // the record keeps its own number
}

TEST_F(PageFileTest, FailuresGiveTheirCodesAndKeepRecordAndFile) {
  const PageInfo before = one_.pageInfo;
  EXPECT_EQ(LoadPageFile(one_), -1);  // cancelled
  EXPECT_EQ(SavePageFile(one_), -1);
  EXPECT_EQ(ReadPageFile(path("missing.pgi"), one_), -1);
  WriteBytes(path("short.pgi"), EncodePageLayoutB(PageInfo{}).left(kPageRecordBytes - 1));
  EXPECT_EQ(ReadPageFile(path("short.pgi"), one_), -2);
  EXPECT_EQ(one_.pageInfo, before);

  EXPECT_EQ(WritePageFile(path("no/such/folder/x.pgi"), one_), -1);
  EXPECT_FALSE(QFile::exists(path("no/such/folder/x.pgi")));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"short.pgi"}));
}

// A page-setting file is written under the name itself, never through a link: a name chosen that
// is a link (or has become one by the time the file is complete) is told, and the box asked again.
TEST_F(PageFileTest, ANameThatIsALinkIsNeverWrittenThrough) {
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
  EXPECT_EQ(FileBytes(path("chosen.pgi")), EncodePageLayoutB(one_.pageInfo));

  // The name stood for nothing when it was known, and is a link when the record is written.
  EXPECT_EQ(WritePageFile(path("link.pgi"), one_, NameState{NameState::Kind::kAbsent, {}}), kNameNotWritten);
  EXPECT_EQ(FileBytes(target), QByteArray("not a page record"));
}

}  // namespace
}  // namespace qlt
