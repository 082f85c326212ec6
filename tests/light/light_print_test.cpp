// The print-only edition prints, on a real X server (Xvfb) and driven with key events: the
// sample with a barcode of per-print data, the data typed into the grid, File > Print to the
// built-in PDF printer, and the status line tells where the PDF went. Every symbol of the page
// decodes to its data, the page is the one the core's print window prints for the same document
// and data, and the end writes the typed data back into the document. Ended by SIGTERM after a
// print (log-out, shut-down, kill), it ends as File > End does: the numbers the print used are
// kept and the next start goes on from them, also where the document cannot be written back as
// it was opened; killed after a print, it leaves them as a recovery copy, which its next start
// offers, going on from them once saved, also after the editor saved the file meanwhile.
// Screenshots of the window stay in the build folder (tests/light/screenshots).

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

#include "core/document_file_reader.h"
#include "core/document.h"
#include "core/globals.h"
#include "platform/settings_store.h"
#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window.h"
#include "services/document_opening.h"
#include "tests/editor/quillet_program.h"
#include "tests/light/light_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/file_bytes.h"
#include "tests/support/other_user.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/support/pdf_checks.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
// The data cell of the grid's first row, in pixels of the window.
constexpr int kDataCellX = 250;
constexpr int kDataCellY = 57;
// The count box, in pixels of the window.
constexpr int kCountX = 466;
constexpr int kCountY = 325;
const QString kTyped = QStringLiteral("LOT-42");
const QString kWindow = QStringLiteral("^ORVANE KASTEL  Quillet Light Version 1\\.289 -\\[fixture\\.qlt\\]$");

// File > End, and Enter (OK) in the question that follows: the program's exit code, -2 when a
// step could not be taken.
int EndByFileEnd(test::XKeyboard& x, test::QuilletProgram& light) {
  if (!x.focus(x.waitForWindow(kWindow)) || !x.keys({QStringLiteral("alt+f"), QStringLiteral("x")})) return -2;
  const QString box = x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet$"));
  if (box.isEmpty() || !x.focus(box) || !x.keys({QStringLiteral("Return")})) return -2;
  return light.waitForExit();
}

// The PDF once the printer has finished writing it: all its pages there, when their number is
// given.
bool WaitForPdf(const QString& path, int pages = 0) {
  return test::WaitUntil([&] {
    const int written = QFileInfo::exists(path) ? test::PdfPages(path) : 0;
    return pages > 0 ? written == pages : written > 0;
  });
}

// What the core's print window prints for the document at `path` with `typed` as the per-print
// data, to the PDF printer writing into `folder`: the PDF's path.
QString PrintWithThePrintWindow(const QString& path, const QString& typed, const QString& folder) {
  ResetGlobals();
  InitMessages();
  if (!QDir().mkpath(folder) || !SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folder)) {
    return {};
  }
  // The editor reads documents as the edition does, into the document of the window it has open.
  Document doc;
  if (OpenDocument(path, &doc) != 0) return {};
  PrintWindow window(doc);
  window.Load();
  window.grid().setCellText(3, 1, typed);
  window.startClicked();
  const QString pdf = QDir(folder).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
  ResetGlobals();
  return pdf;
}

