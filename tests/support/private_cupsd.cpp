#include "tests/support/private_cupsd.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/wait_until.h"

namespace qlt::test {

namespace {

QString FindTool(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/local/sbin"}) : found;
}

}  // namespace

PrivateCupsd::PrivateCupsd(int tcpPort) : dir_(QStringLiteral("/tmp/qlt-cups-XXXXXX")) { start(tcpPort); }

PrivateCupsd::~PrivateCupsd() {
  if (isDefault_) cupsSetServer(nullptr);
  const qint64 pid = cupsd_.processId();
  if (pid <= 0) return;
  ::kill(static_cast<pid_t>(pid), SIGTERM);
  if (!cupsd_.waitForFinished(10000)) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    cupsd_.waitForFinished(5000);
  }
}

std::optional<QString> PrivateCupsd::run(const QString& tool, const QStringList& arguments) {
  const QString program = FindTool(tool);
  if (program.isEmpty()) {
    lastOutput_ = tool + QStringLiteral(" is not installed");
    return std::nullopt;
  }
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

bool PrivateCupsd::addSampleQueue(const QString& name, const QString& ppd, const QString& device) {
  return run(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), name, QStringLiteral("-v"), device, QStringLiteral("-E"), QStringLiteral("-m"),
              QStringLiteral("drv:///sample.drv/") + ppd})
      .has_value();
}

void PrivateCupsd::becomeDefaultServer() {
  cupsSetServer(socket().toLocal8Bit().constData());
  isDefault_ = true;
}

std::optional<QMap<QString, QString>> PrivateCupsd::jobAttributes(int id) const {
  http_t* http = httpConnect2(socket().toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC,
                              HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
  if (http == nullptr) return std::nullopt;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(id).toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* response = cupsDoRequest(http, request, "/jobs/");
  std::optional<QMap<QString, QString>> result;
  if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    result.emplace();
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
      if (ippGetGroupTag(attribute) != IPP_TAG_JOB || ippGetName(attribute) == nullptr) continue;
      char value[1024];
      ippAttributeString(attribute, value, sizeof value);
      result->insert(QString::fromUtf8(ippGetName(attribute)), QString::fromUtf8(value));
    }
  }
  ippDelete(response);
  httpClose(http);
  return result;
}

QString PrivateCupsd::spooledDocument(int id) const {
  return dir_.filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
}

void PrivateCupsd::start(int tcpPort) {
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
  // The drivers' filters run as the scheduler's unprivileged user: they must reach the folder
  // and write their temporary files.
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ExeGroup | QFileDevice::ExeOther);
  ::chmod(root.filePath(QStringLiteral("tmp")).toLocal8Bit().constData(), 01777);
  // No limit on the jobs it keeps: a benchmark queues a thousand jobs faster than they print.
  write(QStringLiteral("cupsd.conf"),
        QStringLiteral("Listen %1\n%2LogLevel warn\nMaxJobs 0\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  JobPrivateAccess default\n  JobPrivateValues default\n"
                       "  SubscriptionPrivateAccess default\n  SubscriptionPrivateValues default\n"
                       "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
            .arg(socket(), tcpPort > 0 ? QStringLiteral("Listen 127.0.0.1:%1\nServerAlias *\n").arg(tcpPort) : QString()));
  write(QStringLiteral("cups-files.conf"),
        QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\nRequestRoot %1/spool\n"
                       "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                       "PageLog %1/log/page_log\nSystemGroup root\nFileDevice Yes\n")
            .arg(dir_.path()));

  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  cupsd_.start(cupsd, {"-f", "-c", dir_.filePath("cupsd.conf"), "-s", dir_.filePath("cups-files.conf")});
  if (!cupsd_.waitForStarted(10000)) {
    failure_ = QStringLiteral("cupsd did not run: ") + cupsd_.errorString();
    return;
  }
  // Wait until the scheduler answers on its socket (a fraction of a second when it works).
  bool answered = false;
  WaitUntil([&] {
    if (cupsd_.state() != QProcess::Running) return true;
    if (!QFile::exists(socket())) return false;
    const std::optional<QString> answer = run(QStringLiteral("lpstat"), {"-r"});
    answered = answer && answer->contains(QStringLiteral("is running"));
    return answered;
  });
  if (answered) return;
  failure_ = QStringLiteral("the scheduler did not answer: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
             read(QStringLiteral("log/error_log"));
}

void PrivateCupsd::write(const QString& name, const QString& text) const {
  QFile file(dir_.filePath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

QString PrivateCupsd::read(const QString& name) const {
  QFile file(dir_.filePath(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

int FreeLoopbackPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(probe);
  return port;
}

}  // namespace qlt::test
