// Clients of the library, in C (row_client.c) and in Python (python_row_client.py), each in a
// process of its own with its own settings and folders, in the situations where a client must
// be able to trust the library: a symbol that cannot be made, a PDF folder that cannot be
// written, a queue that refuses jobs or was deleted, two processes printing to the PDF printer
// at once, a small label on a label printer's queue, threads racing to make the first object,
// Code 128 data far too long, a preview without a display, a display that cannot be opened, a
// job left open at the end, a client killed mid-job, a released object, a file that is no
// picture, a long run whose scheduler stops and comes back, and a print server given only as the
// CUPS client's default socket. Each case prints completely or answers an error; this driver
// prepares the case and looks at what was printed and what was left behind.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "services/document_saving.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/local_sockets.h"
#include "tests/support/document_parts.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/zpl_graphics.h"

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

// A client process of the case, started (not waited for). `wrapper`, when given, is a command
// line the client's own command line is appended to (a shell that changes its process first).
std::unique_ptr<QProcess> StartClient(Client client, const QStringList& arguments, QProcessEnvironment environment,
                                      const QStringList& wrapper = {}) {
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
  if (!wrapper.isEmpty()) {
    process->setArguments(wrapper.mid(1) + QStringList{process->program()} + process->arguments());
    process->setProgram(wrapper.front());
  }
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

Finished RunClient(Client client, const QStringList& arguments, const QProcessEnvironment& environment,
                   const QStringList& wrapper = {}) {
  const std::unique_ptr<QProcess> process = StartClient(client, arguments, environment, wrapper);
  return WaitFor(*process);
}

// Reads the client's next line; empty when it said none within five minutes.
QByteArray NextLine(QProcess& process) {
  while (!process.canReadLine()) {
    if (!process.waitForReadyRead(300000)) return {};
  }
  return process.readLine().trimmed();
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

  // Writes the test's document, its parts and page record, as a document named `name` in a
  // folder of the test.
  QString saveDocument(const QString& name) {
    doc_.setPath(documents_.filePath(name));
    EXPECT_EQ(SaveDocument(doc_, kSaveModeSave), std::optional<int16_t>(0));
    return doc_.path();
  }

  // One label on the PDF printer with a text in a Windows font of Latin letters and one in a
  // Japanese one.
  QString textLabel();

  // A 3 x 8 sheet of serial labels on the PDF printer, one part of which, "Broken", holds data
  // that no Micro QR symbol takes: stored in the document, as an old document may hold it.
  QString unmakeableSheet();

  QTemporaryDir documents_;
  Document doc_;
};

// The document's page: `rows` x `columns` labels of 3800 x 2000 twips on A4 paper of the PDF
// printer.
void OnPdfPrinter(Document& doc, int16_t rows, int16_t columns) {
  PageInfo page = doc.pageInfo();
  page.sPriName = u"Quillet PDF"_s;
  page.iPaperNo = 9;  // A4
  page.iOrientation = 1;
  SetLabelGrid(page, rows, columns, 3800, 2000, 200, 100);
  doc.setPageInfo(page);
}

// A text part of one line in `font`, at (100, y) twips in the label, of width x height twips.
PartsRec OneLineText(const QString& name, int16_t order, double y, QSizeF size, const QString& font, double points,
                     const QString& line) {
  PartsRec text = MakePart(PartKind::kText, name, order, 100, y, size.width(), size.height());
  text.sFontName = font;
  text.dFontSize_X = text.dFontSize_Y = points;
  SetFixedLines(text, {line});
  return text;
}

QString ClientRowsTest::unmakeableSheet() {
  OnPdfPrinter(doc_, 8, 3);
  PartsRec serial = OneLineText(u"Serial"_s, 0, 100, {2000, 300}, u"Arial"_s, 10, u"SN-000001"_s);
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
  for (const PartsRec& part : {serial, link, broken}) EXPECT_GE(AppendPart(doc_, part), 0);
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

// The library speaks the language the programs were last set to, whatever the desktop's; where
// no program ever stored one (a server where the editor never ran), the desktop's, as the
// programs do.
TEST_F(ClientRowsTest, TheLibrarySpeaksTheStoredLanguageElseTheDesktops) {
  const QTemporaryDir place;
  const QString unmakeable = UnmakeablePdfFolder(place);
  struct Row {
    int number;
    const char* stored;  // null: none
    QString desktop;
    QString words;
  };
  const Row rows[] = {
      {1, nullptr, u"en_US.UTF-8"_s, u"Cannot write"_s},
      {2, nullptr, u"ja_JP.UTF-8"_s, u"書き込めません"_s},
      {3, "1", u"ja_JP.UTF-8"_s, u"Cannot write"_s},
      {4, "0", u"en_US.UTF-8"_s, u"書き込めません"_s},
  };
  for (const Client client : {Client::kC, Client::kPython}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(NameOf(client));
      SCOPED_TRACE(row.number);
      const ClientFolders folders(unmakeable);
      if (row.stored != nullptr) {
        QSettings(folders.root() + u"/config/Quillet/Quillet.ini"_s, QSettings::IniFormat)
            .setValue(u"Language"_s, QString::fromLatin1(row.stored));
      }
      QProcessEnvironment environment = folders.environment();
      for (const QString& name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s}) environment.remove(name);
      environment.insert(u"LANG"_s, row.desktop);
      const Finished run = RunClient(client, {u"print-fails-saying"_s, kSample, row.words}, environment);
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

  // A label of 2 x 1 inches (the user size) for `printer`, a Code 128 of "QLT-0042" on it, saved as
  // `name`; empty when a part could not be added.
  QString twoByOneLabel(const QString& printer, const QString& name) {
    PageInfo page = doc_.pageInfo();
    SetOneLabelPage(page, printer, 2880, 1440);
    doc_.setPageInfo(page);
    if (AppendPart(doc_, Code128Part(u"SerialBars"_s, 0, 200, 200, u"QLT-0042"_s, 2)) < 0) return {};
    return saveDocument(name);
  }

  // Whether the scheduler is taking a job's data: the file of a request it receives, in its spool
  // folder, holds some.
  bool receivingAJob() const {
    static const QRegularExpression request(u"^[0-9a-f]{8}$"_s);
    for (const QFileInfo& file : QDir(cupsd_.folder() + u"/spool"_s).entryInfoList(QDir::Files)) {
      if (request.match(file.fileName()).hasMatch() && file.size() > 0) return true;
    }
    return false;
  }

  // `lines` under [PrintServer] in the settings of the client of `folders`.
  static void SetPrintServer(const ClientFolders& folders, const QByteArray& lines) {
    QFile settings(folders.root() + u"/config/Quillet/Quillet.ini"_s);
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("[PrintServer]\n" + lines);
  }

  // The client of `folders` waits at most 2 seconds for the print server.
  static void WaitTwoSeconds(const ClientFolders& folders) { SetPrintServer(folders, "Timeout=2\n"); }

  // The scheduler stopped, and continued five seconds after it stopped.
  void stopScheduler() {
    ASSERT_EQ(::kill(static_cast<pid_t>(cupsd_.pid()), SIGSTOP), 0);
    stopped_.start();
  }
  void continueScheduler() {
    QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, 5000 - stopped_.elapsed())));
    ASSERT_EQ(::kill(static_cast<pid_t>(cupsd_.pid()), SIGCONT), 0);
  }

  // With the scheduler stopped, the client's next line is "failed"; the scheduler then goes on,
  // and so does the client, to its end, all its checks passed.
  void expectFailedWhileStoppedThenEnd(QProcess& client) {
    const QByteArray failed = NextLine(client);
    continueScheduler();
    EXPECT_EQ(failed, QByteArray("failed"));
    client.write("go\n");
    const Finished run = WaitFor(client);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }

  // A label of 2 x 1 inches on the queue "ZPL", its serial from SN-000001 as a Code 128.
  QString serialLabel() {
    PageInfo page = doc_.pageInfo();
    page.sPriName = u"ZPL"_s;
    page.iPaperNo = kUserPaperNumber;
    page.iOrientation = 1;
    SetLabelGrid(page, 1, 1, 2880, 1440, 0, 0);
    doc_.setPageInfo(page);
    PartsRec serial = Code128Part(u"Serial"_s, 0, 200, 200, u"SN-000001"_s, 2);
    SetSerialNumbering(serial, 4, 6, u"000000"_s, u"999999"_s);
    EXPECT_GE(AppendPart(doc_, serial), 0);
    return saveDocument(u"serials.qlt"_s);
  }

  PrivateCupsd cupsd_;
  QElapsedTimer stopped_;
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