TEST(LightPrint, TheTypedDataPrintsAsThePrintWindowPrintsItAndIsWrittenBackAtTheEnd) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
  QUILLET_REQUIRE_TOOL(
      test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm"), QStringLiteral("node")}));
  test::XKeyboard x(server.display());
  test::ProgramFolders folders;
  test::PrivateFolders settings;
  const QString fixture = test::WriteLightDocument(folders.file(QStringLiteral("fixture.qlt")));
  ASSERT_FALSE(fixture.isEmpty());
  const QString pristine = folders.file(QStringLiteral("pristine/fixture.qlt"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(pristine).path()));
  ASSERT_TRUE(QFile::copy(fixture, pristine));
  const QString lightPdfs = folders.file(QStringLiteral("light-pdf"));
  ASSERT_TRUE(QDir().mkpath(lightPdfs));
  folders.setSetting(QStringLiteral("PdfPrinter/Folder"), lightPdfs);

  test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
  const QString window = x.waitForWindow(kWindow);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(x.focus(window));
  // The data cell of the grid's first row is being edited from the start: a click into it
  // puts the caret there, Ctrl+A selects its data and typing replaces it.
  ASSERT_TRUE(x.click(window, kDataCellX, kDataCellY));
  ASSERT_TRUE(x.keys({QStringLiteral("ctrl+a")}));
  ASSERT_TRUE(x.type(kTyped));
  ASSERT_TRUE(x.keys({QStringLiteral("Return")}));
  const QImage typedShot =
      test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS), QStringLiteral("light_typed.png"));
  ASSERT_FALSE(typedShot.isNull());
  ASSERT_TRUE(x.keys({QStringLiteral("alt+f"), QStringLiteral("p")}));
  const QString printed = QDir(lightPdfs).filePath(QStringLiteral("fixture.pdf"));
  ASSERT_TRUE(WaitForPdf(printed)) << "nothing printed";

  // Where the PDF went is told on the status line below the window's controls: the middle of the
  // line, empty before the print, holds the words once it has ended.
  const std::optional<QRect> frame = x.geometry(window);
  ASSERT_TRUE(frame.has_value());
  const QRect statusWords(frame->left() + 8, frame->bottom() - 14, frame->width() / 2, 6);
  EXPECT_FALSE(test::HasInk(typedShot, statusWords)) << "a status line told something before the print";
  EXPECT_TRUE(test::WaitUntil([&] {
    const QImage shot =
        test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS), QStringLiteral("light_printed_to.png"));
    return test::HasInk(shot, statusWords);
  })) << "the status line does not tell where the PDF went";

  test::ExpectPdfReadsCleanly(printed);
  ASSERT_EQ(test::PdfPages(printed), 1);
  const QImage page = test::PdfPage(printed, 1, kDpi);
  ASSERT_FALSE(page.isNull());
  struct Symbol {
    const char* format;
    QString text;
  };
  const Symbol symbols[] = {
      {"Code128", QStringLiteral("SN-000001")},
      {"QRCode", QStringLiteral("https://example.com/p/SN-000001")},
      {"Code39", kTyped},
  };
  for (const Symbol& symbol : symbols) {
    SCOPED_TRACE(symbol.format);
    const auto read = test::ReadWithZxing(page, QLatin1String(symbol.format));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, symbol.text);
  }
  // The DataMatrix lies alone in the lower right quarter.
  const QImage quarter = page.copy(page.width() / 2, page.height() / 2, page.width() / 2, page.height() / 2);
  const auto matrix = test::ReadWithZxingWasm({quarter}, {.pure = false, .formats = QStringLiteral("DataMatrix")});
  ASSERT_TRUE(matrix.at(0).has_value());
  EXPECT_EQ(matrix.at(0)->text, QStringLiteral("0104912345678904"));

  const QString windowPdf = PrintWithThePrintWindow(pristine, kTyped, folders.file(QStringLiteral("window-pdf")));
  ASSERT_TRUE(WaitForPdf(windowPdf));
  test::ExpectPdfReadsCleanly(windowPdf);
  EXPECT_TRUE(test::PdfPage(windowPdf, 1, kDpi) == page) << "the print window printed another page";

  EXPECT_EQ(EndByFileEnd(x, light), 0);
  EXPECT_EQ(test::StoredLotData(fixture), kTyped);
  EXPECT_EQ(test::StoredLotData(pristine), test::kLotData);
}

// Every file and folder the program leaves in the runtime folder: its work folder, its lock,
// the caption it published for the window search.
QStringList RuntimeLeftovers(const QString& runtime) {
  QStringList left = QDir(runtime).entryList({QStringLiteral("quillet-work-*"), QStringLiteral("QuilletLight.lock")},
                                             QDir::AllEntries | QDir::Hidden);
  left += QDir(runtime + QStringLiteral("/quillet-windows")).entryList(QDir::Files | QDir::Hidden);
  return left;
}

