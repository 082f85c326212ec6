// Runs a private CUPS server: its own configuration, spool, cache and state folders and a
// socket in its own temporary folder. The machine's CUPS service and /etc/cups are never
// touched. When cupsd cannot start here, the test is skipped and says why.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

const QString kQueue = QStringLiteral("QuilletTest");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

QString FindTool(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/local/sbin"}) : found;
}

class PrivateCupsServer {
 public:
  PrivateCupsServer() : dir_(QStringLiteral("/tmp/qlt-cups-XXXXXX")) { start(); }

  ~PrivateCupsServer() {
    const qint64 pid = cupsd_.processId();
    if (pid <= 0) return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!cupsd_.waitForFinished(10000)) {
      ::kill(static_cast<pid_t>(pid), SIGKILL);
      cupsd_.waitForFinished(5000);
    }
  }

  PrivateCupsServer(const PrivateCupsServer&) = delete;
  PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

  bool started() const { return failure_.isEmpty(); }
  const QString& failure() const { return failure_; }
  QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
  QString folder() const { return dir_.path(); }

  // Runs a CUPS client tool against this server; its output, or nothing when it failed.
  std::optional<QString> run(const QString& tool, const QStringList& arguments) {
    const QString program = FindTool(tool);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socket());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      lastOutput_ = QString::fromLocal8Bit(process.readAll());
      return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAll());
  }

  const QString& lastOutput() const { return lastOutput_; }

 private:
  void start() {
    const QString cupsd = FindTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
      failure_ = QStringLiteral("cupsd is not installed");
      return;
    }
    if (!dir_.isValid()) {
      failure_ = QStringLiteral("no temporary folder");
      return;
    }
    const QDir root(dir_.path());
    for (const char* sub : {"spool", "state", "cache", "log", "tmp"}) root.mkpath(QString::fromLatin1(sub));
    write(QStringLiteral("cupsd.conf"),
          QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  JobPrivateAccess default\n  JobPrivateValues default\n"
                         "  SubscriptionPrivateAccess default\n  SubscriptionPrivateValues default\n"
                         "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
              .arg(socket()));
    write(QStringLiteral("cups-files.conf"),
          QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\nRequestRoot %1/spool\n"
                         "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                         "PageLog %1/log/page_log\nSystemGroup root\n")
              .arg(dir_.path()));

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(cupsd, {"-f", "-c", dir_.filePath("cupsd.conf"), "-s", dir_.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) {
      failure_ = QStringLiteral("cupsd did not run: ") + cupsd_.errorString();
      return;
    }
    // Wait until the scheduler answers on its socket (a fraction of a second when it works).
    for (int attempt = 0; attempt < 100 && cupsd_.state() == QProcess::Running; ++attempt) {
      if (QFile::exists(socket())) {
        const std::optional<QString> answer = run(QStringLiteral("lpstat"), {"-r"});
        if (answer && answer->contains(QStringLiteral("is running"))) return;
      }
      QThread::msleep(50);
    }
    failure_ = QStringLiteral("the scheduler did not answer: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
               read(QStringLiteral("log/error_log"));
  }

  void write(const QString& name, const QString& text) const {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }

  QString read(const QString& name) const {
    QFile file(dir_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  QProcess cupsd_;
  QString failure_;
  QString lastOutput_;
};

const PaperDescription* FindNumber(const QList<PaperDescription>& papers, int16_t number) {
  for (const PaperDescription& paper : papers) {
    if (paper.number == number) return &paper;
  }
  return nullptr;
}

TEST(CupsPrintSystem, PrivateServerQueueWithPapersStateAndJobs) {
  test::PrivateFolders folders;  // the numbers of other media are kept in private settings
  PrivateCupsServer server;
  if (!server.started()) GTEST_SKIP() << "cupsd could not start: " << server.failure().toStdString();
  if (!QFile::exists(kPdfDriver)) GTEST_SKIP() << "cups-pdf is not installed (no " << kPdfDriver.toStdString() << ")";

  ASSERT_TRUE(server.run("lpadmin", {"-p", kQueue, "-v", "cups-pdf:/", "-E", "-P", kPdfDriver}))
      << server.lastOutput().toStdString();
  ASSERT_TRUE(server.run("lpadmin", {"-d", kQueue})) << server.lastOutput().toStdString();

  CupsPrintSystem cups(server.socket());
  EXPECT_EQ(cups.printerNames(), QStringList{kQueue});
  EXPECT_EQ(cups.defaultPrinterName(), kQueue);

  std::optional<PrinterState> state = cups.printerState(kQueue);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->port, QStringLiteral("cups-pdf:/"));
  EXPECT_TRUE(state->driverName.contains(QStringLiteral("CUPS-PDF"))) << state->driverName.toStdString();
  EXPECT_FALSE(state->offline);
  EXPECT_FALSE(cups.printerState(QStringLiteral("NoSuchQueue")).has_value());

  const std::optional<PrinterCapabilities> capabilities = cups.capabilities(kQueue);
  ASSERT_TRUE(capabilities.has_value());
  EXPECT_EQ(capabilities->dpi, 300);
  const QList<PaperDescription>& papers = capabilities->papers;
  const PaperDescription* a4 = FindNumber(papers, 9);
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->name, QStringLiteral("A4"));
  EXPECT_NEAR(a4->width, 21000, 100);
  ASSERT_NE(FindNumber(papers, 1), nullptr);
  EXPECT_EQ(FindNumber(papers, 1)->name, QStringLiteral("Letter"));
  ASSERT_FALSE(papers.isEmpty());
  EXPECT_EQ(papers.back().number, kUserPaperNumber);  // the driver takes custom sizes
  QSet<int16_t> numbers;
  int others = 0;
  for (const PaperDescription& paper : papers) {
    EXPECT_FALSE(numbers.contains(paper.number)) << paper.number;
    numbers.insert(paper.number);
    if (paper.number >= kFirstMediaNumber) {
      ++others;
      EXPECT_EQ(paper.name, paper.mediaName);
    }
  }
  EXPECT_GT(others, 0);
  // Asked again, every medium has the same number.
  const std::optional<PrinterCapabilities> again = cups.capabilities(kQueue);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->papers, papers);

  // A held job waits in the queue.
  EXPECT_EQ(cups.jobs(kQueue), QList<PrintJob>());
  const QString document = server.folder() + QStringLiteral("/job.txt");
  QFile file(document);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("held\n");
  file.close();
  ASSERT_TRUE(server.run("lp", {"-d", kQueue, "-H", "hold", document})) << server.lastOutput().toStdString();
  const std::optional<QList<PrintJob>> jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs.has_value());
  ASSERT_EQ(jobs->size(), 1);
  EXPECT_FALSE(jobs->front().printed);

  // A disabled queue is off line.
  ASSERT_TRUE(server.run("cupsdisable", {kQueue})) << server.lastOutput().toStdString();
  state = cups.printerState(kQueue);
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->offline);
}

}  // namespace
}  // namespace qlt
