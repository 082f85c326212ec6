// Clients of the library, in C (row_client.c) and in Python (python_row_client.py), each in a
// process of its own with its own settings and folders, in the situations where a client must
// be able to trust the library: a symbol that cannot be made, a PDF folder that cannot be
// written, a queue that refuses jobs or was deleted, two processes printing to the PDF printer
// at once, a small label on a label printer's queue, threads racing to make the first object,
// Code 128 data far too long, a preview without a display, a display that cannot be opened, a
// job left open at the end, a client killed mid-job, a released object and a file that is no
// picture. Each case prints completely or answers an error; this driver prepares the case and
// looks at what was printed and what was left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_parts.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

const QString kSample = QStringLiteral(QUILLET_SAMPLE_DOCUMENT);

enum class Client { kC, kPython };

const char* NameOf(Client client) { return client == Client::kC ? "C client" : "Python client"; }

// Settings, cache, runtime and PDF folders of one client process; the PDF printer writes into
// pdf/ unless told otherwise.
class ClientFolders {
 public:
  explicit ClientFolders(const QString& pdfFolder = {}) {
    for (const char* name : {"config/Quillet", "cache", "runtime", "pdf", "tmp"}) QDir(dir_.path()).mkpath(name);
    QFile::setPermissions(dir_.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(dir_.filePath(u"config/Quillet/Quillet.ini"_s));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[PdfPrinter]\nFolder=%1\nResolution=300\n")
                       .arg(pdfFolder.isEmpty() ? pdf() : pdfFolder)
                       .toUtf8());
  }

  QString root() const { return dir_.path(); }
  QString pdf() const { return dir_.filePath(u"pdf"_s); }
  QString runtime() const { return dir_.filePath(u"runtime"_s); }
  QString temporary() const { return dir_.filePath(u"tmp"_s); }
  // The hidden files in the PDF folder (a job's unfinished pages).
  QStringList hiddenInPdf() const {
    return QDir(pdf()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression(u"^\\."_s));
  }
  QStringList workFolders() const { return QDir(runtime()).entryList({u"quillet-work-*"_s}, QDir::Dirs); }
  QStringList temporaryFiles() const {
    return QDir(temporary()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QStringList pdfs() const {
    QStringList files;
    for (const QString& name : QDir(pdf()).entryList({u"*.pdf"_s}, QDir::Files)) files << QDir(pdf()).filePath(name);
    return files;
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, dir_.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, dir_.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, dir_.filePath(u"runtime"_s));
    environment.insert(u"TMPDIR"_s, temporary());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    return environment;
  }

 private:
  QTemporaryDir dir_;
};

struct Finished {
  int exitCode = -1;
  QString errors;  // what the client said on stderr
};

// A client process of the case, started (not waited for).
std::unique_ptr<QProcess> StartClient(Client client, const QStringList& arguments, QProcessEnvironment environment) {
  auto process = std::make_unique<QProcess>();
  if (client == Client::kC) {
    process->setProgram(QStringLiteral(SERVER_ROW_CLIENT));
    process->setArguments(arguments);
  } else {
    environment.insert(u"PYTHONPATH"_s, QStringLiteral(SERVER_PYTHON_MODULE_FOLDER));
    environment.insert(u"PYTHONDONTWRITEBYTECODE"_s, u"1"_s);
    const QString preload = QStringLiteral(SERVER_PYTHON_PRELOAD);
    if (!preload.isEmpty()) {
      environment.insert(u"LD_PRELOAD"_s, preload);
      environment.insert(u"ASAN_OPTIONS"_s, QStringLiteral(SERVER_PYTHON_ASAN_OPTIONS));
    }
    process->setProgram(QStringLiteral(SERVER_PYTHON));
    process->setArguments(QStringList{QStringLiteral(SERVER_PYTHON_ROW_CLIENT)} + arguments);
  }
  environment.insert(u"QLTSERVER_LIBRARY"_s, QStringLiteral(SERVER_LIBRARY));
  process->setProcessEnvironment(environment);
  process->start();
  return process;
}

Finished WaitFor(QProcess& process) {
  Finished finished;
  if (!process.waitForFinished(300000)) {
    process.kill();
    process.waitForFinished();
  }
  finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return finished;
}

Finished RunClient(Client client, const QStringList& arguments, const QProcessEnvironment& environment) {
  const std::unique_ptr<QProcess> process = StartClient(client, arguments, environment);
  return WaitFor(*process);
}

// Runs the case in each client, with folders of its own, and expects every check to pass.
void ExpectEachClientPasses(const QStringList& arguments) {
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    const Finished run = RunClient(client, arguments, folders.environment());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
}

class ClientRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }

  // Writes the current slot's parts and page record as a document named `name` in a folder of
  // the test.
  QString saveDocument(const QString& name) {
    DocInUse[0] = 1;
    DocPath[0] = documents_.filePath(name);
    EXPECT_EQ(SaveDocument(0, kSaveModeSave), std::optional<int16_t>(0));
    return DocPath[0];
  }

  // A 3 x 8 sheet of serial labels on the PDF printer, one part of which, "Broken", holds data
  // that no Micro QR symbol takes: stored in the document, as an old document may hold it.
  QString unmakeableSheet();

  QTemporaryDir documents_;
};

