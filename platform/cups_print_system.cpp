#include "platform/cups_print_system.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/cups_connection.h"
#include "platform/cups_default_printer.h"
#include "platform/cups_far_printer.h"
#include "platform/media_size_bounds.h"
#include "platform/paper_numbers.h"
#include "platform/queue_attributes.h"
#include "platform/print_server_setup.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

// A driver that names no resolution is taken at the built-in printer's.
constexpr int kFallbackDpi = 300;

// The names of the connection's scheduler's printers and classes, as the CUPS client library
// lists its destinations (3D printers left out); nothing when it could not be asked.
std::optional<QStringList> QueueNames(CupsConnection& connection) {
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type", 0);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type-mask", CUPS_PRINTER_3D);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  ipp_t* answer = connection.ask(request, "/");
  if (answer == nullptr) return std::nullopt;
  QStringList names;
  // A scheduler without printers answers that it found none.
  if (ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING) {
    for (ipp_attribute_t* name = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME); name != nullptr;
         name = ippFindNextAttribute(answer, "printer-name", IPP_TAG_NAME)) {
      names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    }
  }
  ippDelete(answer);
  return names;
}

// The scheduler's own default printer; empty when it has none or could not be asked.
QString SchedulersDefault(CupsConnection& connection) {
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  ipp_t* answer = connection.ask(request, "/");
  QString name;
  if (answer != nullptr && ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING) {
    name = QString::fromUtf8(ippGetString(ippFindAttribute(answer, "printer-name", IPP_TAG_NAME), 0, nullptr));
  }
  ippDelete(answer);
  return name;
}

bool OffersCustomSizes(const QueueAttributes& info) {
  ipp_attribute_t* media = info.supported(CUPS_MEDIA);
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
  WordedText failure;
  // What each printer offers, as asked last: a print asks it many times.
  struct Offer {
    PrinterCapabilities capabilities;
    QElapsedTimer age;
  };
  QHash<QString, Offer> offers;
};

CupsPrintSystem::CupsPrintSystem(QString server)
    : server_(std::move(server)), connection_(std::make_unique<Connection>()) {}

http_t* CupsPrintSystem::open(const WordedText& asked) {
  Connection& connection = *connection_;
  if (connection.silentAt.isValid() && connection.silentCall == PrintServerCallsBegun() &&
      connection.silentAt.elapsed() < kQueueAnswersKeptMilliseconds) {
    return nullptr;
  }
  connection.silentAt.invalidate();
  connection.cups = CupsConnection::kept(server_);
  if (connection.cups->http() == nullptr) {
    // Where no print server is set up, none is running: the machine has no printers to ask for,
    // not a server that fails to answer.
    if (server_.isEmpty() && !connection.cups->gaveUp() && !PrintServerSetUp()) {
      connection.failure = {};
      return nullptr;
    }
    failed(asked);
    return nullptr;
  }
  connection.failure = {};
  return connection.cups->http();
}

bool CupsPrintSystem::failed(const WordedText& asked) {
  Connection& connection = *connection_;
  if (!connection.cups) return false;
  const WordedText failure = connection.cups->failure(asked);
  if (failure.isEmpty()) return false;
  connection.failure = failure;
  if (connection.cups->gaveUp()) {
    connection.silentAt.start();
    connection.silentCall = PrintServerCallsBegun();
  }
  connection.offers.clear();
  return true;
}

QString CupsPrintSystem::failure() const { return connection_->failure.english; }

QString CupsPrintSystem::failureIn(int language) const { return connection_->failure.in(language); }

CupsPrintSystem::~CupsPrintSystem() = default;

QStringList CupsPrintSystem::printerNames() {
  const WordedText asked{QStringLiteral("for its printers"), QStringLiteral("プリンタの一覧")};
  if (open(asked) == nullptr) return {};
  const std::optional<QStringList> names = QueueNames(*connection_->cups);
  if (failed(asked)) return {};
  return names.value_or(QStringList());
}

