#include "platform/cups_print_system.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <cmath>
#include <cstring>

#include "platform/cups_connection.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

// A printer that names no resolution is taken at the resolution of the built-in printer.
constexpr int kFallbackDpi = 300;

class DestList {
 public:
  explicit DestList(http_t* http) { count_ = cupsGetDests2(http, &dests_); }
  ~DestList() { cupsFreeDests(count_, dests_); }
  DestList(const DestList&) = delete;
  DestList& operator=(const DestList&) = delete;
  int count() const { return count_; }
  cups_dest_t* dests() const { return dests_; }

 private:
  cups_dest_t* dests_ = nullptr;
  int count_ = 0;
};

int ResolutionOf(ipp_attribute_t* attribute) {
  if (attribute == nullptr || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION || ippGetCount(attribute) < 1) {
    return 0;
  }
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  const int x = ippGetResolution(attribute, 0, &y, &units);
  return units == IPP_RES_PER_CM ? static_cast<int>(std::lround(x * 2.54)) : x;
}

bool OffersCustomSizes(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  ipp_attribute_t* media = cupsFindDestSupported(http, dest, info, CUPS_MEDIA);
  for (int i = 0; media != nullptr && i < ippGetCount(media); ++i) {
    const char* value = ippGetString(media, i, nullptr);
    if (value != nullptr && std::strncmp(value, "custom_min_", 11) == 0) return true;
  }
  return false;
}

}  // namespace

struct CupsPrintSystem::Connection {
  std::shared_ptr<CupsConnection> cups;
  // When the scheduler last kept a request waiting until the timeout (or the wait was given
  // up), and in which call of a host: it is not asked again for the rest of that call, at most a
  // few seconds, so that the queries of one print wait one timeout, not one each. A scheduler
  // that is not running answers at once and is asked again at the next query.
  QElapsedTimer silentAt;
  quint64 silentCall = 0;
  QString failure;
  // What each printer offers, as asked last: a print asks it many times.
  struct Offer {
    PrinterCapabilities capabilities;
    QElapsedTimer age;
  };
  QHash<QString, Offer> offers;
};

CupsPrintSystem::CupsPrintSystem(QString server)
    : server_(std::move(server)), connection_(std::make_unique<Connection>()) {}

http_t* CupsPrintSystem::open(const QString& asked) {
  Connection& connection = *connection_;
  if (connection.silentAt.isValid() && connection.silentCall == PrintServerCallsBegun() &&
      connection.silentAt.elapsed() < kQueueAnswersKeptMilliseconds) {
    return nullptr;
  }
  connection.silentAt.invalidate();
  connection.cups = CupsConnection::kept(server_);
  if (connection.cups->http() == nullptr) {
    failed(asked);
    return nullptr;
  }
  connection.failure.clear();
  return connection.cups->http();
}

bool CupsPrintSystem::failed(const QString& asked) {
  Connection& connection = *connection_;
  if (!connection.cups) return false;
  const QString failure = connection.cups->failure(asked);
  if (failure.isEmpty()) return false;
  connection.failure = failure;
  if (connection.cups->gaveUp()) {
    connection.silentAt.start();
    connection.silentCall = PrintServerCallsBegun();
  }
  connection.offers.clear();
  return true;
}

QString CupsPrintSystem::failure() const { return connection_->failure; }

CupsPrintSystem::~CupsPrintSystem() = default;

QStringList CupsPrintSystem::printerNames() {
  http_t* http = open(QStringLiteral("for its printers"));
  if (http == nullptr) return {};
  const DestList list(http);
  if (failed(QStringLiteral("for its printers"))) return {};
  QStringList names;
  for (int i = 0; i < list.count(); ++i) {
    // Instances are saved option sets of a queue, not printers of their own.
    if (list.dests()[i].instance == nullptr) names.append(QString::fromUtf8(list.dests()[i].name));
  }
  return names;
}

QString CupsPrintSystem::defaultPrinterName() {
  http_t* http = open(QStringLiteral("for its default printer"));
  if (http == nullptr) return {};
  const DestList list(http);
  const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, list.count(), list.dests());
  return dest != nullptr ? QString::fromUtf8(dest->name) : QString();
}

std::optional<PrinterState> CupsPrintSystem::printerState(const QString& name) {
  const QString asked = QStringLiteral("for the state of the printer \"%1\"").arg(name);
  http_t* http = open(asked);
  if (http == nullptr) return std::nullopt;
  const CupsDestination named(*connection_->cups, name);
  if (named.dest() == nullptr) {
    failed(asked);
    return std::nullopt;
  }
  PrinterState state;
  state.port = StripUriCredentials(named.option("device-uri"));
  state.driverName = named.option("printer-make-and-model");
  const bool stopped = named.option("printer-state").toInt() == IPP_PSTATE_STOPPED;
  const bool refusing = named.option("printer-is-accepting-jobs") == QStringLiteral("false");
  state.offline = stopped || refusing;
  return state;
}