QString ClientRowsTest::unmakeableSheet() {
  PageInfo& page = PageInfos[0];
  page.sPriName = u"Quillet PDF"_s;
  page.iPaperNo = 9;  // A4
  page.iOrientation = 1;
  SetLabelGrid(page, 8, 3, 3800, 2000, 200, 100);
  PartsRec serial = MakePart(PartKind::kText, u"Serial"_s, 0, 100, 100, 2000, 300);
  serial.sFontName = u"Arial"_s;
  serial.dFontSize_X = serial.dFontSize_Y = 10;
  SetFixedLines(serial, {u"SN-000001"_s});
  SetSerialNumbering(serial, 4, 6, u"000000"_s, u"999999"_s);
  PartsRec link = MakePart(PartKind::kBar2D, u"Link"_s, 1, 2400, 100, 800, 800);
  link.iBar2DKind = 1;
  link.iCellSize = 3;
  link.iQrMode = 3;
  link.sBar2DData = u"https://example.com/p/SN-000001"_s;
  PartsRec broken = MakePart(PartKind::kBar2D, u"Broken"_s, 2, 100, 600, 800, 800);
  broken.iBar2DKind = 2;
  broken.iCellSize = 2;
  broken.sBar2DData = QString(200, u'7');
  for (const PartsRec& part : {serial, link, broken}) EXPECT_GE(AppendPart(part), 0);
  return saveDocument(u"sheet.qlt"_s);
}

TEST_F(ClientRowsTest, ASymbolThatCannotBeMadeFailsTheCallAndNothingIsPrinted) {
  const QString sheet = unmakeableSheet();
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    const Finished run = RunClient(client, {u"unmakeable"_s, sheet}, folders.environment());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(folders.pdfs().isEmpty()) << "no label printed short of its part";
  }
}

// A PDF folder in `place` that can be made by nobody, root included: a folder below a file.
QString UnmakeablePdfFolder(const QTemporaryDir& place) {
  QFile blocker(place.filePath(u"file"_s));
  EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
  return place.filePath(u"file/pdf"_s);
}

TEST_F(ClientRowsTest, APdfFolderThatCannotBeWrittenFailsEveryCallThatPrints) {
  const QTemporaryDir place;
  const QString unmakeable = UnmakeablePdfFolder(place);
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders(unmakeable);
    const Finished run = RunClient(client, {u"unwritable"_s, kSample}, folders.environment());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
}