QString CupsPrintSystem::defaultPrinterName() {
  if (open({QStringLiteral("for its default printer"), QStringLiteral("既定のプリンタ")}) == nullptr) return {};
  const QStringList names = QueueNames(*connection_->cups).value_or(QStringList());
  QString chosen = ChosenDefaultPrinter();
  if (chosen.isEmpty()) chosen = SchedulersDefault(*connection_->cups);
  // A default that names none of the scheduler's printers is none, as the library takes it.
  for (const QString& name : names) {
    if (name.compare(chosen, Qt::CaseInsensitive) == 0) return name;
  }
  return {};
}

std::optional<PrinterState> CupsPrintSystem::printerState(const QString& name) {
  const WordedText asked{QStringLiteral("for the state of the printer \"%1\"").arg(name),
                         QStringLiteral("プリンタ「%1」の状態").arg(name)};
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
  const WordedText asked{QStringLiteral("for the paper of the printer \"%1\"").arg(name),
                         QStringLiteral("プリンタ「%1」の用紙").arg(name)};
  if (open(asked) == nullptr) return std::nullopt;
  const CupsConnection::QueueAnswer* named = connection_->cups->queue(name);
  if (named == nullptr) {
    failed(asked);
    return std::nullopt;
  }
  QStringList members = named->named->option("member-names").split(u',', Qt::SkipEmptyParts);
  for (QString& member : members) member = member.trimmed();
  if (members.isEmpty()) return queueCapabilities(*named, name);
  std::optional<PrinterCapabilities> result = classCapabilities(name, members);
  if (!result) failed(asked);
  return result;
}

PrinterCapabilities CupsPrintSystem::queueCapabilities(const CupsConnection::QueueAnswer& queue, const QString& name) {
  QString driverProblem;
  PrinterCapabilities result = destCapabilities(queue.named->dest(), *queue.info, &driverProblem);
  if (result.dpi > 0) return result;

  // No resolution of its own to take: a raw queue (no driver, no media), one forwarding to
  // another printer, which knows, or a driver that names none or one out of bounds.
  const bool raw = result.papers.isEmpty();
  const QString device = StripUriCredentials(queue.named->option("device-uri"));
  ResolutionOrigin& origin = result.dpiOrigin;
  origin.problem = driverProblem;
  const std::optional<FarPrinterAddress> far = ForwardsTo(queue.named->option("device-uri"));
  if (far) {
    const FarPrinterAnswer& answer = farPrinter(*far);
    if (answer.printer && answer.printer->dpi > 0) {
      result.dpi = answer.printer->dpi;
      origin = {ResolutionSource::kFarPrinter, far->uri, {}, {}};
      if (result.papers.isEmpty()) {
        result.papers = answer.printer->papers;
        result.defaultPaper = answer.printer->defaultPaper;
        result.mediaProblem = answer.printer->mediaProblem;
      }
    } else if (!answer.printer) {
      origin.problem = answer.failure;
    } else if (!answer.printer->dpiProblem.isEmpty()) {
      origin.problem = answer.printer->dpiProblem;
    } else {
      origin.problem = QStringLiteral("The printer %1 names no resolution.").arg(far->uri);
    }
  } else if (raw) {
    origin.problem = QStringLiteral("It has no driver, and its device %1 cannot be asked.").arg(device);
  }
  if (result.dpi <= 0) {
    const QString setting = QueueResolutionSetting(name);
    bool ok = false;
    const int stored = SettingsStore::read(QStringLiteral("PrintServer"), setting).value_or(QString()).toInt(&ok);
    if (ok && UsablePrintDpi(stored)) {
      result.dpi = stored;
      origin.source = ResolutionSource::kSetting;
      origin.from = setting;
    } else {
      result.dpi = kFallbackDpi;
      // Only a driver rasters what it is given at the printer's own resolution, when it names
      // none; a raw queue, or a driver that names one out of bounds, would print a job drawn for
      // a guess.
      const bool guess = raw || !driverProblem.isEmpty();
      origin.source = guess ? ResolutionSource::kUnknown : ResolutionSource::kAssumed;
      if (origin.source == ResolutionSource::kUnknown) origin.from = far ? far->uri : device;
    }
  }
  if (result.papers.isEmpty()) {
    // A queue without media of its own prints whatever paper it is given: the document's own,
    // a label medium of this machine's table or a size of its own.
    result.papers = KeptMediaPapers();
    result.papers.append(UserSizePaper());
    result.anyPaper = true;
  }
  return result;
}