// The count typed (the sample's page holds one label), Ctrl+P: the run prints to `pdf`, and the
// test goes on once every page is there.
void PrintLabels(test::XKeyboard& x, const QString& window, int count, const QString& pdf) {
  ASSERT_TRUE(x.focus(window));
  ASSERT_TRUE(x.click(window, kCountX, kCountY));
  ASSERT_TRUE(x.keys({QStringLiteral("ctrl+a")}));
  ASSERT_TRUE(x.type(QString::number(count)));
  ASSERT_TRUE(x.keys({QStringLiteral("ctrl+p")}));
  ASSERT_TRUE(WaitForPdf(pdf, count)) << "not every label printed";
}

// The sample copied as fixture.qlt beside the settings, printed by the PDF printer into the
// folder "pdf" there; the fixture's path.
QString SampleFixture(const test::ProgramFolders& folders) {
  const QString fixture = folders.file(QStringLiteral("fixture.qlt"));
  EXPECT_TRUE(QFile::copy(test::SamplePath(), fixture));
  QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
  const QString pdfs = folders.file(QStringLiteral("pdf"));
  EXPECT_TRUE(QDir().mkpath(pdfs));
  folders.setSetting(QStringLiteral("PdfPrinter/Folder"), pdfs);
  return fixture;
}

TEST(LightPrint, SigtermAfterAPrintKeepsTheNumbersAndTheNextStartGoesOnFromThem) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
  test::XKeyboard x(server.display());
  test::ProgramFolders folders;
  const QString fixture = SampleFixture(folders);
  ASSERT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000001"));
  const QString pdfs = folders.file(QStringLiteral("pdf"));

  {
    test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
    const QString window = x.waitForWindow(kWindow);
    ASSERT_FALSE(window.isEmpty());
    PrintLabels(x, window, 5, QDir(pdfs).filePath(QStringLiteral("fixture.pdf")));
    ASSERT_FALSE(test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS),
                                  QStringLiteral("light_printed_before_sigterm.png"))
                     .isNull());
    light.signal(SIGTERM);
    EXPECT_EQ(light.waitForExit(), 0) << "a normal end, not death by the signal";
  }
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000006")) << "the document holds the moved serial";
  EXPECT_EQ(folders.setting(QStringLiteral("Starting")), QStringLiteral("0"));
  EXPECT_EQ(folders.setting(QStringLiteral("Language")), QStringLiteral("0"));
  EXPECT_EQ(RuntimeLeftovers(folders.runtime()), QStringList());

  // The next start prints one label, from the next serial.
  test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
  const QString window = x.waitForWindow(kWindow);
  ASSERT_FALSE(window.isEmpty());
  const QString next = QDir(pdfs).filePath(QStringLiteral("fixture (2).pdf"));
  PrintLabels(x, window, 1, next);
  test::ExpectPdfReadsCleanly(next);
  const auto read = test::ReadWithZxing(test::PdfPage(next, 1, kDpi), QStringLiteral("Code128"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, QStringLiteral("SN-000006"));
  light.signal(SIGHUP);
  EXPECT_EQ(light.waitForExit(), 0);
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000007"));
  EXPECT_EQ(RuntimeLeftovers(folders.runtime()), QStringList());
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// The recovery copies in the settings folder `config`, each with the note that names it.
struct KeptCopy {
  QString serial;
  QJsonObject note;
};
std::vector<KeptCopy> KeptCopies(const QString& config) {
  const QDir recovery(config + QStringLiteral("/Quillet/recovery"));
  std::vector<KeptCopy> kept;
  for (const QString& name : recovery.entryList({QStringLiteral("*.qlt")}, QDir::Files)) {
    const QString note = recovery.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".json"));
    kept.push_back({test::StoredSerial(recovery.filePath(name)), QJsonDocument::fromJson(test::FileBytes(note)).object()});
  }
  return kept;
}