// A client killed while a long run's data goes to a label printer's queue: the scheduler makes
// no job of what it received, and nothing is printed.
TEST_F(ClientQueueTest, AClientKilledMidRunLeavesNoJobAtThePrintServer) {
  const QString device = cupsd_.folder() + u"/killed.zpl"_s;
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file://"_s + device)) << cupsd_.lastOutput().toStdString();
  const QString label = serialLabel();
  const ClientFolders folders;
  const std::unique_ptr<QProcess> client =
      StartClient(Client::kC, {u"print"_s, label, u"10000"_s, u"ZPL"_s}, environment(folders));
  ASSERT_TRUE(WaitUntil([this] { return receivingAJob(); }, std::chrono::minutes(5)));
  client->kill();
  client->waitForFinished();
  // The scheduler drops the request once it sees the connection gone.
  EXPECT_TRUE(WaitUntil([this] { return !receivingAJob(); }));
  const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s, u"ZPL"_s});
  ASSERT_TRUE(listed.has_value());
  EXPECT_TRUE(listed->trimmed().isEmpty()) << "no job: " << listed->toStdString();
  EXPECT_FALSE(QFile::exists(device)) << "nothing printed";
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
// unprintable margins: refused until the client chooses the paper the load took (the smallest
// that holds the label), then the job goes onto it, the label placed at the printable corner, and
// the label's symbol reads back whole from the spooled page.
TEST_F(ClientQueueTest, ASmallLabelToALabelPrintersQueuePrintsWhole) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s}));
  const QString label = twoByOneLabel(u"DYMO"_s, u"dymo.qlt"_s);
  ASSERT_FALSE(label.isEmpty());
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    ASSERT_TRUE(cupsd_.addSampleQueue(u"DYMO"_s, u"dymo.ppd"_s, u"file:///dev/null"_s))
        << cupsd_.lastOutput().toStdString();
    ASSERT_TRUE(cupsd_.run(u"cupsdisable"_s, {u"DYMO"_s}));
    const ClientFolders folders;
    const Finished run =
        RunClient(client, {u"print-on-paper-taken"_s, label, u"1"_s, u"DYMO"_s}, environment(folders));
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

