// The editor program as a user starts it, on a real X server (Xvfb), driven with key events:
// the main window in Japanese and in English (screenshots stay in the build folder,
// tests/editor/screenshots), the document named on the command line, File > Open and File >
// Save As through the file dialog (the title naming the file alike either way), the end through
// File > End, the end by SIGTERM or SIGHUP (the settings written and the work folder removed, as
// File > End does; a document printed from kept as a recovery copy with its moved serials,
// offered at the next start), the same copy offered after the program was killed with SIGKILL
// right after a print, and the refusal of a second start while the first runs, also after a
// first one was killed.

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

#include "core/document_file_reader.h"
#include "services/document_saving.h"
#include "core/document.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "editor/canvas_input.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/print_window_clicks.h"
#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using test::QuilletProgram;
using test::XKeyboard;
using test::ReadBack;
using test::ReadDocument;

// Whether the geometry of the parts must match too. The canvas fits texts to their lines and
// barcodes and 2D codes to their symbols as it draws them, so a document whose sizes were not
// made by drawing keeps only its other fields through opening and saving.
enum class Geometry { kSame, kFittedByDrawing };

bool FittedByDrawing(const PartsRec& part) {
  return part.iKind == PartKind::kText || part.iKind == PartKind::kBarcode || part.iKind == PartKind::kBar2D;
}

PartsRec WithoutGeometry(PartsRec part) {
  for (double* value : {&part.dPosi_X, &part.dPosi_Y, &part.dPosi_X2, &part.dPosi_Y2, &part.dPrevPosi_X,
                        &part.dPrevPosi_Y, &part.dPrevPosi_X2, &part.dPrevPosi_Y2, &part.dSize_W, &part.dSize_H}) {
    *value = 0;
  }
  return part;
}

void ExpectSameDocument(const QString& written, const QString& original, Geometry geometry = Geometry::kSame) {
  const std::optional<ReadBack> a = ReadDocument(written);
  const std::optional<ReadBack> b = ReadDocument(original);
  ASSERT_TRUE(a.has_value()) << written.toStdString();
  ASSERT_TRUE(b.has_value()) << original.toStdString();
  EXPECT_EQ(a->header.versionText, b->header.versionText);
  EXPECT_EQ(a->header.zoom, b->header.zoom);
  EXPECT_EQ(a->header.comment, b->header.comment);
  EXPECT_TRUE(a->page == b->page);
  ASSERT_EQ(a->parts.size(), b->parts.size());
  for (std::size_t n = 0; n < a->parts.size(); ++n) {
    if (geometry == Geometry::kFittedByDrawing && FittedByDrawing(b->parts[n])) {
      EXPECT_TRUE(WithoutGeometry(a->parts[n]) == WithoutGeometry(b->parts[n])) << "part " << n;
    } else {
      EXPECT_TRUE(a->parts[n] == b->parts[n]) << "part " << n;
    }
  }
  EXPECT_EQ(a->blocks, b->blocks);
}

// A document of fixed text, barcode, 2D code, line, box and circle parts on the sample's page,
// written with the document writer.
QString WriteFixture(const QString& path) {
  const std::optional<ReadBack> sample = ReadDocument(test::SamplePath());
  if (!sample) return {};
  std::vector<PartsRec> parts;
  for (const int16_t kind : {PartKind::kText, PartKind::kBarcode, PartKind::kBar2D, PartKind::kLine, PartKind::kBox,
                             PartKind::kCircle}) {
    PartsRec part = test::FixturePart(kind, DataMode::kFixed, static_cast<int>(parts.size()), 1);
    part.iLinkSource = 0;
    parts.push_back(part);
  }
  Document doc;
  test::PutParts(doc, parts);
  doc.setPageInfo(sample->page);
  doc.setPath(path);
  return SaveDocument(doc, kSaveModeSave) == std::optional<int16_t>(0) ? path : QString();
}

bool WaitForFile(const QString& path) {
  return test::WaitUntil([&path] { return QFileInfo::exists(path); });
}

class QuilletProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    QUILLET_REQUIRE_TOOL(XKeyboard::problem());
  }

  // Gives the main window the keyboard and presses the keys.
  void press(const QStringList& keys) {
    const QString window = x.waitForWindow(test::kMainWindowName);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(x.focus(window));
    ASSERT_TRUE(x.keys(keys));
  }
  // Answers the open or save dialog with the path. The dialog selects each file or folder that
  // the text names while it is typed, and when its file-name box does not hold the application's
  // focus (without a window manager the program can go on counting the main window as the
  // active one, and the closing list of completions hands the focus back to it) those
  // selections stay and win over the text: a folder on the way, such as /tmp, is what the
  // dialog then opens. So the file name is typed first and its folder in front of it: the text
  // names an existing file or folder only once it is whole.
  void choose(const QString& dialogName, const QString& path) {
    const QString dialog = x.waitForWindow(dialogName);
    if (dialog.isEmpty()) grab(QStringLiteral("failed_no_dialog.png"));
    ASSERT_FALSE(dialog.isEmpty()) << "no dialog " << dialogName.toStdString();
    ASSERT_TRUE(x.focus(dialog));
    const QFileInfo file(path);
    ASSERT_TRUE(x.type(file.fileName()));
    ASSERT_TRUE(x.keys({QStringLiteral("Home")}));
    ASSERT_TRUE(x.type(file.absolutePath() + QLatin1Char('/')));
    ASSERT_TRUE(x.keys({QStringLiteral("Return")}));
  }
  // Presses the key in the message box of the editor once it is shown.
  void answerBox(const QString& boxName, const QString& key) {
    const QString box = x.waitForWindow(boxName);
    if (box.isEmpty()) grab(QStringLiteral("failed_no_box.png"));  // what was shown in its place
    ASSERT_FALSE(box.isEmpty()) << "no box " << boxName.toStdString();
    ASSERT_TRUE(x.focus(box));
    ASSERT_TRUE(x.keys({key}));
  }
  // File > End and OK in message 119: the program ends normally.
  void endProgram(QuilletProgram& quillet) {
    press({QStringLiteral("alt+f"), QStringLiteral("x")});
    answerBox(test::kMessageBoxName, QStringLiteral("Return"));
    EXPECT_EQ(quillet.waitForExit(), 0);
  }
  QByteArray printableFixture();
  void keptAfterPrint(const QString& ending, const std::function<void(QuilletProgram&)>& end);
  void printThreeLabels(const QString& pdf, const QString& shot);
  void saveOfferedCopy(const QString& recovery, const QByteArray& original, const QString& shot);
  bool grab(const QString& name) {
    return !test::GrabScreen(server.display(), QStringLiteral(EDITOR_SCREENSHOTS), name).isNull();
  }
  // Whether the top left quarter of the screen shows ink in time; the last screen is kept as
  // `name`.
  bool InkOnScreen(const QString& name) {
    return test::InkOnScreen(server.display(), QStringLiteral(EDITOR_SCREENSHOTS), name);
  }
  // The rows of the menu bar of the main window placed there, once two screenshots in a row
  // agree (the window has painted); the screen is kept as `name`.
  QImage MenuBarOnScreen(const QRect& placed, const QString& name) {
    constexpr int kMenuBarRows = 18;
    QImage last;
    const bool agreed = test::WaitUntil([&] {
      const QImage screen = test::GrabScreen(server.display(), QStringLiteral(EDITOR_SCREENSHOTS), name);
      const QImage bar = screen.copy(placed.x(), placed.y(), placed.width(), kMenuBarRows);
      const bool same = !bar.isNull() && bar == last;
      last = bar;
      return same;
    });
    return agreed ? last : QImage();
  }

  test::XvfbServer server;
  XKeyboard x{server.display()};
  test::ProgramFolders folders;
};

TEST_F(QuilletProgramTest, MainWindowInJapaneseAndEnglishAndExitWithCancelWritesNothing) {
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    folders.setSetting(QStringLiteral("Language"), QLatin1String(language) == u"en" ? QStringLiteral("1") : QStringLiteral("0"));
    const QByteArray settingsBefore = test::FileBytes(folders.settingsFile());
    QuilletProgram quillet(server.display(), folders);
    ASSERT_FALSE(x.waitForWindow(test::kMainWindowName).isEmpty()) << "the main window never came";
    const QString shot = QStringLiteral("quillet_%1.png").arg(QLatin1String(language));
    EXPECT_TRUE(InkOnScreen(shot)) << "the main window never painted";

    press({QStringLiteral("alt+f"), QStringLiteral("x")});
    answerBox(test::kMessageBoxName, QStringLiteral("Escape"));
    // Cancel keeps the program running: the box goes, and File > End asks again (endProgram),
    // which a program still on its way out would not.
    EXPECT_TRUE(test::WaitUntil([&] { return !x.hasWindow(test::kMessageBoxName); })) << "the box never went";
    EXPECT_EQ(test::FileBytes(folders.settingsFile()), settingsBefore) << "Cancel writes nothing";
    endProgram(quillet);
    EXPECT_EQ(folders.setting(QStringLiteral("Language")), QLatin1String(language) == u"en" ? "1" : "0");
  }
}