// Where the document cannot be written back as it was opened, the edition told to end by
// SIGTERM after a print never asks where to save it (nobody is there to answer): it writes the
// document in place where it may, else keeps it, with the numbers the print moved on, as a
// recovery copy beside its settings whose note names the document. The rows: the document's
// name replaced by another file while it is open (by any program, the user's own included); a
// document of another user in a sticky shared folder (no rename by this user replaces it) that
// this user may write (mode 0666), which keeps its identity and owner; the same that this user
// may only read (mode 0644). The edition runs as that other user in the last two rows.
TEST(LightPrint, SigtermKeepsThePrintedNumbersWhereTheDocumentCannotBeWrittenBackAsOpened) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo")}));
  test::XKeyboard x(server.display());
  const QByteArray replaced = "a file of the user's own";
  struct Case {
    const char* name;
    bool nameReplaced;
    mode_t mode;  // the document's, in a sticky folder of root's run by the other user; 0: the user's own
    QString written;  // the serial the document under its name holds at the end
    QString kept;     // the serial of the one recovery copy; empty for none
  };
  const Case cases[] = {
      {"0: its name replaced", true, 0, QString(), QStringLiteral("SN-000004")},
      {"1: another user's, mode 0666, in a sticky folder", false, 0666, QStringLiteral("SN-000004"), QString()},
      {"2: another user's, mode 0644, in a sticky folder", false, 0644, QStringLiteral("SN-000001"),
       QStringLiteral("SN-000004")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool asOtherUser = c.mode != 0;
    test::PassableFolder root;
    const QString shared = root.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), asOtherUser ? 01777 : 0700), 0);
    const QString fixture = shared + QStringLiteral("/fixture.qlt");
    ASSERT_TRUE(QFile::copy(test::SamplePath(), fixture));
    ASSERT_EQ(::chmod(QFile::encodeName(fixture).constData(), asOtherUser ? c.mode : 0600), 0);
    struct stat opened {};
    ASSERT_EQ(::stat(QFile::encodeName(fixture).constData(), &opened), 0);
    test::ProgramFolders folders;
    const QString pdfs = folders.file(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(pdfs));
    folders.setSetting(QStringLiteral("PdfPrinter/Folder"), pdfs);
    QString program = QStringLiteral(QUILLET_LIGHT_PROGRAM);
    QStringList arguments{fixture};
    QHash<QString, QString> environment;
    if (asOtherUser) {
      // The settings, runtime and PDF folders and a home of that user's own.
      const QString top = QFileInfo(folders.config()).path();
      ASSERT_EQ(::chmod(QFile::encodeName(top).constData(), 0711), 0);
      const QString home = folders.file(QStringLiteral("home"));
      ASSERT_TRUE(QDir().mkpath(home));
      for (const QString& folder : {folders.config(), folders.runtime(), pdfs, home}) ASSERT_TRUE(test::OtherUser::giveAll(folder));
      environment.insert(QStringLiteral("HOME"), home);
      environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
      arguments = test::OtherUser::setprivArguments(program, arguments);
      program = QStringLiteral("setpriv");
    }
    {
      test::QuilletProgram light(server.display(), folders, arguments, program, environment);
      const QString window = x.waitForWindow(kWindow);
      ASSERT_FALSE(window.isEmpty());
      PrintLabels(x, window, 3, QDir(pdfs).filePath(QStringLiteral("fixture.pdf")));
      if (c.nameReplaced) {
        ASSERT_TRUE(QFile::rename(fixture, shared + QStringLiteral("/moved.qlt")));
        test::WriteBytes(fixture, replaced);
      }
      light.signal(SIGTERM);
      EXPECT_EQ(light.waitForExit(), 0) << "a normal end, no box";
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(fixture).constData(), &after), 0);
    if (c.nameReplaced) {
      EXPECT_EQ(test::FileBytes(fixture), replaced) << "the file at the name is never written";
      EXPECT_EQ(test::StoredSerial(shared + QStringLiteral("/moved.qlt")), QStringLiteral("SN-000001"));
    } else {
      EXPECT_EQ(test::StoredSerial(fixture), c.written);
      EXPECT_EQ(after.st_ino, opened.st_ino) << "the same file, written in place";
      EXPECT_EQ(after.st_uid, opened.st_uid);
      EXPECT_EQ(after.st_mode, opened.st_mode);
      EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("fixture.qlt")})
          << "nothing left beside it";
    }
    const std::vector<KeptCopy> kept = KeptCopies(folders.config());
    if (c.kept.isEmpty()) {
      EXPECT_TRUE(kept.empty());
      continue;
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].serial, c.kept);
    EXPECT_EQ(kept[0].note.value(QStringLiteral("Path")).toString(), fixture);
    EXPECT_FALSE(kept[0].note.value(QStringLiteral("Title")).toString().isEmpty());
  }
}