// A run to a queue that takes the job as it is (a raw queue, held so that its job stays in the
// spool) goes as the one PDF it is drawn into, handed to the queue while it is drawn: the job's
// document is that PDF, whole. A raw queue's device cannot be asked: its resolution is set.
TEST_F(ClientQueueTest, ARunToAQueueThatTakesPdfArrivesAsOneWholePdf) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s}));
  ASSERT_TRUE(cupsd_.run(u"lpadmin"_s, {u"-p"_s, u"RAW"_s, u"-E"_s, u"-v"_s, u"file:///dev/null"_s}))
      << cupsd_.lastOutput().toStdString();
  ASSERT_TRUE(cupsd_.run(u"cupsdisable"_s, {u"RAW"_s}));
  const ClientFolders folders;
  SetPrintServer(folders, "Resolution.RAW=300\n");
  const Finished run = RunClient(Client::kC, {u"print"_s, kSample, u"30"_s, u"RAW"_s}, environment(folders));
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-o"_s, u"RAW"_s});
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->trimmed().split(u'\n', Qt::SkipEmptyParts).size(), 1) << "one job: " << listed->toStdString();
  const QString spooled = cupsd_.spooledDocument(listed->section(u' ', 0, 0).section(u'-', -1).toInt());
  ExpectPdfReadsCleanly(spooled);
  EXPECT_GE(PdfPages(spooled), 1);
  QString words;
  for (const PdfWord& word : PdfWords(spooled, 1)) words += word.text + u' ';
  EXPECT_TRUE(words.contains(u"SN-000001"_s)) << words.toStdString();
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

