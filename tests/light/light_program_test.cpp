// The print-only edition as a user starts it, on a real X server (Xvfb), driven with key
// events: the window on the document named on the command line and on a missing file
// (screenshots stay in the build folder, tests/light/screenshots), and the refusals beside a
// running editor, the other way round, and beside a second copy of itself.

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using test::QuilletProgram;
using test::XKeyboard;

const QString kLight = QStringLiteral(QUILLET_LIGHT_PROGRAM);
const QString kFixtureWindow = QStringLiteral("^ORVANE KASTEL  Quillet Light Version 1\\.289 -\\[fixture\\]$");
const QString kEditorWindow = QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289");
const QString kMessageBox = QStringLiteral("^ORVANE KASTEL  Quillet$");
const QString kRefusal = QStringLiteral("^ｴﾗｰ$");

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
    ASSERT_TRUE(x.keys(keys));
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

  test::XvfbServer server;
  XKeyboard x{server.display()};
  test::ProgramFolders folders;
  QString fixture;
};

TEST_F(LightProgramTest, TheCommandLineDocumentNamesTheWindowAndAMissingOneLeavesItPrint) {
  {
    QuilletProgram light(server.display(), folders, {fixture}, kLight);
    ASSERT_FALSE(x.waitForWindow(kFixtureWindow).isEmpty()) << "the window never came";
    const QImage shot = grab(QStringLiteral("light_fixture.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(test::HasInk(shot, QRect(QPoint(0, 0), shot.size() / 2)));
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

}  // namespace