std::optional<PrinterCapabilities> CupsPrintSystem::classCapabilities(const QString& name,
                                                                      const QStringList& members) {
  struct Member {
    QString name;
    QString driver;
    PrinterCapabilities capabilities;
    bool takesJobs = false;  // the scheduler may give it a job now
    bool idle = false;
  };
  QList<Member> asked;
  for (const QString& memberName : members) {
    const CupsConnection::QueueAnswer* member = connection_->cups->queue(memberName);
    if (member == nullptr) {
      if (connection_->cups->gaveUp()) return std::nullopt;
      continue;
    }
    const int state = member->named->option("printer-state").toInt();
    const bool accepting = member->named->option("printer-is-accepting-jobs") != QStringLiteral("false");
    asked.append({memberName, member->named->option("printer-make-and-model"),
                  queueCapabilities(*member, memberName), accepting && state != IPP_PSTATE_STOPPED,
                  state == IPP_PSTATE_IDLE});
  }
  if (asked.isEmpty()) return std::nullopt;
  // Members of one driver at one resolution print a job alike, whichever takes it.
  const Member& first = asked.front();
  const bool alike = std::all_of(asked.cbegin(), asked.cend(), [&first](const Member& member) {
    return member.driver == first.driver && member.capabilities.dpi == first.capabilities.dpi;
  });
  if (alike) return first.capabilities;

  // Unlike members: the job goes to the one it is drawn for, the first that takes jobs now (an
  // idle one before a busy one), as the scheduler would choose it; the one chosen before while it
  // takes jobs, so that the jobs of one run all go to the printer they were drawn for.
  const Member* chosen = nullptr;
  for (const Member& member : asked) {
    if (!member.takesJobs) continue;
    if (member.name == chosenMembers_.value(name)) {
      chosen = &member;
      break;
    }
    if (chosen == nullptr || (member.idle && !chosen->idle)) chosen = &member;
  }
  if (chosen == nullptr) {
    PrinterCapabilities refused = first.capabilities;
    refused.dpiOrigin = {ResolutionSource::kUnlikeMembers, {}, {}, {}};
    for (const Member& member : asked) refused.dpiOrigin.members.append({member.name, member.capabilities.dpi});
    return refused;
  }
  chosenMembers_.insert(name, chosen->name);
  PrinterCapabilities result = chosen->capabilities;
  result.jobQueue = chosen->name;
  // A member that learnt its resolution otherwise than from its driver keeps saying how.
  if (result.dpiOrigin.source == ResolutionSource::kDriver) {
    result.dpiOrigin = {ResolutionSource::kMember, chosen->name, {}, {}};
  }
  return result;
}

const FarPrinterAnswer& CupsPrintSystem::farPrinter(const FarPrinterAddress& address) {
  // A printer that does not answer costs a timeout each time it is asked: its answer, or that
  // it gave none, holds for as long.
  FarAnswer& kept = farAnswers_[address.uri];
  if (!kept.askedAt.isValid() || kept.askedAt.elapsed() >= PrintServerTimeoutSeconds() * qint64{1000}) {
    kept.answer = AskFarPrinter(address);
    kept.askedAt.start();
  }
  return kept.answer;
}