// A client that loads and prints as it should hears nothing from the library on its standard
// error.
TEST_F(ClientRowsTest, APrintWritesNothingOfItsOwnToStandardError) {
  for (const Client client : {Client::kC, Client::kPython}) {
    SCOPED_TRACE(NameOf(client));
    const ClientFolders folders;
    const Finished run = RunClient(client, {u"print"_s, kSample, u"3"_s}, folders.environment());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(folders.pdfs().size(), 1);
    EXPECT_EQ(run.errors, QString());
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

// A mount namespace of the client's own in which each of `hidden` is an empty folder (we run as
// root): the wrapper for StartClient, and why there can be none here.
QStringList HidingFolders(const QString& empty, const QStringList& hidden) {
  QString script = u"set -e; "_s;
  for (const QString& folder : hidden) script += u"mount --bind '%1' '%2'; "_s.arg(empty, folder);
  return {u"unshare"_s, u"-m"_s, u"sh"_s, u"-c"_s, script + u"exec \"$@\""_s, u"sh"_s};
}

QString NoMountNamespace() {
  QProcess probe;
  probe.start(u"unshare"_s, {u"-m"_s, u"sh"_s, u"-c"_s, u"mount --bind /tmp /mnt"_s});
  if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
    return u"a private mount namespace (unshare -m, as root): "_s + QString::fromLocal8Bit(probe.readAllStandardError());
  }
  return {};
}

// A mount namespace of the client's own in which an empty /run holds, at the CUPS client's default
// local socket (/run/cups/cups.sock), the socket `socket` (we run as root): the wrapper for
// StartClient.
QStringList WithDefaultCupsSocket(const QString& socket) {
  const QString script = u"set -e; mount -t tmpfs tmpfs /run; mkdir /run/cups; touch /run/cups/cups.sock; "
                         u"mount --bind '%1' /run/cups/cups.sock; "_s.arg(socket);
  return {u"unshare"_s, u"-m"_s, u"sh"_s, u"-c"_s, script + u"exec \"$@\""_s, u"sh"_s};
}

// A print server given only as the CUPS client's default local socket (a service in a container
// handed the host's socket: no CUPS_SERVER, no client.conf, no scheduler installed) is a print
// server: with nothing listening on it, the print fails naming it and nothing goes to the PDF
// printer; with a scheduler on it, the label prints on the document's printer.
TEST_F(ClientQueueTest, TheCupsClientsDefaultSocketIsAPrintServer) {
  QUILLET_REQUIRE_TOOL(NoMountNamespace());
  const QString label = twoByOneLabel(u"Socket"_s, u"socket.qlt"_s);
  ASSERT_FALSE(label.isEmpty());
  ASSERT_TRUE(cupsd_.addSampleQueue(u"Socket"_s, u"zebra.ppd"_s, u"file:///dev/null"_s) &&
              cupsd_.run(u"cupsdisable"_s, {u"Socket"_s}))
      << cupsd_.lastOutput().toStdString();
  const QTemporaryDir serverRoot;  // no client.conf, no cupsd.conf
  QString failure;
  const QString dead = serverRoot.filePath(u"dead.sock"_s);
  const int listener = ListenOnLocalSocket(dead, 1, failure);
  ASSERT_GE(listener, 0) << failure.toStdString();
  ::close(listener);  // the socket stays, and nothing listens on it
  const auto jobs = [this] { return cupsd_.run(u"lpstat"_s, {u"-o"_s, u"Socket"_s}).value_or(QString()).count(u'\n'); };
  struct Row {
    const char* name;
    QString socket;
    bool prints;
  };
  for (const Row& row : {Row{"nothing listening", dead, false}, Row{"a scheduler", cupsd_.socket(), true}}) {
    for (const Client client : {Client::kC, Client::kPython}) {
      SCOPED_TRACE(std::string(row.name) + ", " + NameOf(client));
      const ClientFolders folders;
      QProcessEnvironment environment = folders.environment();
      environment.remove(u"CUPS_SERVER"_s);
      environment.insert(u"CUPS_SERVERROOT"_s, serverRoot.path());
      environment.insert(u"HOME"_s, folders.root());
      const int before = jobs();
      const QStringList arguments = row.prints ? QStringList{u"print"_s, label, u"1"_s}
                                               : QStringList{u"print-fails-saying"_s, label, u"/run/cups/cups.sock"_s};
      const Finished run = RunClient(client, arguments, environment, WithDefaultCupsSocket(row.socket));
      EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
      EXPECT_EQ(jobs(), before + (row.prints ? 1 : 0));
      EXPECT_TRUE(folders.pdfs().isEmpty() && folders.hiddenInPdf().isEmpty()) << "nothing went to the PDF printer";
    }
  }
}

// One label on the PDF printer with a text in a Windows font of Latin letters and one in a
// Japanese one.
QString ClientRowsTest::textLabel() {
  OnPdfPrinter(doc_, 1, 1);
  const PartsRec serial = OneLineText(u"Serial"_s, 0, 100, {3000, 400}, u"Arial"_s, 12, u"SN-000042"_s);
  const PartsRec heading = OneLineText(u"Heading"_s, 1, 800, {3000, 400}, u"ＭＳ ゴシック"_s, 12, u"出荷ラベル"_s);
  for (const PartsRec& part : {serial, heading}) EXPECT_GE(AppendPart(doc_, part), 0);
  return saveDocument(u"text.qlt"_s);
}

// Without the system's font configuration (an empty /etc/fonts) the shipped one finds the
// installed fonts: both texts read back. Without any font (an empty /usr/share/fonts too, as in
// a minimal container) the print fails naming the part and its font, and nothing is printed.
TEST_F(ClientRowsTest, TextPrintsWithTheShippedFontConfigurationOrFailsNamingTheFont) {
  QUILLET_REQUIRE_TOOL(NoMountNamespace());
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftotext"_s}));
  const QString label = textLabel();
  const QTemporaryDir empty;
  struct Row {
    int line;
    QStringList hidden;
    bool prints;
  };
  const Row rows[] = {
      {1, {u"/etc/fonts"_s}, true},
      {2, {u"/etc/fonts"_s, u"/usr/share/fonts"_s}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const ClientFolders folders;
    const QStringList arguments = row.prints ? QStringList{u"print"_s, label, u"1"_s}
                                             : QStringList{u"print-fails-with"_s, label, u"481"_s, u"Arial"_s};
    const Finished run = RunClient(Client::kC, arguments, folders.environment(), HidingFolders(empty.path(), row.hidden));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    if (!row.prints) {
      EXPECT_TRUE(folders.pdfs().isEmpty()) << "no label of boxes";
      continue;
    }
    ASSERT_EQ(folders.pdfs().size(), 1);
    QString words;
    for (const PdfWord& word : PdfWords(folders.pdfs().front(), 1)) words += word.text + u' ';
    EXPECT_TRUE(words.contains(u"SN-000042"_s) && words.contains(u"出荷ラベル"_s)) << words.toStdString();
  }
}

// The PDF with its creation time and identifiers, which differ between any two runs, masked.
QByteArray PdfWithoutRunMarks(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromLatin1(file.readAll());
  static const QRegularExpression marks(
      uR"((D:\d{14}[^)]*|\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<"]*|uuid:[0-9a-fA-F-]+|<[0-9a-fA-F]{32}>))"_s);
  text.replace(marks, u"#"_s);
  return text.toLatin1();
}