// Where no program ever stored a language (a server where the editor never ran), the library
// speaks the desktop's, as the programs do.
TEST_F(ClientRowsTest, WithoutAStoredLanguageTheLibrarySpeaksTheDesktops) {
  const QTemporaryDir place;
  const QString unmakeable = UnmakeablePdfFolder(place);
  for (const Client client : {Client::kC, Client::kPython}) {
    for (const auto& [desktop, words] : {std::pair{u"en_US.UTF-8"_s, u"Cannot write"_s},
                                         std::pair{u"ja_JP.UTF-8"_s, u"書き込めません"_s}}) {
      SCOPED_TRACE(NameOf(client));
      SCOPED_TRACE(desktop.toStdString());
      const ClientFolders folders(unmakeable);
      QProcessEnvironment environment = folders.environment();
      for (const QString& name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s}) environment.remove(name);
      environment.insert(u"LANG"_s, desktop);
      const Finished run = RunClient(client, {u"print-fails-saying"_s, kSample, words}, environment);
      EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
  }
}

class ClientQueueTest : public ClientRowsTest {
 protected:
  void SetUp() override {
    ClientRowsTest::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
  }

  QProcessEnvironment environment(const ClientFolders& folders) const {
    QProcessEnvironment environment = folders.environment();
    environment.insert(u"CUPS_SERVER"_s, cupsd_.socket());
    // The clients run lpadmin, which lives with the administrator's tools.
    environment.insert(u"PATH"_s, environment.value(u"PATH"_s) + u":/usr/sbin:/sbin"_s);
    return environment;
  }

  PrivateCupsd cupsd_;
};

// A client killed mid-job (SIGKILL: nothing of its own runs), printing to the PDF printer and to
// a label printer's queue: no file under a name and no data of the job on disk; only its hidden
// PDF pages and its work folder stay, and the next client's start removes them.
TEST_F(ClientQueueTest, AClientKilledMidJobLeavesNothingAfterTheNextStart) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s}));
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
  for (const Client client : {Client::kC, Client::kPython}) {
    for (const QString& queue : {QString(), u"ZPL"_s}) {
      SCOPED_TRACE(NameOf(client));
      SCOPED_TRACE(queue.isEmpty() ? "the PDF printer" : "a label printer's queue");
      const ClientFolders folders;
      QStringList arguments{u"held-open"_s, kSample};
      if (!queue.isEmpty()) arguments << queue;
      const std::unique_ptr<QProcess> held = StartClient(client, arguments, environment(folders));
      ASSERT_TRUE(held->waitForReadyRead(300000)) << held->readAllStandardError().toStdString();
      ASSERT_EQ(held->readLine().trimmed(), QByteArray("open")) << held->readAllStandardError().toStdString();
      EXPECT_EQ(folders.hiddenInPdf().size(), queue.isEmpty() ? 1 : 0) << "the open job's pages";
      held->kill();
      held->waitForFinished();

      EXPECT_TRUE(folders.pdfs().isEmpty()) << "no file under a name: " << folders.pdfs().join(u", "_s).toStdString();
      EXPECT_TRUE(folders.temporaryFiles().isEmpty()) << folders.temporaryFiles().join(u", "_s).toStdString();
      EXPECT_EQ(folders.workFolders().size(), 1) << "the killed client's";
      const std::optional<QString> queued = cupsd_.run(u"lpstat"_s, {u"-o"_s});
      ASSERT_TRUE(queued.has_value());
      EXPECT_TRUE(queued->trimmed().isEmpty()) << "nothing reached the queue: " << queued->toStdString();

      // The next start, printing one label to the PDF printer.
      const Finished next = RunClient(client, {u"print"_s, kSample, u"1"_s}, environment(folders));
      EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
      EXPECT_EQ(folders.pdfs().size(), 1) << "its own label";
      EXPECT_TRUE(folders.hiddenInPdf().isEmpty()) << folders.hiddenInPdf().join(u", "_s).toStdString();
      EXPECT_TRUE(folders.workFolders().isEmpty()) << folders.workFolders().join(u", "_s).toStdString();
      EXPECT_TRUE(folders.temporaryFiles().isEmpty()) << folders.temporaryFiles().join(u", "_s).toStdString();
    }
  }
}

// The library leaves the client's handling of SIGPIPE as the client set it (the default here),
// whatever it uses: the picture module, the print server's library, the PDF printer.
TEST_F(ClientQueueTest, TheClientsHandlingOfSigpipeIsKept) {
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    const Finished run =
        RunClient(client, {u"signals"_s, kSample, QStringLiteral(SERVER_BMP_PICTURE), u"ZPL"_s}, environment(folders));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
}

