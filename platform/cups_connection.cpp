#include "platform/cups_connection.h"

#include <cups/cups.h>

#include "platform/settings_store.h"

namespace qlt {

namespace {

constexpr int kDefaultTimeoutSeconds = 30;
// How often a waiting request looks at the clock and the wait hook.
constexpr double kPollSeconds = 0.2;
constexpr qint64 kPollMilliseconds = 200;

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

PrintServerWaitHook SetPrintServerWaitHook(PrintServerWaitHook hook) {
  PrintServerWaitHook previous = std::move(WaitHook());
  WaitHook() = std::move(hook);
  return previous;
}

CupsConnection::CupsConnection(const QString& server) {
  const QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toLocal8Bit();
  serverName_ = QString::fromLocal8Bit(host);
  clock_.start();
  const int timeout = PrintServerTimeoutSeconds();
  // A local socket's path names the scheduler; its port is not used.
  http_ = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeout * 1000, nullptr);
  if (http_ != nullptr) httpSetTimeout(http_, kPollSeconds, &CupsConnection::onSilence, this);
}

CupsConnection::~CupsConnection() {
  if (http_ != nullptr) httpClose(http_);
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
  if (now - self->silentSince_ >= PrintServerTimeoutSeconds() * qint64{1000}) {
    self->timedOut_ = true;
    return 0;
  }
  return 1;
}

QString CupsConnection::failure(const QString& asked) const {
  if (http_ == nullptr) {
    return QStringLiteral("The print server \"%1\" is not running or cannot be reached (asked %2).")
        .arg(serverName_, asked);
  }
  if (cancelled_) {
    return QStringLiteral("Waiting for the print server \"%1\" was given up (asked %2).").arg(serverName_, asked);
  }
  if (timedOut_) {
    return QStringLiteral("The print server \"%1\" did not answer within %2 seconds (asked %3).")
        .arg(serverName_)
        .arg(PrintServerTimeoutSeconds())
        .arg(asked);
  }
  return {};
}

}  // namespace qlt
