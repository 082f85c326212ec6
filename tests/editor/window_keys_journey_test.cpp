// The editor's windows driven by the keys a user presses, on a real X server (Xvfb): the phases
// of the journey program (window_keys_journey.cpp), each a start of the program in the test's
// own settings folder, with what they left read back here. A save writes only the file of the
// document the window shows; a recovered document saves over its own file; typed numbers are
// taken as typed, every redo key redoes, the picture box offers PNG and all files, Enter prints
// (a transparent picture leaving the page's text as text) and the file printed stays named; F1
// without a browser says so; the open box starts in the folder last used; Ctrl+W closes one
// document a press; a double click acts where it is; only a command that destroys more parts than
// Undo holds asks first; at 150 % and 600 % a part is hit, marked and dragged where the canvas
// shows it. Screenshots of each step stay in the build folder
// (tests/editor/screenshots/keys_*.png).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/editor/document_read_back.h"
#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"
#include "tests/support/xvfb_server.h"

namespace qlt {
namespace {

class WindowKeysJourneyTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    ASSERT_TRUE(QDir().mkpath(work()));
    folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
    folders.setSetting(QStringLiteral("PdfPrinter/Folder"), folders.file(QStringLiteral("pdf")));
  }

  QString work() const { return folders.file(QStringLiteral("work")); }
  // A copy of the sample document in the work folder.
  QString sampleCopy(const QString& name) const {
    const QString path = work() + QLatin1Char('/') + name;
    EXPECT_TRUE(QFile::copy(test::SamplePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }

  // One start of the journey program in its phase, to its end.
  testing::AssertionResult run(const char* phase, const QHash<QString, QString>& environment = {}) {
    test::QuilletProgram journey(server.display(), folders,
                                 {QLatin1String(phase), work(), QStringLiteral(EDITOR_SCREENSHOTS)},
                                 QStringLiteral(WINDOW_KEYS_JOURNEY), environment);
    const int exitCode = journey.waitForExit(10 * 60 * 1000);
    if (exitCode == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the " << phase << " run ended with " << exitCode;
  }

  test::XvfbServer server;
  test::ProgramFolders folders;
};

// Closing a new document brings the sample's window back; a document opened then replaces the
// sample's, and the next new document holds nothing of it: its Ctrl+S asks where, and
// target.qlt stays as it was.
TEST_F(WindowKeysJourneyTest, ASaveWritesOnlyTheFileOfTheDocumentShown) {
  sampleCopy(QStringLiteral("sample.qlt"));
  const QString target = sampleCopy(QStringLiteral("target.qlt"));
  const QByteArray before = test::FileBytes(target);
  ASSERT_TRUE(run("stale_slot"));
  EXPECT_EQ(test::FileBytes(target), before);
  EXPECT_EQ(QDir(work()).entryList(QDir::Files), (QStringList{QStringLiteral("sample.qlt"), QStringLiteral("target.qlt")}))
      << "no file was written";
}

// A document printed from (its serial numbers moved on) and kept as a recovery copy where
// nobody could be asked is saved at the next start over its own file, not as a second one
// beside it.
TEST_F(WindowKeysJourneyTest, ARecoveredDocumentSavesOverItsOwnFileWithItsMovedSerials) {
  const QString own = sampleCopy(QStringLiteral("mylabel.qlt"));
  ASSERT_TRUE(run("recover_print"));
  ASSERT_TRUE(run("recover_save"));
  const std::optional<test::ReadBack> saved = test::ReadDocument(own);
  ASSERT_TRUE(saved.has_value());
  QStringList serials;
  for (const PartsRec& part : saved->parts) {
    if (part.iNumbering == 1) serials << part.sLine[0] + part.sBarData + part.sBar2DData;
  }
  EXPECT_EQ(serials, (QStringList{QStringLiteral("SN-000013"), QStringLiteral("SN-000013"),
                                  QStringLiteral("https://example.com/p/SN-000013")}));
  EXPECT_EQ(QDir(work()).entryList(QDir::Files), QStringList{QStringLiteral("mylabel.qlt")});
}

// An xdg-open that fails, as the desktop's does where no program takes web pages.
class FailingOpener {
 public:
  FailingOpener() {
    QFile script(folder_.filePath(QStringLiteral("xdg-open")));
    if (script.open(QIODevice::WriteOnly)) {
      script.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QHash<QString, QString> environment() const {
    return {{QStringLiteral("PATH"), folder_.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")}};
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(WindowKeysJourneyTest, TypedNumbersRedoKeysEnterAndHelpWithoutABrowser) {
  sampleCopy(QStringLiteral("sample.qlt"));
  const FailingOpener opener;
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdftotext")}));
  ASSERT_TRUE(run("typed_keys", opener.environment()));
  const QString printed = folders.file(QStringLiteral("pdf/sample.pdf"));
  ASSERT_TRUE(QFile::exists(printed)) << "Enter printed";
  // The picture added is left Transparent: the page keeps its text as text.
  QStringList words;
  for (const test::PdfWord& word : test::PdfWords(printed, 1)) words << word.text;
  for (const char* word : {"QUILLET", "PARTS", "SN-000001"}) {
    EXPECT_TRUE(words.contains(QLatin1String(word))) << word << " in " << words.join(u' ').toStdString();
  }
}

// The open box starts in the folder a document was last opened from, not in the folder of the
// document the program started on, in the same run and at the next start.
TEST_F(WindowKeysJourneyTest, TheOpenBoxStartsInTheFolderLastUsed) {
  sampleCopy(QStringLiteral("sample.qlt"));
  ASSERT_TRUE(QDir(work()).mkdir(QStringLiteral("other")));
  sampleCopy(QStringLiteral("other/other.qlt"));
  ASSERT_TRUE(run("open_folder"));
  ASSERT_TRUE(run("open_folder_again"));
}

TEST_F(WindowKeysJourneyTest, CtrlWClosesOneDocumentAPress) { ASSERT_TRUE(run("close_keys")); }

// On the sample read from its file: a double click opens the part where it is clicked, also
// where the pointer has not moved since the last one; a zoom typed gives the keys back to the
// canvas; more parts than Undo holds are pasted, dragged, made bold, centred and turned without a
// question, and Clear asks first, naming itself and the parts Undo cannot bring back, Enter
// answering Cancel.
TEST_F(WindowKeysJourneyTest, ADoubleClickWhereItIsAndAQuestionOnlyWherePartsAreLost) {
  sampleCopy(QStringLiteral("sample.qlt"));
  ASSERT_TRUE(run("many_parts"));
}

// A document held at 100 % and shown at 150 % and 600 %: the parts are hit, marked and dragged
// where the canvas shows them.
TEST_F(WindowKeysJourneyTest, MarksAndHandlesFollowTheZoom) { ASSERT_TRUE(run("zoomed_marks")); }

}  // namespace
}  // namespace qlt
