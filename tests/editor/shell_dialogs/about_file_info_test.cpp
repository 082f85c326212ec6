// The About box and the file-information box: their texts by language, the version built from
// the program's own numbers, the system-information tool started without a shell or message 106,
// and the three values of a document file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/messages.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// PATH is `folder` alone for the life of the object.
class OnlyOnPath {
 public:
  // Saves PATH before replacing it so the destructor can put that value back. Copying is deleted
  // because a copy would restore PATH a second time when it is destroyed.
  explicit OnlyOnPath(const QString& folder) : previous_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
  ~OnlyOnPath() { qputenv("PATH", previous_); }
  OnlyOnPath(const OnlyOnPath&) = delete;
  OnlyOnPath& operator=(const OnlyOnPath&) = delete;

 private:
  QByteArray previous_;
};

class AboutFileInfoTest : public ::testing::Test {
 protected:
  // ResetGlobals runs before and after each test so the LangFlag a test sets never reaches the
  // next one. InitMessages makes message numbers such as 106 resolve.
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }

  test::RecordingMessageSink messages_;
};

TEST_F(AboutFileInfoTest, AboutShowsTheProgramVersionAndItsTextsInBothLanguages) {
  // The minor number is shown with two digits: 5 becomes "05", while 289 stands as it is.
  EXPECT_EQ(AboutVersionText(1, 289), u"Version 1.289"_s);
  EXPECT_EQ(AboutVersionText(1, 5), u"Version 1.05"_s);
  // LangFlag is set before each dialog is built, so the captions checked are the ones made at
  // construction. Only the title and the button follow the language; the version and the name do
  // not.
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    LangFlag = lang;
    AboutDialog about;
    EXPECT_EQ(about.lblVersion->text(), u"Version 1.289"_s);
    EXPECT_EQ(about.lblTitle->text(), u"Quillet"_s);
    EXPECT_EQ(about.lblDescription->text().count(u'\n'), 1);
    EXPECT_EQ(about.windowTitle(), lang == 0 ? u"バージョン情報"_s : u"Version information"_s);
    EXPECT_EQ(about.cmdSysInfo->text(), lang == 0 ? u"システム情報"_s : u"System information"_s);
    EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
    EXPECT_TRUE(about.cmdOK->isDefault());
  }
}

// The first click runs with PATH holding only the empty temporary folder, so no tool is found and
// message 106 is recorded.
TEST_F(AboutFileInfoTest, SystemInformationStartsAKnownToolOrSays106) {
  QTemporaryDir bin;
  AboutDialog about;
  {
    const OnlyOnPath empty(bin.path());
    about.cmdSysInfo->click();
    EXPECT_EQ(messages_.numbers(), std::vector<int>{106});
  }
  // A tool of the list, found on the path; it leaves a mark when it runs.
  const QString mark = bin.filePath(u"started"_s);
  QFile tool(bin.filePath(u"hardinfo"_s));
  ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
  tool.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
  tool.close();
  // The script needs the owner's execute bit to be started. The second PATH adds /usr/bin and /bin
  // so that its sh and touch can be found.
  tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  {
    const OnlyOnPath withTool(bin.path() + u":/usr/bin:/bin"_s);
    about.cmdSysInfo->click();
  }
  // The tool may run after the click returns, so the test waits for its mark. The message list
  // still holds the single 106, so the second click showed no message.
  EXPECT_TRUE(test::WaitUntil([&mark] { return QFile::exists(mark); })) << "the tool never ran";
  EXPECT_EQ(messages_.numbers(), std::vector<int>{106});
}

TEST_F(AboutFileInfoTest, FileInformationFormatsVersionSizeAndTime) {
  struct Version {
    const char* name;
    QString stored;
    QString shown;
  };
  const Version versions[] = {
      {"this program's", u"01.289          "_s, u"1.289"_s},
      {"older format", u"01.02"_s, u"1.02"_s},
      {"beta", u"01.289b2"_s, u"1.289β2"_s},
  };
  // Trailing spaces are dropped, as is the major number's leading zero, and a "b" becomes "β".
  for (const Version& v : versions) EXPECT_EQ(FileVersionLabel(v.stored), v.shown) << v.name;
  struct Size {
    float bytes;
    QString shown;
  };
  // Size is bytes / 1024 to two decimals: 5 gives 0.0049, which rounds to "0.00"; 6 gives 0.0059,
  // which rounds to "0.01"; 1048576 stays in KB as "1024.00KB".
  const Size sizes[] = {{0, u"0.00KB"_s}, {5, u"0.00KB"_s}, {6, u"0.01KB"_s}, {2560, u"2.50KB"_s}, {1048576, u"1024.00KB"_s}};
  for (const Size& s : sizes) EXPECT_EQ(FileSizeLabel(s.bytes), s.shown) << s.bytes;
  // Seconds are dropped and the hour is padded to two digits, so "9:05:00" becomes "09:05".
  EXPECT_EQ(FileUpdateLabel(u"2004/05/13 15:23:07"_s), u"2004/05/13 15:23"_s);
  EXPECT_EQ(FileUpdateLabel(u"2004/05/03 9:05:00"_s), u"2004/05/03 09:05"_s);

  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    LangFlag = lang;
    // The dialog is built from the stored version, size and time. Its title is "FileVersion" in
    // both languages.
    const FileInfoDialog info({u"01.289          "_s, 2560, u"2004/05/13 15:23:07"_s});
    EXPECT_EQ(info.windowTitle(), u"FileVersion"_s);
    EXPECT_EQ(info.lblVersion->text(), u"1.289"_s);
    EXPECT_EQ(info.lblSize->text(), u"2.50KB"_s);
    EXPECT_EQ(info.lblUpdate->text(), u"2004/05/13 15:23"_s);
    EXPECT_TRUE(info.cmdUpdate->isHidden());
    EXPECT_TRUE(info.cmdOK->isDefault());
  }
}

}  // namespace
}  // namespace qlt