std::optional<PrinterCapabilities> CupsPrintSystem::capabilities(const QString& name) {
  const auto kept = connection_->offers.constFind(name);
  if (kept != connection_->offers.cend() && kept->age.elapsed() < kQueueAnswersKeptMilliseconds) {
    return kept->capabilities;
  }
  std::optional<PrinterCapabilities> result = askCapabilities(name);
  if (result) {
    connection_->offers.insert(name, {*result, {}});
    connection_->offers[name].age.start();
  } else {
    connection_->offers.remove(name);
  }
  return result;
}

std::optional<PrinterCapabilities> CupsPrintSystem::askCapabilities(const QString& name) {
  const QString asked = QStringLiteral("for the paper of the printer \"%1\"").arg(name);
  http_t* http = open(asked);
  if (http == nullptr) return std::nullopt;
  CupsConnection& cups = *connection_->cups;
  const CupsConnection::QueueAnswer* named = cups.queue(name);
  if (named == nullptr) {
    failed(asked);
    return std::nullopt;
  }
  std::optional<PrinterCapabilities> result = destCapabilities(http, named->named->dest(), named->info);
  if (result->papers.isEmpty()) {
    // A class offers what its members offer: the first that lists media speaks for it.
    for (const QString& member : named->named->option("member-names").split(u',', Qt::SkipEmptyParts)) {
      const CupsConnection::QueueAnswer* memberAnswer = cups.queue(member.trimmed());
      if (memberAnswer == nullptr) continue;
      std::optional<PrinterCapabilities> offered =
          destCapabilities(http, memberAnswer->named->dest(), memberAnswer->info);
      if (offered && !offered->papers.isEmpty()) return offered;
    }
    // A queue without media of its own (a raw queue, one forwarding to another server) prints
    // whatever paper it is given: the document's own, as a custom size.
    PaperDescription user;
    user.name = QString::fromLatin1(kUserPaperName);
    user.number = kUserPaperNumber;
    result->papers.append(user);
  }
  return result;
}

PrinterCapabilities CupsPrintSystem::destCapabilities(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  PrinterCapabilities result;
  MediaNumbers numbers;
  QSet<int16_t> listed;
  const int count = cupsGetDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < count; ++i) {
    cups_size_t size{};
    if (!cupsGetDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) continue;
    PaperDescription paper;
    paper.mediaName = QString::fromUtf8(size.media);
    paper.number = numbers.numberFor(paper.mediaName, size.width, size.length);
    // A size listed again (with other margins) keeps its first entry.
    if (paper.mediaName.isEmpty() || paper.number == 0 || listed.contains(paper.number)) continue;
    listed.insert(paper.number);
    const StandardPaper* standard = FindStandardPaper(paper.number);
    paper.name = standard != nullptr ? QString::fromLatin1(standard->name) : paper.mediaName;
    paper.width = size.width;
    paper.length = size.length;
    paper.left = size.left;
    paper.right = size.right;
    paper.top = size.top;
    paper.bottom = size.bottom;
    result.papers.append(paper);
  }
  if (OffersCustomSizes(http, dest, info)) {
    PaperDescription user;
    user.name = QString::fromLatin1(kUserPaperName);
    user.number = kUserPaperNumber;
    result.papers.append(user);
  }

  cups_size_t fallback{};
  if (cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &fallback)) {
    result.defaultPaper = numbers.numberFor(QString::fromUtf8(fallback.media), fallback.width, fallback.length);
  }

  result.dpi = ResolutionOf(cupsFindDestDefault(http, dest, info, "printer-resolution"));
  if (result.dpi <= 0) {
    result.dpi = ResolutionOf(cupsFindDestSupported(http, dest, info, "printer-resolution"));
  }
  if (result.dpi <= 0) result.dpi = kFallbackDpi;
  return result;
}

std::optional<QList<PrintJob>> CupsPrintSystem::jobs(const QString& name) {
  const QString asked = QStringLiteral("for the jobs of the printer \"%1\"").arg(name);
  http_t* http = name.isEmpty() ? nullptr : open(asked);
  if (http == nullptr) return std::nullopt;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(http, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
  if (count < 0) {
    failed(asked);
    return std::nullopt;
  }
  QList<PrintJob> result;
  for (int i = 0; i < count; ++i) {
    result.append(PrintJob{jobs[i].id, jobs[i].state == IPP_JSTATE_COMPLETED});
  }
  cupsFreeJobs(count, jobs);
  return result;
}

QString StripUriCredentials(const QString& uri) {
  const qsizetype scheme = uri.indexOf(QStringLiteral("://"));
  if (scheme < 0) return uri;
  const qsizetype authorityStart = scheme + 3;
  qsizetype authorityEnd = uri.size();
  for (const QChar end : {u'/', u'?', u'#'}) {
    const qsizetype at = uri.indexOf(end, authorityStart);
    if (at >= 0) authorityEnd = std::min(authorityEnd, at);
  }
  const qsizetype at = uri.lastIndexOf(u'@', authorityEnd - 1);
  if (at < authorityStart) return uri;
  return uri.left(authorityStart) + uri.mid(at + 1);
}

}  // namespace qlt
