// Both editions as a user starts them, on a real X server (Xvfb), driven with key events, with a
// fake browser: an xdg-open of the test's own first on the path, which the desktop services of
// the programs hand the page's address to and which writes it down. F1 over the print window
// opens its page in the manual (in QuilletLight the edition's page, its main window being the
// print window), Help > Topics the contents, in the language of the interface.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QUrl>

#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using test::QuilletProgram;
using test::XKeyboard;

const QString kHelp = QStringLiteral(QUILLET_HELP);
const QString kLightWindow = QStringLiteral("^ORVANE KASTEL  Quillet Light Version 1\\.289 -\\[fixture\\.qlt\\]$");
const QString kPrintWindow = QStringLiteral("^Print$");

// An xdg-open that appends the address it is given to a file.
class FakeBrowser {
 public:
  FakeBrowser() {
    QFile script(folder_.filePath(QStringLiteral("xdg-open")));
    if (script.open(QIODevice::WriteOnly)) {
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(record()).toUtf8());
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  // The programs' environment: the fake first on the path.
  QHash<QString, QString> environment() const {
    return {{QStringLiteral("PATH"), folder_.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")}};
  }
  // The next address it was given after the `seen` ones, as a path under the manual's folder
  // with the place on the page ("ja/light.html"); empty when none came.
  QString next() {
    QUrl url;
    const bool came = test::WaitUntil([&] {
      QFile file(record());
      if (!file.open(QIODevice::ReadOnly)) return false;
      const QList<QByteArray> lines = file.readAll().split('\n');
      if (lines.size() - 1 <= seen_) return false;
      url = QUrl::fromEncoded(lines[seen_++]);
      return true;
    });
    if (!came) return {};
    // The programs read the manual through the resources folder of their build tree, which links
    // to the checkout's.
    return QDir(QFileInfo(kHelp).canonicalFilePath()).relativeFilePath(QFileInfo(url.toLocalFile()).canonicalFilePath());
  }

 private:
  QString record() const { return folder_.filePath(QStringLiteral("opened.txt")); }
  QTemporaryDir folder_;
  int seen_ = 0;
};

class HelpProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    QUILLET_REQUIRE_TOOL(XKeyboard::problem());
  }
  void pressIn(const QString& windowName, const QStringList& keys) {
    const QString window = x.waitForWindow(windowName);
    ASSERT_FALSE(window.isEmpty()) << "no window " << windowName.toStdString();
    ASSERT_TRUE(x.focus(window));
    ASSERT_TRUE(x.keys(keys));
  }
  // File > End and OK in message 119.
  void endProgram(QuilletProgram& program, const QString& windowName) {
    pressIn(windowName, {QStringLiteral("alt+f"), QStringLiteral("x")});
    pressIn(test::kMessageBoxName, {QStringLiteral("Return")});
    EXPECT_EQ(program.waitForExit(), 0);
  }

  test::XvfbServer server;
  XKeyboard x{server.display()};
  test::ProgramFolders folders;
  FakeBrowser browser;
};

TEST_F(HelpProgramTest, QuilletLightOpensItsPageByF1AndTheContentsByTopics) {
  const QString fixture = folders.file(QStringLiteral("fixture.qlt"));
  ASSERT_TRUE(QFile::copy(test::SamplePath(), fixture));
  QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
  QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM),
                       browser.environment());
  pressIn(kLightWindow, {QStringLiteral("F1")});
  EXPECT_EQ(browser.next(), QStringLiteral("ja/light.html"));
  pressIn(kLightWindow, {QStringLiteral("alt+h"), QStringLiteral("t")});
  EXPECT_EQ(browser.next(), QStringLiteral("ja/index.html"));
  endProgram(light, kLightWindow);
}

TEST_F(HelpProgramTest, TheEditorOpensThePrintWindowsPageByF1AndTheContentsByTopicsInEnglish) {
  folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  QuilletProgram editor(server.display(), folders, {test::SamplePath()}, QStringLiteral(QUILLET_PROGRAM),
                        browser.environment());
  pressIn(test::kMainWindowName, {QStringLiteral("alt+f"), QStringLiteral("p")});
  pressIn(kPrintWindow, {QStringLiteral("F1")});
  EXPECT_EQ(browser.next(), QStringLiteral("en/print_window.html"));
  pressIn(kPrintWindow, {QStringLiteral("Escape")});
  EXPECT_TRUE(test::WaitUntil([&] { return !x.hasWindow(kPrintWindow); })) << "the print window stayed";
  pressIn(test::kMainWindowName, {QStringLiteral("alt+h"), QStringLiteral("t")});
  EXPECT_EQ(browser.next(), QStringLiteral("en/index.html"));
  endProgram(editor, test::kMainWindowName);
}

}  // namespace
