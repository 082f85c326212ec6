#include "platform/cups_connection.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iterator>

#include "platform/settings_store.h"

namespace qlt {

namespace {

constexpr int kDefaultTimeoutSeconds = 30;
// How often a waiting request looks at the clock and the wait hook.
constexpr double kPollSeconds = 0.2;
constexpr qint64 kPollMilliseconds = 200;

std::atomic<quint64> callsBegun = 0;

PrintServerWaitHook& WaitHook() {
  static PrintServerWaitHook hook;
  return hook;
}

}  // namespace

int PrintServerTimeoutSeconds() {
  bool ok = false;
  const int stored = SettingsStore::read(QStringLiteral("PrintServer"), QStringLiteral("Timeout"))
                         .value_or(QString())
                         .toInt(&ok);
  return ok && stored > 0 ? stored : kDefaultTimeoutSeconds;
}

void BeginPrintServerCall() { ++callsBegun; }

quint64 PrintServerCallsBegun() { return callsBegun; }

PrintServerWaitHook SetPrintServerWaitHook(PrintServerWaitHook hook) {
  PrintServerWaitHook previous = std::move(WaitHook());
  WaitHook() = std::move(hook);
  return previous;
}

CupsConnection::CupsConnection(const QString& server) {
  const QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toLocal8Bit();
  serverName_ = QString::fromLocal8Bit(host);
  clock_.start();
  timeout_ = PrintServerTimeoutSeconds() * qint64{1000};
  // A local socket's path names the scheduler; its port is not used.
  http_ = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       static_cast<int>(timeout_), nullptr);
  if (http_ != nullptr) httpSetTimeout(http_, kPollSeconds, &CupsConnection::onSilence, this);
}

CupsConnection::~CupsConnection() {
  // The queues' answers go before the connection they were asked on.
  queues_.clear();
  if (http_ != nullptr) httpClose(http_);
}

std::shared_ptr<CupsConnection> CupsConnection::kept(const QString& server) {
  thread_local QHash<QString, std::shared_ptr<CupsConnection>> connections;
  // The server the environment names may change (cupsSetServer): it is kept by its name.
  std::shared_ptr<CupsConnection>& connection =
      connections[server.isEmpty() ? QString::fromLocal8Bit(cupsServer()) : server];
  if (!connection || connection->http_ == nullptr || connection->gaveUp()) {
    connection = std::make_shared<CupsConnection>(server);
  } else {
    connection->timeout_ = PrintServerTimeoutSeconds() * qint64{1000};
  }
  return connection;
}

CupsConnection::QueueAnswer::~QueueAnswer() {
  if (info != nullptr) cupsFreeDestInfo(info);
}

const CupsConnection::QueueAnswer* CupsConnection::queue(const QString& name) {
  const std::shared_ptr<QueueAnswer> kept = queues_.value(name);
  if (kept && kept->age.elapsed() < kQueueAnswersKeptMilliseconds) return kept.get();
  queues_.remove(name);
  auto answer = std::make_shared<QueueAnswer>();
  answer->named = std::make_unique<CupsDestination>(*this, name);
  if (answer->named->dest() == nullptr) return nullptr;
  answer->info = cupsCopyDestInfo(http_, answer->named->dest());
  if (answer->info == nullptr) return nullptr;
  answer->age.start();
  queues_.insert(name, answer);
  return answer.get();
}

// Called by the library after each poll period in which a request heard nothing: 1 waits on.
int CupsConnection::onSilence(http_t*, void* context) {
  auto* self = static_cast<CupsConnection*>(context);
  if (self->gaveUp()) return 0;
  const qint64 now = self->clock_.elapsed();
  // A call long after the last one means the scheduler answered in between: the silence is new.
  if (self->lastSilent_ < 0 || now - self->lastSilent_ > 2 * kPollMilliseconds) {
    self->silentSince_ = now - kPollMilliseconds;
  }
  self->lastSilent_ = now;
  if (const PrintServerWaitHook& hook = WaitHook(); hook && !hook()) {
    self->cancelled_ = true;
    return 0;
  }
  if (now - self->silentSince_ >= self->timeout_) {
    self->timedOut_ = true;
    return 0;
  }
  return 1;
}

QString CupsConnection::failure(const QString& asked) const {
  // A scheduler that went away after the connection was made refuses the reconnection.
  const bool unreachable = http_ == nullptr || (!gaveUp() && httpError(http_) != 0 && httpError(http_) != ETIMEDOUT);
  if (unreachable) {
    return QStringLiteral("The print server \"%1\" is not running or cannot be reached (asked %2).")
        .arg(serverName_, asked);
  }
  if (cancelled_) {
    return QStringLiteral("Waiting for the print server \"%1\" was given up (asked %2).").arg(serverName_, asked);
  }
  if (timedOut_) {
    return QStringLiteral("The print server \"%1\" did not answer within %2 seconds (asked %3).")
        .arg(serverName_)
        .arg(timeout_ / 1000)
        .arg(asked);
  }
  return {};
}

CupsDestination::CupsDestination(CupsConnection& connection, const QString& name) {
  if (connection.http() == nullptr || connection.gaveUp() || name.isEmpty()) return;
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name.toUtf8().constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  static const char* const kListed[] = {"device-uri", "member-names", "printer-info", "printer-is-accepting-jobs",
                                        "printer-location", "printer-make-and-model", "printer-state",
                                        "printer-state-reasons", "printer-type", "printer-uri-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kListed)), nullptr, kListed);
  ipp_t* response = cupsDoRequest(connection.http(), request, "/");
  if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
    cupsAddDest(name.toUtf8().constData(), nullptr, 0, &dest_);
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); dest_ != nullptr && attribute != nullptr;
         attribute = ippNextAttribute(response)) {
      if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER || ippGetName(attribute) == nullptr) continue;
      char value[2048];
      // The scheduler's first address of the queue is where requests about it go.
      const ipp_tag_t tag = ippGetValueTag(attribute);
      if (tag == IPP_TAG_URI) {
        std::snprintf(value, sizeof value, "%s", ippGetString(attribute, 0, nullptr));
      } else if (tag == IPP_TAG_ENUM || tag == IPP_TAG_INTEGER) {
        // As numbers, as the library lists them (a printer's state is 3 to 5).
        std::snprintf(value, sizeof value, "%d", ippGetInteger(attribute, 0));
      } else {
        ippAttributeString(attribute, value, sizeof value);
      }
      dest_->num_options = cupsAddOption(ippGetName(attribute), value, dest_->num_options, &dest_->options);
    }
  }
  ippDelete(response);
}

CupsDestination::~CupsDestination() {
  if (dest_ != nullptr) cupsFreeDests(1, dest_);
}

QString CupsDestination::option(const char* name) const {
  return dest_ != nullptr ? QString::fromUtf8(cupsGetOption(name, dest_->num_options, dest_->options)) : QString();
}

}  // namespace qlt