// A daemon started with its standard descriptors closed: the library's message of a datum it
// refuses in an open job goes nowhere, never into the job's PDF, which is the one a client with
// its descriptors open prints.
TEST_F(ClientRowsTest, AClientWithItsStandardDescriptorsClosedPrintsTheSamePdf) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s, u"pdftoppm"_s}));
  const ClientFolders open;
  const Finished normal = RunClient(Client::kC, {u"quiet-job"_s, kSample}, open.environment());
  EXPECT_EQ(normal.exitCode, 0) << normal.errors.toStdString();
  EXPECT_TRUE(normal.errors.contains(u"QltServer: PrintData refused"_s)) << normal.errors.toStdString();
  const ClientFolders closed;
  const Finished quiet = RunClient(Client::kC, {u"quiet-job"_s, kSample}, closed.environment(),
                                   {u"sh"_s, u"-c"_s, u"exec \"$@\" <&- >&- 2>&-"_s, u"sh"_s});
  EXPECT_EQ(quiet.exitCode, 0);
  ASSERT_EQ(open.pdfs().size(), 1);
  ASSERT_EQ(closed.pdfs().size(), 1);
  ExpectPdfReadsCleanly(closed.pdfs().front());
  QFile written(closed.pdfs().front());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_FALSE(written.readAll().contains("QltServer")) << "the library's message landed in the PDF";
  const QByteArray expected = PdfWithoutRunMarks(open.pdfs().front());
  EXPECT_FALSE(expected.isEmpty());
  EXPECT_EQ(PdfWithoutRunMarks(closed.pdfs().front()), expected);
}