TEST_F(QuilletProgramTest, AFirstStartSpeaksTheDesktopsLanguageAndAStoredLanguageWins) {
  struct Run {
    const char* name;
    const char* locale;  // LANG of the desktop
    const char* stored;  // the stored Language; null: no settings at all
    const char* language;
  } runs[] = {
      {"English desktop, nothing stored", "en_US.UTF-8", nullptr, "en"},
      {"Japanese desktop, nothing stored", "ja_JP.UTF-8", nullptr, "ja"},
      {"Japanese desktop, English stored", "ja_JP.UTF-8", "1", "en"},
      {"English desktop, Japanese stored", "en_US.UTF-8", "0", "ja"},
  };
  // The menu bar of each language as the starts without settings drew it.
  QHash<QString, QImage> menuBars;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    QFile::remove(folders.settingsFile());
    if (run.stored != nullptr) folders.setSetting(QStringLiteral("Language"), QLatin1String(run.stored));
    QuilletProgram quillet(server.display(), folders, {}, QStringLiteral(QUILLET_PROGRAM),
                           test::DesktopLocale(QLatin1String(run.locale)));
    const QString window = x.waitForWindow(test::kMainWindowName);
    ASSERT_FALSE(window.isEmpty()) << "the main window never came";
    const std::optional<QRect> placed = x.geometry(window);
    ASSERT_TRUE(placed.has_value());
    const QString shot = QStringLiteral("quillet_desktop_%1_stored_%2.png")
                             .arg(QLatin1String(run.locale).left(2), QLatin1String(run.stored != nullptr ? run.stored : "none"));
    const QImage menuBar = MenuBarOnScreen(*placed, shot);
    ASSERT_FALSE(menuBar.isNull());
    const QString language = QLatin1String(run.language);
    if (run.stored == nullptr) {
      menuBars.insert(language, menuBar);
    } else {
      EXPECT_EQ(menuBar, menuBars.value(language)) << "the menus are not those of " << run.language;
    }
    endProgram(quillet);
    // The language in use is stored at the end.
    EXPECT_EQ(folders.setting(QStringLiteral("Language")), language == u"en" ? "1" : "0");
  }
  EXPECT_NE(menuBars.value(QStringLiteral("en")), menuBars.value(QStringLiteral("ja")));
}

