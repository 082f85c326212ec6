// The print-only edition as a user starts it, on a real X server (Xvfb), driven with key
// events: the window on the document named on the command line and on a missing file
// (screenshots stay in the build folder, tests/light/screenshots), the refusals beside a
// running editor, the other way round, and beside a second copy of itself, and the first keys
// typed, the About box and the options of its menu.

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "tests/editor/quillet_program.h"
#include "tests/light/light_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/fifo_file.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using test::QuilletProgram;
using test::XKeyboard;

const QString kLight = QStringLiteral(QUILLET_LIGHT_PROGRAM);
const QString kFixtureWindow = QStringLiteral("^ORVANE KASTEL  Quillet Light Version 1\\.289 -\\[fixture\\.qlt\\]$");
const QString kEditorWindow = QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289");
const QString kMessageBox = QStringLiteral("^ORVANE KASTEL  Quillet$");
const QString kRefusal = QStringLiteral("^ｴﾗｰ$");
const QString kAbout = QStringLiteral("^バージョン情報$");
const QString kOptions = QStringLiteral("^ｵﾌﾟｼｮﾝ$");
// The window's Cancel button, in pixels of the window (below the menu band).
constexpr int kCancelX = 564;
constexpr int kCancelY = 372;

class LightProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    QUILLET_REQUIRE_TOOL(XKeyboard::problem());
    fixture = folders.file(QStringLiteral("fixture.qlt"));
    ASSERT_TRUE(QFile::copy(test::SamplePath(), fixture));
    QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
  }

  void pressIn(const QString& windowName, const QStringList& keys) {
    const QString window = x.waitForWindow(windowName);
    ASSERT_FALSE(window.isEmpty()) << "no window " << windowName.toStdString();
    ASSERT_TRUE(x.focus(window));
    if (!keys.isEmpty()) {
      ASSERT_TRUE(x.keys(keys));
    }
  }
  // File > End and OK in message 119: the program ends normally.
  void endProgram(QuilletProgram& program, const QString& windowName) {
    pressIn(windowName, {QStringLiteral("alt+f"), QStringLiteral("x")});
    pressIn(kMessageBox, {QStringLiteral("Return")});
    EXPECT_EQ(program.waitForExit(), 0);
  }
  QImage grab(const QString& name) {
    return test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS), name);
  }

  // Waits until no shown window matches the pattern.
  bool waitUntilGone(const QString& windowName) const {
    return test::WaitUntil([&] { return !x.hasWindow(windowName); });
  }

  test::XvfbServer server;
  XKeyboard x{server.display()};
  test::ProgramFolders folders;
  QString fixture;
};

TEST_F(LightProgramTest, TheCommandLineDocumentNamesTheWindowAndAMissingOneLeavesItPrint) {
  {
    QuilletProgram light(server.display(), folders, {fixture}, kLight);
    ASSERT_FALSE(x.waitForWindow(kFixtureWindow).isEmpty()) << "the window never came";
    // Mapped is not yet painted on a loaded machine: the shot waits for the window's ink.
    EXPECT_TRUE(test::InkOnScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS), QStringLiteral("light_fixture.png")))
        << "the window never painted";
    endProgram(light, kFixtureWindow);
  }
  {
    QuilletProgram light(server.display(), folders, {folders.file(QStringLiteral("missing file.qlt"))}, kLight);
    pressIn(kMessageBox, {QStringLiteral("Return")});  // message 50
    ASSERT_FALSE(x.waitForWindow(QStringLiteral("^Print$")).isEmpty());
    ASSERT_FALSE(grab(QStringLiteral("light_missing.png")).isNull());
    endProgram(light, QStringLiteral("^Print$"));
  }
}

// A signal while the edition starts (here while the box that tells of a missing document shows,
// before the window's loop runs) closes the box and ends the program once its start-up is over,
// as an end from outside ends it: the settings are stored. A second signal at the next start is
// not ignored either.
TEST_F(LightProgramTest, ASignalDuringAStartUpBoxEndsTheProgram) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    folders.setSetting(QStringLiteral("Starting"), QStringLiteral("1"));
    QuilletProgram light(server.display(), folders, {folders.file(QStringLiteral("missing file.qlt"))}, kLight);
    ASSERT_FALSE(x.waitForWindow(kMessageBox).isEmpty());  // message 50
    light.signal(signal);
    EXPECT_EQ(light.waitForExit(), 0);
    EXPECT_TRUE(waitUntilGone(kMessageBox));
    EXPECT_EQ(folders.setting(QStringLiteral("Starting")), QStringLiteral("0"));
  }
}