// The serials the Code 128 of each page of the PDF at `path` reads.
QStringList PrintedSerials(const QString& path) {
  QStringList serials;
  for (int page = 1; page <= test::PdfPages(path); ++page) {
    const auto read = test::ReadWithZxing(test::PdfPage(path, page, kDpi), QStringLiteral("Code128"));
    serials << (read.has_value() ? read->text : QStringLiteral("<unread>"));
  }
  return serials;
}

// Prints `labels` labels of the stored document into `pdf` in a run of the edition, and kills it
// (SIGKILL: a crash, a power cut) once the numbers the labels used are kept as a recovery copy.
void PrintAndKill(const QString& display, test::XKeyboard& x, test::ProgramFolders& folders, const QString& fixture,
                  int labels, const QString& pdf) {
  test::QuilletProgram light(display, folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
  const QString window = x.waitForWindow(kWindow);
  ASSERT_FALSE(window.isEmpty());
  PrintLabels(x, window, labels, pdf);
  const QString moved = QStringLiteral("SN-%1").arg(labels + 1, 6, 10, QLatin1Char('0'));
  // The copy follows the job's file onto the disk: a kill before it would find nothing to keep.
  ASSERT_TRUE(test::WaitUntil([&folders, &moved] {
    const std::vector<KeptCopy> kept = KeptCopies(folders.config());
    return kept.size() == 1 && kept[0].serial == moved;
  })) << "the moved serials were never kept";
  light.kill();
}

// The edition just started asks about its copy (a screenshot of the question stays as `shot`);
// Enter saves it into the document's file, which then holds `serial`, and the copy goes.
void SaveTheOfferedCopy(const QString& display, test::XKeyboard& x, test::ProgramFolders& folders,
                        const QString& fixture, const QString& shot, const QString& serial) {
  const QString question = x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet$"));
  ASSERT_FALSE(question.isEmpty()) << "the copy was not offered";
  ASSERT_FALSE(test::GrabScreen(display, QStringLiteral(LIGHT_SCREENSHOTS), shot).isNull());
  ASSERT_TRUE(x.focus(question));
  ASSERT_TRUE(x.keys({QStringLiteral("Return")}));
  EXPECT_TRUE(test::WaitUntil([&fixture, &serial] { return test::StoredSerial(fixture) == serial; }))
      << "Save wrote nothing into the document's file";
  // The copy goes once the file holds its numbers: a moment after the file is written.
  EXPECT_TRUE(test::WaitUntil([&folders] { return KeptCopies(folders.config()).empty(); })) << "the copy saved stays";
}

// Killed after a print (SIGKILL: a crash, a power cut), the edition writes nothing back: the
// numbers the labels used were kept as a recovery copy as the printer took the job, its note
// naming the document and this edition; the document's own file is left as it was. Started again
// on the stored document, the edition asks about the copy (a screenshot of the question stays);
// Enter saves it into the document's file, and the next print goes on from the serial after the
// last one printed: no serial is printed twice, and the end leaves no copy behind.
TEST(LightPrint, SigkillAfterAPrintKeepsTheMovedNumbersAndTheNextStartOffersThem) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
  test::XKeyboard x(server.display());
  test::ProgramFolders folders;
  const QString fixture = SampleFixture(folders);
  const QString pdfs = folders.file(QStringLiteral("pdf"));
  const QString first = QDir(pdfs).filePath(QStringLiteral("fixture.pdf"));
  ASSERT_NO_FATAL_FAILURE(PrintAndKill(server.display(), x, folders, fixture, 3, first));
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000001")) << "nothing written back";
  const std::vector<KeptCopy> kept = KeptCopies(folders.config());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].serial, QStringLiteral("SN-000004"));
  EXPECT_EQ(kept[0].note.value(QStringLiteral("Path")).toString(), fixture);
  EXPECT_EQ(kept[0].note.value(QStringLiteral("Program")).toString(), QStringLiteral("QuilletLight"));

  test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
  ASSERT_NO_FATAL_FAILURE(SaveTheOfferedCopy(server.display(), x, folders, fixture,
                                             QStringLiteral("light_recovered_copy_offered.png"),
                                             QStringLiteral("SN-000004")));
  const QString window = x.waitForWindow(kWindow);
  ASSERT_FALSE(window.isEmpty());
  const QString next = QDir(pdfs).filePath(QStringLiteral("fixture (2).pdf"));
  PrintLabels(x, window, 2, next);
  ASSERT_FALSE(test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS),
                                QStringLiteral("light_recovered_printed_on.png"))
                   .isNull());
  const QStringList before = PrintedSerials(first);
  const QStringList after = PrintedSerials(next);
  EXPECT_EQ(before, (QStringList{QStringLiteral("SN-000001"), QStringLiteral("SN-000002"), QStringLiteral("SN-000003")}));
  EXPECT_EQ(after, (QStringList{QStringLiteral("SN-000004"), QStringLiteral("SN-000005")}));
  for (const QString& serial : after) EXPECT_FALSE(before.contains(serial)) << serial.toStdString() << " printed twice";

  EXPECT_EQ(EndByFileEnd(x, light), 0);
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000006"));
  EXPECT_TRUE(KeptCopies(folders.config()).empty());
}