// A daemon that runs Qt itself with a QCoreApplication (no font system of its own): the library
// prints to the PDF printer, off screen, and refuses the preview; nothing aborts.
TEST_F(ClientRowsTest, AHostWithACoreApplicationPrintsToThePdfPrinter) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s, u"qpdf"_s, u"pdftotext"_s, u"pdftoppm"_s}));
  const QString label = textLabel();
  const ClientFolders folders;
  QProcess host;
  QProcessEnvironment environment = folders.environment();
  environment.remove(u"QT_QPA_PLATFORM"_s);
  host.setProcessEnvironment(environment);
  host.start(QStringLiteral(SERVER_CORE_APPLICATION_CLIENT), {label});
  const Finished run = WaitFor(host);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(u"QGuiApplication"_s) || run.errors.contains(u"QFontDatabase"_s))
      << run.errors.toStdString();
  ASSERT_EQ(folders.pdfs().size(), 1);
  EXPECT_EQ(PdfPages(folders.pdfs().front()), 1);
  ExpectPdfReadsCleanly(folders.pdfs().front());
  QString words;
  for (const PdfWord& word : PdfWords(folders.pdfs().front(), 1)) words += word.text + u' ';
  EXPECT_TRUE(words.contains(u"SN-000042"_s) && words.contains(u"出荷ラベル"_s)) << words.toStdString();
}

// A service user without a usable HOME and without XDG_CONFIG_HOME: the settings (the
// registration among them) go to a folder under the runtime folder, or under the temporary
// folder without one, and the first use says where; where no folder can be had, the
// registration fails saying what the library needs.
TEST_F(ClientRowsTest, WithoutAUsableHomeTheSettingsGoWhereTheLibrarySays) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdfinfo"_s}));
  struct Row {
    int line;
    QString home;    // empty: unset
    bool runtime;    // XDG_RUNTIME_DIR set
    bool temporary;  // a temporary folder a folder can be made in
  };
  const Row rows[] = {
      {1, {}, true, true},
      {2, u"/nonexistent"_s, true, true},
      {3, {}, false, true},
      {4, u"/"_s, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const ClientFolders folders;
    QProcessEnvironment environment = folders.environment();
    for (const QString& name : {u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s}) environment.remove(name);
    if (!row.home.isEmpty()) environment.insert(u"HOME"_s, row.home);
    if (!row.runtime) environment.remove(u"XDG_RUNTIME_DIR"_s);
    if (!row.temporary) {
      // A temporary folder below a file, where nothing can be made.
      const QString temporary = QStringLiteral(SERVER_BMP_PICTURE) + u"/tmp"_s;
      environment.insert(u"TMPDIR"_s, temporary);
      // Error 75 names what HOME lacks and the temporary folder where nothing could be made.
      for (const QString& word : {u"HOME"_s, temporary}) {
        const Finished run = RunClient(Client::kC, {u"register-fails-saying"_s, word}, environment);
        EXPECT_EQ(run.exitCode, 0) << word.toStdString() << ": " << run.errors.toStdString();
      }
      continue;
    }
    const QString settings = (row.runtime ? folders.runtime() : folders.temporary() + u"/quillet-0"_s) + u"/settings"_s;
    // Said once in a process, whichever client loads the helper and the library, and however.
    for (const Client client : {Client::kC, Client::kPython}) {
      SCOPED_TRACE(NameOf(client));
      ASSERT_TRUE(QDir().mkpath(settings + u"/Quillet"_s));
      QFile stored(settings + u"/Quillet/Quillet.ini"_s);
      ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
      stored.write(u"[PdfPrinter]\nFolder=%1\n"_s.arg(folders.pdf()).toUtf8());
      stored.close();
      for (const QString& pdf : folders.pdfs()) QFile::remove(pdf);
      const Finished run = RunClient(client, {u"print"_s, kSample, u"1"_s}, environment);
      EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
      EXPECT_TRUE(run.errors.contains(u"settings are kept in "_s + settings)) << run.errors.toStdString();
      EXPECT_EQ(run.errors.count(u"settings are kept in "_s), 1) << "said once, by the client helper or the library";
      EXPECT_EQ(folders.pdfs().size(), 1);
      ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
      EXPECT_TRUE(stored.readAll().contains("QltServer.Quillet")) << "the registration";
    }
  }
}