TEST_F(ClientQueueTest, AQueueThatRejectsJobsOrWasDeletedFailsTheCall) {
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    ASSERT_TRUE(cupsd_.addSampleQueue(u"Refusing"_s, u"zebra.ppd"_s, u"file:///dev/null"_s))
        << cupsd_.lastOutput().toStdString();
    ASSERT_TRUE(cupsd_.run(u"cupsreject"_s, {u"Refusing"_s})) << cupsd_.lastOutput().toStdString();
    ASSERT_TRUE(cupsd_.addSampleQueue(u"Doomed"_s, u"zebra.ppd"_s, u"file:///dev/null"_s));
    const ClientFolders folders;
    Finished run = RunClient(client, {u"rejecting"_s, kSample, u"Refusing"_s}, environment(folders));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    run = RunClient(client, {u"deleted"_s, kSample, u"Doomed"_s}, environment(folders));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(cupsd_.run(u"lpstat"_s, {u"-p"_s, u"Doomed"_s}).has_value()) << "the client deleted it";
  }
}

// A label of 2 x 1 inches, the size of no paper of the DYMO driver, whose papers all have
// unprintable margins: the job goes onto the smallest paper that holds the label, placed at the
// printable corner, and the label's symbol reads back whole from the spooled page.
TEST_F(ClientQueueTest, ASmallLabelToALabelPrintersQueuePrintsWhole) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s}));
  PageInfo& page = PageInfos[0];
  page.sPriName = u"DYMO"_s;
  page.iPaperNo = kUserPaperNumber;
  page.iOrientation = 1;
  SetLabelGrid(page, 1, 1, 2880, 1440, 0, 0);
  ASSERT_GE(AppendPart(Code128Part(u"SerialBars"_s, 0, 200, 200, u"QLT-0042"_s, 2)), 0);
  const QString label = saveDocument(u"dymo.qlt"_s);
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    ASSERT_TRUE(cupsd_.addSampleQueue(u"DYMO"_s, u"dymo.ppd"_s, u"file:///dev/null"_s))
        << cupsd_.lastOutput().toStdString();
    ASSERT_TRUE(cupsd_.run(u"cupsdisable"_s, {u"DYMO"_s}));
    const ClientFolders folders;
    const Finished run = RunClient(client, {u"print"_s, label, u"1"_s, u"DYMO"_s}, environment(folders));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-o"_s, u"DYMO"_s});
    ASSERT_TRUE(listed.has_value());
    const QString job = listed->section(u' ', 0, 0).section(u'-', -1);
    const QString spooled = cupsd_.spooledDocument(job.toInt());
    // The queue's raster driver gets the page as CUPS raster.
    const std::vector<CupsRasterPage> pages = ReadCupsRaster(spooled);
    ASSERT_EQ(pages.size(), 1u) << spooled.toStdString();
    EXPECT_GE(pages.front().paper.width(), 144) << "the paper holds the label's 2 inches across";
    EXPECT_GE(pages.front().paper.height(), 72);
    const QImage& printed = pages.front().dots;
    ASSERT_FALSE(printed.isNull()) << spooled.toStdString();
    const std::optional<DecodedSymbol> read = ReadWithZxing(printed, u"Code128"_s);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, u"QLT-0042"_s);
    ASSERT_TRUE(cupsd_.run(u"lpadmin"_s, {u"-x"_s, u"DYMO"_s}));
  }
}