// The editor's main window on the fixture, titled by its file.
const QString kEditorWindow = QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289 - \\[fixture\\.qlt\\]$");

// Prints `count` labels of the document open in the editor's main window into `pdf`, through
// its print window (Ctrl+P, the count box, the print button).
void EditorPrintLabels(test::XKeyboard& x, int count, const QString& pdf) {
  // The count box and the print button of the print window, in pixels of the window.
  constexpr int kEditorCountX = 466;
  constexpr int kEditorCountY = 305;
  constexpr int kStartX = 564;
  constexpr int kStartY = 288;
  const QString window = x.waitForWindow(kEditorWindow);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(x.focus(window));
  ASSERT_TRUE(x.keys({QStringLiteral("ctrl+p")}));
  const QString print = x.waitForWindow(QStringLiteral("^Print$"));
  ASSERT_FALSE(print.isEmpty()) << "Ctrl+P opens the print window";
  ASSERT_TRUE(x.focus(print));
  ASSERT_TRUE(x.click(print, kEditorCountX, kEditorCountY));
  ASSERT_TRUE(x.keys({QStringLiteral("ctrl+a")}));
  ASSERT_TRUE(x.type(QString::number(count)));
  ASSERT_TRUE(x.click(print, kStartX, kStartY));
  ASSERT_TRUE(WaitForPdf(pdf, count)) << "not every label printed";
}

// Every label of the jobs read back, in order: no serial printed twice.
void ExpectNoSerialTwice(const QStringList& jobs, const QStringList& expected) {
  QStringList labels;
  for (const QString& job : jobs) labels << PrintedSerials(job);
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << "a serial printed twice";
}

// One program prints two labels of the sample and is killed; the other, started on the same
// file, is offered what the first kept, saves it and prints two labels on: the two jobs, in
// English.
class CrossProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server.problem());
    QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
    folders.setSetting(QStringLiteral("Language"), QStringLiteral("1"));
    fixture = SampleFixture(folders);
  }
  // Whether the one copy kept holds the serial after the first job's, in time.
  bool FirstJobKept() {
    return test::WaitUntil([this] {
      const std::vector<KeptCopy> kept = KeptCopies(folders.config());
      return kept.size() == 1 && kept[0].serial == QStringLiteral("SN-000003");
    });
  }
  void ExpectFourSerialsOnce() {
    ExpectNoSerialTwice({first, second}, {QStringLiteral("SN-000001"), QStringLiteral("SN-000002"),
                                          QStringLiteral("SN-000003"), QStringLiteral("SN-000004")});
  }

  test::XvfbServer server;
  test::XKeyboard x{server.display()};
  test::ProgramFolders folders;
  QString fixture;
  const QString first = folders.file(QStringLiteral("pdf/fixture.pdf"));
  const QString second = folders.file(QStringLiteral("pdf/fixture (2).pdf"));
};