TEST_F(QuilletProgramTest, CommandLineDocumentOpenAndSaveAsThroughTheFileDialog) {
  const QString fixture = WriteFixture(folders.file(QStringLiteral("fixture.qlt")));
  ASSERT_FALSE(fixture.isEmpty());
  const QString first = folders.file(QStringLiteral("first.qlt"));
  const QString second = folders.file(QStringLiteral("second.qlt"));

  // In English: the standard boxes are found by their English titles.
  folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  QuilletProgram quillet(server.display(), folders, {test::SamplePath()});
  // The title names the file, extension and all, whether it came from the command line or the
  // open box.
  ASSERT_FALSE(x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[sample\\.qlt\\]$")).isEmpty());
  ASSERT_TRUE(grab(QStringLiteral("quillet_sample.png")));
  // Save As is usable only with a document open: the sample from the command line.
  press({QStringLiteral("alt+f"), QStringLiteral("a")});
  choose(QStringLiteral("^Save As$"), first);
  ASSERT_TRUE(WaitForFile(first));
  ExpectSameDocument(first, test::SamplePath(), Geometry::kFittedByDrawing);

  press({QStringLiteral("alt+f"), QStringLiteral("o")});
  choose(QStringLiteral("^Open$"), fixture);
  answerBox(test::kMessageBoxName, QStringLiteral("Return"));  // message 120: the sample's parts go
  ASSERT_FALSE(x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[fixture\\.qlt\\]$")).isEmpty());
  ASSERT_TRUE(grab(QStringLiteral("quillet_fixture_from_the_open_box.png")));
  press({QStringLiteral("alt+f"), QStringLiteral("a")});
  choose(QStringLiteral("^Save As$"), second);
  ASSERT_TRUE(WaitForFile(second));
  ExpectSameDocument(second, fixture, Geometry::kFittedByDrawing);

  // A document drawn once keeps its geometry: opened and saved again, it is the same.
  const QString third = folders.file(QStringLiteral("third.qlt"));
  press({QStringLiteral("alt+f"), QStringLiteral("o")});
  choose(QStringLiteral("^Open$"), second);
  answerBox(test::kMessageBoxName, QStringLiteral("Return"));
  press({QStringLiteral("alt+f"), QStringLiteral("a")});
  choose(QStringLiteral("^Save As$"), third);
  ASSERT_TRUE(WaitForFile(third));
  ExpectSameDocument(third, second);

  endProgram(quillet);
  EXPECT_EQ(folders.setting(QStringLiteral("Path")), QFileInfo(third).absolutePath() + QLatin1Char('/'));
}

TEST_F(QuilletProgramTest, TheTitleNamesTheCommandLineDocumentAndItsKeysWorkWithoutAClick) {
  const QString fixture = WriteFixture(folders.file(QStringLiteral("fixture.qlt")));
  ASSERT_FALSE(fixture.isEmpty());
  const QString moved = folders.file(QStringLiteral("moved.qlt"));
  folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  QuilletProgram quillet(server.display(), folders, {fixture});
  ASSERT_FALSE(x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[fixture\\.qlt\\]$")).isEmpty())
      << "the title does not name the document";
  // Nothing clicked: select everything and nudge it to the right, keys of the canvas.
  press({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+Right")});
  press({QStringLiteral("alt+f"), QStringLiteral("a")});
  choose(QStringLiteral("^Save As$"), moved);
  ASSERT_TRUE(WaitForFile(moved));
  endProgram(quillet);

  const std::optional<ReadBack> before = ReadDocument(fixture);
  const std::optional<ReadBack> after = ReadDocument(moved);
  ASSERT_TRUE(before.has_value() && after.has_value());
  ASSERT_EQ(after->parts.size(), before->parts.size());
  const double step = NudgeStep(ShiftState::kCtrl);
  int shifted = 0;
  for (std::size_t n = 0; n < before->parts.size(); ++n) {
    if (FittedByDrawing(before->parts[n])) continue;
    // A locked part stays.
    const double shift = before->parts[n].iLock == 0 ? step : 0;
    shifted += shift > 0 ? 1 : 0;
    EXPECT_NEAR(after->parts[n].dPosi_X, before->parts[n].dPosi_X + shift, 0.01) << "part " << n;
    EXPECT_NEAR(after->parts[n].dPosi_Y, before->parts[n].dPosi_Y, 0.01) << "part " << n;
  }
  EXPECT_GT(shifted, 0);
}

TEST_F(QuilletProgramTest, ASecondStartIsRefusedWhileTheFirstRunsAndAKilledOneDoesNotBlock) {
  QuilletProgram first(server.display(), folders);
  ASSERT_FALSE(x.waitForWindow(test::kMainWindowName).isEmpty());
  QuilletProgram second(server.display(), folders);
  answerBox(QStringLiteral("^ｴﾗｰ$"), QStringLiteral("Return"));
  EXPECT_EQ(second.waitForExit(), 1);
  EXPECT_TRUE(first.running());
  EXPECT_TRUE(x.hasWindow(test::kMainWindowName));

  first.kill();
  QuilletProgram third(server.display(), folders);
  ASSERT_FALSE(x.waitForWindow(test::kMainWindowName).isEmpty()) << "the killed program's lock blocked the start";
  endProgram(third);
}

// Told to end by the desktop or a service manager, where nobody can answer, the program runs the
// shut-down steps of File > End and ends normally: its settings are written and its work folder
// is gone.
TEST_F(QuilletProgramTest, SigtermAndSighupEndTheProgramWithTheShutDownSteps) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QFile::remove(folders.settingsFile());
    QuilletProgram quillet(server.display(), folders, {}, QStringLiteral(QUILLET_PROGRAM),
                           test::DesktopLocale(QStringLiteral("en_US.UTF-8")));
    ASSERT_FALSE(x.waitForWindow(test::kMainWindowName).isEmpty());
    const QStringList work = QDir(folders.runtime()).entryList({QStringLiteral("quillet-work-*")}, QDir::Dirs);
    EXPECT_EQ(work.size(), 1) << "the program works in a folder of its own";
    quillet.signal(signal);
    EXPECT_EQ(quillet.waitForExit(), 0) << "a normal end, not death by the signal";
    EXPECT_EQ(folders.setting(QStringLiteral("Language")), QStringLiteral("1")) << "the desktop's language, stored";
    EXPECT_EQ(folders.setting(QStringLiteral("Unit")), QStringLiteral("0"));
    EXPECT_TRUE(QDir(folders.runtime()).entryList({QStringLiteral("quillet-work-*")}, QDir::Dirs).isEmpty());
  }
}

// The serial the sample's numbered barcode goes on from, as the file at `path` holds it.
QString StoredSerial(const QString& path) {
  const std::optional<ReadBack> document = ReadDocument(path);
  if (!document) return QStringLiteral("<unreadable>");
  for (const PartsRec& part : document->parts) {
    if (part.sPartsName == u"SerialBars") return part.sBarData;
  }
  return QStringLiteral("<no part>");
}

// Prints three labels of the fixture document in the program started on it (Ctrl+P, the count
// typed, the print button clicked) and waits until the whole job is in the PDF file; the screen
// is kept as `shot`.
void QuilletProgramTest::printThreeLabels(const QString& pdf, const QString& shot) {
  const QString main = x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[fixture\\.qlt\\]$"));
  ASSERT_FALSE(main.isEmpty());
  ASSERT_TRUE(test::PrintFromPrintWindow(x, main, QStringLiteral("3"))) << "Ctrl+P opens the print window";
  // The whole job in the file: the end comes after the run, not during it.
  ASSERT_TRUE(test::WaitUntil([&pdf] { return test::PdfPages(pdf) == 3; })) << "the three labels were not printed";
  ASSERT_TRUE(grab(shot));
}

// The next start offers the one recovery copy; Save writes it where the user chooses, with the
// serials the print moved on; the fixture's own file stays `original`.
void QuilletProgramTest::saveOfferedCopy(const QString& recovery, const QByteArray& original, const QString& shot) {
  const QString fixture = folders.file(QStringLiteral("fixture.qlt"));
  const QString recovered = folders.file(QStringLiteral("recovered.qlt"));
  QuilletProgram quillet(server.display(), folders);
  const QString box = x.waitForWindow(test::kMessageBoxName);
  ASSERT_FALSE(box.isEmpty()) << "the copy is offered";
  ASSERT_TRUE(grab(shot));
  answerBox(test::kMessageBoxName, QStringLiteral("Return"));  // Save
  choose(QStringLiteral("^Save As$"), recovered);
  ASSERT_TRUE(WaitForFile(recovered));
  EXPECT_EQ(StoredSerial(recovered), QStringLiteral("SN-000004"));
  ASSERT_FALSE(x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[recovered\\.qlt\\]$")).isEmpty());
  ASSERT_TRUE(grab(QStringLiteral("quillet_recovered_saved.png")));
  EXPECT_TRUE(QDir(recovery).entryList(QDir::Files).isEmpty());
  endProgram(quillet);
  EXPECT_EQ(test::FileBytes(fixture), original);
}

// A copy of the sample as fixture.qlt, printed to fixture.pdf beside it, in English.
QByteArray QuilletProgramTest::printableFixture() {
  const QString fixture = folders.file(QStringLiteral("fixture.qlt"));
  EXPECT_TRUE(QFile::copy(test::SamplePath(), fixture));
  QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
  folders.setSetting(QStringLiteral("PdfPrinter/Folder"), QFileInfo(fixture).absolutePath());
  folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
  return test::FileBytes(fixture);
}

// The program started on the fixture prints three labels and is then ended by `end` (`ending`
// names the way in the screenshots); the document's own file is left alone, one recovery copy
// holds the serials the print moved on, and the next start offers it and saves it.
void QuilletProgramTest::keptAfterPrint(const QString& ending, const std::function<void(QuilletProgram&)>& end) {
  const QString fixture = folders.file(QStringLiteral("fixture.qlt"));
  const QByteArray original = printableFixture();
  const QString recovery = folders.config() + QStringLiteral("/Quillet/recovery");
  {
    QuilletProgram quillet(server.display(), folders, {fixture});
    ASSERT_NO_FATAL_FAILURE(printThreeLabels(folders.file(QStringLiteral("fixture.pdf")),
                                             QStringLiteral("quillet_printed_before_%1.png").arg(ending)));
    end(quillet);
  }
  EXPECT_EQ(test::FileBytes(fixture), original) << "the document's own file is never written";
  const QStringList copies = QDir(recovery).entryList({QStringLiteral("*.qlt")}, QDir::Files);
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(StoredSerial(recovery + u'/' + copies[0]), QStringLiteral("SN-000004"));
  ASSERT_NO_FATAL_FAILURE(
      saveOfferedCopy(recovery, original, QStringLiteral("quillet_recovered_offer_after_%1.png").arg(ending)));
}

// A print moves the document's serials on, a change its file does not hold. Told to end by
// SIGTERM, where nobody can be asked, the editor keeps the document as a recovery copy with the
// moved serials and leaves its file alone; the next start offers the copy, and Save writes it
// where the user chooses.
TEST_F(QuilletProgramTest, APrintedDocumentEndedBySigtermIsOfferedAgainWithItsMovedSerials) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo")}));
  keptAfterPrint(QStringLiteral("sigterm"), [](QuilletProgram& quillet) {
    // The print window is still open, as a modal window is when the session ends.
    quillet.signal(SIGTERM);
    EXPECT_EQ(quillet.waitForExit(), 0);
  });
}

// Killed after a print (SIGKILL: a crash, a power cut), the editor gets no word of its end: the
// serials the labels used were kept as the printer took the job, and the next start offers them,
// so that the next print does not use them again.
TEST_F(QuilletProgramTest, APrintedDocumentKilledBySigkillIsOfferedAgainWithItsMovedSerials) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo")}));
  const QString recovery = folders.config() + QStringLiteral("/Quillet/recovery");
  keptAfterPrint(QStringLiteral("sigkill"), [&recovery](QuilletProgram& quillet) {
    // The copy follows the job's file onto the disk: a kill before it would find nothing to keep.
    ASSERT_TRUE(test::WaitUntil([&recovery] {
      const QStringList copies = QDir(recovery).entryList({QStringLiteral("*.qlt")}, QDir::Files);
      return copies.size() == 1 && StoredSerial(recovery + u'/' + copies[0]) == QStringLiteral("SN-000004");
    })) << "the moved serials were never kept";
    quillet.kill();
    EXPECT_FALSE(quillet.running());
  });
}

// A signal while the start offers a recovered document, before the main window's loop runs:
// the box closes, and the program ends once its start-up is over, keeping the document with its
// numbers for the next start, which offers it again; a signal then is not ignored either.
TEST_F(QuilletProgramTest, ASignalDuringTheStartUpOfferKeepsTheRecoveredDocument) {
  const QString recovery = folders.config() + QStringLiteral("/Quillet/recovery");
  ASSERT_TRUE(QDir().mkpath(recovery));
  ASSERT_TRUE(QFile::setPermissions(recovery, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(QFile::copy(test::SamplePath(), recovery + QStringLiteral("/document-1.qlt")));
  const QString documentPath = folders.file(QStringLiteral("label.qlt"));
  test::WriteBytes(recovery + QStringLiteral("/document-1.json"),
                   QByteArray("{\"Path\": \"") + QFile::encodeName(documentPath) + "\", \"Title\": \"label.qlt\"}");
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QuilletProgram quillet(server.display(), folders);
    ASSERT_FALSE(x.waitForWindow(test::kMessageBoxName).isEmpty()) << "the copy is offered";
    quillet.signal(signal);
    EXPECT_EQ(quillet.waitForExit(), 0);
    const QStringList copies = QDir(recovery).entryList({QStringLiteral("*.qlt")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(StoredSerial(recovery + u'/' + copies[0]), QStringLiteral("SN-000001"));
    const QByteArray note = test::FileBytes(recovery + u'/' + QFileInfo(copies[0]).completeBaseName() + QStringLiteral(".json"));
    EXPECT_TRUE(note.contains(QFile::encodeName(documentPath))) << note.toStdString();
  }
}

}  // namespace