TEST_F(LightProgramTest, EachEditionRefusesToStartBesideTheOtherAndBesideItself) {
  {
    QuilletProgram editor(server.display(), folders);
    ASSERT_FALSE(x.waitForWindow(kEditorWindow).isEmpty());
    QuilletProgram light(server.display(), folders, {fixture}, kLight);
    pressIn(kRefusal, {QStringLiteral("Return")});
    EXPECT_EQ(light.waitForExit(), 1);
    endProgram(editor, kEditorWindow);
  }
  QuilletProgram light(server.display(), folders, {fixture}, kLight);
  ASSERT_FALSE(x.waitForWindow(kFixtureWindow).isEmpty());
  for (const QString& program : {QStringLiteral(QUILLET_PROGRAM), kLight}) {
    SCOPED_TRACE(program.toStdString());
    QuilletProgram refused(server.display(), folders, {}, program);
    pressIn(kRefusal, {QStringLiteral("Return")});
    EXPECT_EQ(refused.waitForExit(), 1);
  }
  EXPECT_TRUE(light.running());
  endProgram(light, kFixtureWindow);
}

TEST_F(LightProgramTest, TheFirstKeysGoToTheGridAndTheMenuShowsAboutAndTheOptions) {
  test::PrivateFolders settings;
  ASSERT_TRUE(QDir().mkpath(folders.file(QStringLiteral("data"))));
  const QString document = test::WriteLightDocument(folders.file(QStringLiteral("data/fixture.qlt")));
  ASSERT_FALSE(document.isEmpty());
  const QString typed = QStringLiteral("LOT-77");
  QuilletProgram light(server.display(), folders, {document}, kLight);
  // Nothing clicked: the keys go to the data cell of the grid's first row.
  pressIn(kFixtureWindow, {});
  ASSERT_TRUE(x.type(typed));
  ASSERT_TRUE(x.keys({QStringLiteral("Return")}));
  ASSERT_FALSE(grab(QStringLiteral("light_first_keys.png")).isNull());

  pressIn(kFixtureWindow, {QStringLiteral("alt+h"), QStringLiteral("a")});
  ASSERT_FALSE(x.waitForWindow(kAbout).isEmpty());
  ASSERT_FALSE(grab(QStringLiteral("light_about.png")).isNull());
  pressIn(kAbout, {QStringLiteral("Return")});
  ASSERT_TRUE(waitUntilGone(kAbout));

  // Tool > Option: English (the arrow key moves the language's choice), then four tabs lead
  // past the other choices to OK.
  pressIn(kFixtureWindow, {QStringLiteral("alt+t"), QStringLiteral("Return")});
  ASSERT_FALSE(x.waitForWindow(kOptions).isEmpty());
  ASSERT_FALSE(grab(QStringLiteral("light_options.png")).isNull());
  pressIn(kOptions, {QStringLiteral("Right"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                     QStringLiteral("Tab"), QStringLiteral("space")});
  ASSERT_TRUE(waitUntilGone(QStringLiteral("^Option$")));
  ASSERT_FALSE(grab(QStringLiteral("light_english.png")).isNull());

  // Cancel stores the typed data into the document, which the end writes back.
  const QString window = x.waitForWindow(kFixtureWindow);
  ASSERT_TRUE(x.focus(window));
  ASSERT_TRUE(x.click(window, kCancelX, kCancelY));
  pressIn(kMessageBox, {QStringLiteral("Return")});  // message 119
  EXPECT_EQ(light.waitForExit(), 0);
  EXPECT_EQ(test::StoredLotData(document), typed);
  EXPECT_EQ(folders.setting(QStringLiteral("Language")), QStringLiteral("1"));
}

// A FIFO where the settings file should be, which once held the program before its window: it
// starts on its defaults, says so once, shows its window and ends, never waiting on the FIFO.
TEST_F(LightProgramTest, AFifoForTheSettingsFileLeavesTheProgramToStartAndEnd) {
  ASSERT_TRUE(QFile::remove(folders.settingsFile()));
  const test::FifoFile fifo(folders.settingsFile());
  ASSERT_TRUE(fifo.made());
  QuilletProgram light(server.display(), folders, {fixture}, kLight);
  pressIn(kMessageBox, {QStringLiteral("Return")});  // the settings file is refused
  ASSERT_TRUE(waitUntilGone(kMessageBox));
  ASSERT_FALSE(x.waitForWindow(kFixtureWindow).isEmpty()) << "the window never came";
  endProgram(light, kFixtureWindow);
  EXPECT_FALSE(fifo.readerWaited());
}

}  // namespace