// Killed after a print, the edition leaves its numbers as a recovery copy. The editor started on
// the same file asks about the copy, naming the numbers (a screenshot of the question stays):
// Enter saves the copy into the file, and the editor's print goes on from the serial after the
// last one printed: every label of both jobs read back, no serial twice.
TEST_F(CrossProgramTest, TheEditionKilledThenTheEditorOffersTheNumbersAndNoSerialPrintsTwice) {
  {
    test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
    const QString window = x.waitForWindow(kWindow);
    ASSERT_FALSE(window.isEmpty());
    PrintLabels(x, window, 2, first);
    ASSERT_TRUE(FirstJobKept()) << "the moved serials were never kept";
    light.kill();
  }
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000001")) << "nothing written back";

  test::QuilletProgram editor(server.display(), folders, {fixture});
  const QString question = x.waitForWindow(QStringLiteral("^ORVANE KASTEL  Quillet$"));
  ASSERT_FALSE(question.isEmpty()) << "the edition's copy was not offered";
  ASSERT_FALSE(test::GrabScreen(server.display(), QStringLiteral(LIGHT_SCREENSHOTS),
                                QStringLiteral("editor_offers_the_editions_copy.png"))
                   .isNull());
  ASSERT_TRUE(x.focus(question));
  ASSERT_TRUE(x.keys({QStringLiteral("Return")}));
  EXPECT_TRUE(test::WaitUntil([this] { return test::StoredSerial(fixture) == QStringLiteral("SN-000003"); }))
      << "Save wrote nothing into the document's file";
  EXPECT_TRUE(test::WaitUntil([this] { return KeptCopies(folders.config()).empty(); })) << "the copy saved stays";
  ASSERT_NO_FATAL_FAILURE(EditorPrintLabels(x, 2, second));
  editor.signal(SIGTERM);
  EXPECT_EQ(editor.waitForExit(), 0);
  ExpectFourSerialsOnce();
}

// The same the other way: the editor killed after a print leaves its numbers as a recovery copy
// (while it still ran, the edition started on the file said nothing of it); the edition started
// on the file after the kill asks about it (a screenshot of the question stays), Enter saves
// it into the file, and the edition's print goes on from the serial after the last one printed.
TEST_F(CrossProgramTest, TheEditorKilledThenTheEditionOffersTheNumbersAndNoSerialPrintsTwice) {
  {
    test::QuilletProgram editor(server.display(), folders, {fixture});
    ASSERT_NO_FATAL_FAILURE(EditorPrintLabels(x, 2, first));
    ASSERT_TRUE(FirstJobKept()) << "the moved serials were never kept";
    // The editor still runs: its copy is in use, no leftover of a crash. The edition started on
    // the same file meanwhile asks nothing and ends at once.
    {
      test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
      EXPECT_EQ(EndByFileEnd(x, light), 0);
    }
    ASSERT_EQ(KeptCopies(folders.config()).size(), 1u) << "the running editor's copy stays";
    editor.kill();
  }
  const std::vector<KeptCopy> kept = KeptCopies(folders.config());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].note.value(QStringLiteral("Program")).toString(), QStringLiteral("Quillet"));

  test::QuilletProgram light(server.display(), folders, {fixture}, QStringLiteral(QUILLET_LIGHT_PROGRAM));
  ASSERT_NO_FATAL_FAILURE(SaveTheOfferedCopy(server.display(), x, folders, fixture,
                                             QStringLiteral("light_offers_the_editors_copy.png"),
                                             QStringLiteral("SN-000003")));
  const QString window = x.waitForWindow(kWindow);
  ASSERT_FALSE(window.isEmpty());
  PrintLabels(x, window, 2, second);
  EXPECT_EQ(EndByFileEnd(x, light), 0);
  EXPECT_EQ(test::StoredSerial(fixture), QStringLiteral("SN-000005"));
  ExpectFourSerialsOnce();
}

}  // namespace
}  // namespace qlt