// Two clients print to the PDF printer into one folder at the same moment: two complete PDFs.
TEST_F(ClientRowsTest, TwoProcessesPrintingToThePdfPrinterAtOnceLeaveTwoCompletePdfs) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s, u"pdftoppm"_s}));
  constexpr int kLabels = 150;
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders shared;
    const ClientFolders first(shared.pdf());
    const ClientFolders second(shared.pdf());
    const QStringList arguments = {u"print"_s, kSample, QString::number(kLabels)};
    const std::unique_ptr<QProcess> one = StartClient(client, arguments, first.environment());
    const std::unique_ptr<QProcess> other = StartClient(client, arguments, second.environment());
    const Finished a = WaitFor(*one);
    const Finished b = WaitFor(*other);
    EXPECT_EQ(a.exitCode, 0) << a.errors.toStdString();
    EXPECT_EQ(b.exitCode, 0) << b.errors.toStdString();
    const QStringList written = shared.pdfs();
    ASSERT_EQ(written.size(), 2) << written.join(u", "_s).toStdString();
    for (const QString& pdf : written) {
      EXPECT_EQ(PdfPages(pdf), kLabels) << pdf.toStdString();
      ExpectPdfReadsCleanly(pdf);
    }
  }
}

TEST_F(ClientRowsTest, ThreadsRacingToMakeTheFirstObjectGetOneObjectAndNoCrash) {
  // Each run is a new process: the first object of a process is made once.
  for (const auto& [client, runs] : {std::pair{Client::kC, 100}, std::pair{Client::kPython, 10}}) {
    SCOPED_TRACE(NameOf(client));
    for (int i = 0; i < runs; ++i) {
      const ClientFolders folders;
      const Finished run = RunClient(client, {u"thread-race"_s}, folders.environment());
      ASSERT_EQ(run.exitCode, 0) << "run " << i << ": " << run.errors.toStdString();
    }
  }
}

TEST_F(ClientRowsTest, CodeOneTwentyEightDataFarTooLongIsRefusedAtOnce) {
  ExpectEachClientPasses({u"long-code128"_s, kSample});
}

TEST_F(ClientRowsTest, APreviewWithoutADisplayFailsAtOnce) { ExpectEachClientPasses({u"preview"_s, kSample}); }

// A display that is set but not there (a service started from an ssh session, a desktop's
// variables inherited): the library draws off screen, the client prints, the preview answers its
// error, the process lives, and Qt's complaint stays off the client's standard error.
TEST_F(ClientRowsTest, ADisplayThatCannotBeOpenedIsNoDisplay) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s, u"pdftoppm"_s}));
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    QProcessEnvironment environment = folders.environment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"DISPLAY"_s, u":4242"_s);
    environment.insert(u"WAYLAND_DISPLAY"_s, u"wayland-4242"_s);
    const Finished run = RunClient(client, {u"unreachable-display"_s, kSample}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(u"4242"_s) || run.errors.contains(u"qt."_s)) << run.errors.toStdString();
    const QStringList written = folders.pdfs();
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(PdfPages(written.front()), 1);
    ExpectPdfReadsCleanly(written.front());
  }
}

// A job left open when the client ends: it is printed whole (its objects released as the
// process ends) or dropped, and either way the library says so; never a broken file.
TEST_F(ClientRowsTest, AJobLeftOpenAtTheEndIsToldOnStandardError) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s, u"pdftoppm"_s}));
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    // The client ends holding every object, as such a client does: what it holds is not lost
    // by the library.
    QProcessEnvironment environment = folders.environment();
    if (client == Client::kC) environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0:abort_on_error=1"_s);
    const Finished run = RunClient(client, {u"left-open"_s, kSample}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(u"QltServer: "_s) && run.errors.contains(u"PrintEnd was not called"_s))
        << run.errors.toStdString();
    for (const QString& pdf : folders.pdfs()) {
      EXPECT_EQ(PdfPages(pdf), 1) << pdf.toStdString();
      ExpectPdfReadsCleanly(pdf);
    }
  }
}

TEST_F(ClientRowsTest, AReleasedObjectRefusesEveryLaterCall) {
  ExpectEachClientPasses({u"released"_s, kSample});
}

TEST_F(ClientRowsTest, AFileThatIsNoPictureIsRefusedWhateverItsEnding) {
  QFile text(documents_.filePath(u"notes.BMP"_s));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture\n");
  text.close();
  ExpectEachClientPasses({u"picture"_s, kSample, text.fileName()});
}

}  // namespace
}  // namespace qlt::test
