// The editor's first hour, driven by the keys and clicks of a new user on a real X server (Xvfb):
// the phases of the journey program (first_hour_journey.cpp), each a start of the program in the
// test's own settings folder. A window used again shows and edits the document it holds now;
// Save As completes a name typed without ".qlt" and asks before it replaces the file that name
// gives; a delete of more parts than Undo brings back says so first; Cascade leaves each window
// its size and Undo brings its window forward as it stood; the smaller mends. Screenshots of each
// step stay in the build folder (tests/editor/screenshots/first_hour_*.png).

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/required_tools.h"
#include "tests/support/xvfb_server.h"

namespace qlt {
namespace {

class FirstHourJourneyTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    ASSERT_TRUE(QDir().mkpath(work()));
    folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  }

  QString work() const { return folders.file(QStringLiteral("work")); }
  // A copy of the sample document in the work folder.
  void sampleCopy(const QString& name) const {
    const QString path = work() + QLatin1Char('/') + name;
    ASSERT_TRUE(QFile::copy(test::SamplePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  }

  // One start of the journey program in its phase, to its end.
  testing::AssertionResult run(const char* phase) {
    test::QuilletProgram journey(server.display(), folders,
                                 {QLatin1String(phase), work(), QStringLiteral(EDITOR_SCREENSHOTS)},
                                 QStringLiteral(FIRST_HOUR_JOURNEY));
    const int exitCode = journey.waitForExit(10 * 60 * 1000);
    if (exitCode == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the " << phase << " run ended with " << exitCode;
  }

  test::XvfbServer server;
  test::ProgramFolders folders;
};

TEST_F(FirstHourJourneyTest, AWindowUsedAgainShowsAndEditsTheDocumentItHoldsNow) { ASSERT_TRUE(run("reused_window")); }

TEST_F(FirstHourJourneyTest, SaveAsCompletesTheNameAndAsksBeforeReplacingTheFileItGives) {
  sampleCopy(QStringLiteral("target.qlt"));
  sampleCopy(QStringLiteral("shelf.QLT"));
  ASSERT_TRUE(run("save_as_extension"));
}

TEST_F(FirstHourJourneyTest, ADeleteOfMorePartsThanUndoHoldsSaysSoFirst) { ASSERT_TRUE(run("large_delete")); }

TEST_F(FirstHourJourneyTest, CascadeLeavesEachWindowItsSizeAndUndoKeepsItsWindowAsItStood) {
  ASSERT_TRUE(run("cascade"));
}

TEST_F(FirstHourJourneyTest, CounterFontBoxAndAnUntouchedNewDocument) {
  sampleCopy(QStringLiteral("other.qlt"));
  ASSERT_TRUE(run("small_items"));
}

}  // namespace
}  // namespace qlt