// The scheduler stopped while a client works and continued 5 seconds later: the call made while it
// was stopped fails, and the first call after it is back succeeds and prints.
TEST_F(ClientQueueTest, TheFirstCallAfterTheSchedulerIsBackSucceeds) {
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
  const ClientFolders folders;
  WaitTwoSeconds(folders);
  const std::unique_ptr<QProcess> client =
      StartClient(Client::kC, {u"scheduler-back"_s, kSample, u"ZPL"_s}, environment(folders));
  ASSERT_EQ(NextLine(*client), QByteArray("ready")) << client->readAllStandardError().toStdString();
  stopScheduler();
  client->write("go\n");
  expectFailedWhileStoppedThenEnd(*client);
  const std::optional<QString> queued = cupsd_.run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s, u"ZPL"_s});
  EXPECT_TRUE(queued.has_value());
}

// A run of 10,000 labels (a 2 x 1 inch label with its serial as a Code 128) to a label printer's
// queue whose scheduler stops a second into the call, while it takes the run's data, and
// continues five seconds later: the call fails naming the print server, nothing of it is printed
// and the serials stay where they were; once the scheduler is back the same run arrives as one
// job, every label of it, numbered on.
TEST_F(ClientQueueTest, ALongRunWhoseSchedulerStopsFailsWholeAndArrivesAsOneJobOnceItIsBack) {
  constexpr int kLabels = 10000;
  const QString device = cupsd_.folder() + u"/frozen.zpl"_s;
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file://"_s + device)) << cupsd_.lastOutput().toStdString();
  const QString label = serialLabel();
  const ClientFolders folders;
  WaitTwoSeconds(folders);
  const std::unique_ptr<QProcess> client =
      StartClient(Client::kC, {u"frozen-run"_s, label, QString::number(kLabels), u"ZPL"_s}, environment(folders));
  ASSERT_EQ(NextLine(*client), QByteArray("ready")) << client->readAllStandardError().toStdString();
  client->write("go\n");
  QElapsedTimer called;
  called.start();
  ASSERT_TRUE(WaitUntil([&] { return called.elapsed() >= 1000 && receivingAJob(); }));
  stopScheduler();
  expectFailedWhileStoppedThenEnd(*client);

  // The queue's jobs once none waits: the one completed, and nothing of the failed call.
  const auto jobs = [this](const QString& which) {
    const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-W"_s, which, u"-o"_s, u"ZPL"_s});
    return listed ? listed->trimmed().split(u'\n', Qt::SkipEmptyParts) : QStringList{u"(lpstat failed)"_s};
  };
  EXPECT_TRUE(WaitUntil([&] { return jobs(u"not-completed"_s).isEmpty(); }, std::chrono::minutes(10)))
      << jobs(u"not-completed"_s).join(u"; "_s).toStdString();
  EXPECT_EQ(jobs(u"completed"_s).size(), 1) << "one job: " << jobs(u"completed"_s).join(u"; "_s).toStdString();
  QFile printed(device);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  const std::vector<QImage> graphics = ZplGraphics(printed.readAll());
  ASSERT_EQ(graphics.size(), static_cast<std::size_t>(kLabels)) << "every label of the run";
  const struct {
    std::size_t label;
    const char* serial;
  } read[] = {{0, "SN-000001"}, {kLabels / 2, "SN-005001"}, {kLabels - 1, "SN-010000"}};
  for (const auto& r : read) {
    const std::optional<DecodedSymbol> symbol = ReadWithZxing(graphics[r.label], u"Code128"_s);
    ASSERT_TRUE(symbol.has_value()) << "label " << r.label + 1;
    EXPECT_EQ(symbol->text, QLatin1String(r.serial)) << "label " << r.label + 1;
  }
}

// The scheduler goes away while a client's job is open: the job ends with error 482 naming the
// print server, not as a part that could not be drawn.
TEST_F(ClientQueueTest, AnOpenJobWhoseSchedulerWentAwayEndsNamingTheServer) {
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
  const ClientFolders folders;
  const std::unique_ptr<QProcess> client =
      StartClient(Client::kC, {u"server-gone"_s, kSample, u"ZPL"_s}, environment(folders));
  ASSERT_EQ(NextLine(*client), QByteArray("open")) << client->readAllStandardError().toStdString();
  const auto pid = static_cast<pid_t>(cupsd_.pid());
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  // Gone once its process is.
  EXPECT_TRUE(test::WaitUntil([pid] { return ::kill(pid, 0) != 0 || !QFile::exists(u"/proc/%1/exe"_s.arg(pid)); }));
  client->write("go\n");
  const Finished run = WaitFor(*client);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

}  // namespace
}  // namespace qlt::test