PrinterCapabilities CupsPrintSystem::destCapabilities(const cups_dest_t* dest, const QueueAttributes& info,
                                                      QString* dpiProblem) {
  PrinterCapabilities result;
  MediaNumbers numbers;
  QSet<int16_t> listed;
  LeftOutMedia leftOut(QStringLiteral("The driver of the printer \"%1\"").arg(QString::fromUtf8(dest->name)));
  // Every medium of a driver on this machine, however many: a document on any of them prints.
  // What a paper list shows is bounded where it is filled, what a print server answers where it
  // is read.
  for (const cups_size_t& size : info.media()) {
    if (!leftOut.taken(QString::fromUtf8(size.media), size.width, size.length)) continue;
    const bool borderless = size.left == 0 && size.right == 0 && size.top == 0 && size.bottom == 0;
    PaperDescription paper =
        MediumPaper(numbers, QString::fromUtf8(size.media), size.width, size.length, borderless);
    // A size listed again (with other margins) keeps its first entry.
    if (paper.mediaName.isEmpty() || paper.number == 0 || listed.contains(paper.number)) continue;
    listed.insert(paper.number);
    paper.left = size.left;
    paper.right = size.right;
    paper.top = size.top;
    paper.bottom = size.bottom;
    result.papers.append(paper);
  }
  if (OffersCustomSizes(info)) result.papers.append(UserSizePaper());
  result.mediaProblem = leftOut.told();

  if (const std::optional<cups_size_t> fallback = info.defaultMedium()) {
    const QString name = QString::fromUtf8(fallback->media);
    for (const PaperDescription& paper : result.papers) {
      if (paper.mediaName == name) result.defaultPaper = paper.number;
    }
  }

  int dpi = IppResolutionDpi(info.byDefault("printer-resolution"));
  if (dpi <= 0) dpi = IppResolutionDpi(info.supported("printer-resolution"));
  if (UsablePrintDpi(dpi)) {
    result.dpi = dpi;
  } else if (dpi > 0 && dpiProblem != nullptr) {
    *dpiProblem = QStringLiteral("Its driver names %1 dpi, outside %2 to %3 dpi.")
                      .arg(dpi)
                      .arg(kLowestPrintDpi)
                      .arg(kHighestPrintDpi);
  }
  return result;
}

std::optional<QList<PrintJob>> CupsPrintSystem::jobs(const QString& name) {
  const WordedText asked{QStringLiteral("for the jobs of the printer \"%1\"").arg(name),
                         QStringLiteral("プリンタ「%1」のジョブ").arg(name)};
  if (name.isEmpty() || open(asked) == nullptr) return std::nullopt;
  // The jobs not yet completed, as the CUPS client library asks for a queue's active jobs.
  ipp_t* request = NewQueueRequest(IPP_OP_GET_JOBS, name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
  static const char* const kAsked[] = {"job-id", "job-state"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kAsked)), nullptr, kAsked);
  ipp_t* answer = connection_->cups->ask(request, "/");
  if (answer == nullptr || ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(answer);
    failed(asked);
    return std::nullopt;
  }
  QList<PrintJob> result;
  PrintJob job;
  // Each job's attributes form a group of their own.
  for (ipp_attribute_t* attribute = ippFirstAttribute(answer);; attribute = ippNextAttribute(answer)) {
    if (attribute == nullptr || ippGetName(attribute) == nullptr) {
      if (job.id > 0) result.append(job);
      job = PrintJob{};
      if (attribute == nullptr) break;
      continue;
    }
    if (ippGetGroupTag(attribute) != IPP_TAG_JOB) continue;
    if (std::strcmp(ippGetName(attribute), "job-id") == 0 && ippGetValueTag(attribute) == IPP_TAG_INTEGER) {
      job.id = ippGetInteger(attribute, 0);
    } else if (std::strcmp(ippGetName(attribute), "job-state") == 0 && ippGetValueTag(attribute) == IPP_TAG_ENUM) {
      job.printed = ippGetInteger(attribute, 0) == IPP_JSTATE_COMPLETED;
    }
  }
  ippDelete(answer);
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

QString QueueResolutionSetting(const QString& queue) { return QStringLiteral("Resolution.") + queue; }

}  // namespace qlt
