#include "platform/cups_connection.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/ipp_answer_bounds.h"
#include "platform/queue_attributes.h"
#include "platform/settings_store.h"
#include "platform/watched_work.h"

namespace qlt {

namespace {

constexpr int kDefaultTimeoutSeconds = 30;
// How often a waiting request looks at the clock and the wait hook.
constexpr double kPollSeconds = 0.2;
constexpr qint64 kPollMilliseconds = 200;
// How often the end of a request looks whether the server has read the rest.
constexpr int kDrainPollMilliseconds = 10;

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

namespace {

// The CUPS client settings of the thread that asks, which the library keeps per thread: an
// exchange's thread takes them on.
struct ClientSettings {
  QByteArray server = cupsServer();
  int port = ippPort();
  QByteArray user = cupsUser();
  http_encryption_t encryption = cupsEncryption();

  void apply() const {
    cupsSetServer(server.constData());
    ippSetPort(port);
    cupsSetUser(user.constData());
    cupsSetEncryption(encryption);
  }
};

// An opening of a connection, which may be left running when its time is up (a host name's
// look-up cannot be interrupted): the connection it makes is then closed when it comes.
struct Opening {
  std::mutex mutex;
  http_t* http = nullptr;
  // Read by the library on the opening's thread while the waiting thread may set it: atomic,
  // and of an int's layout, as the library takes it.
  std::atomic<int> cancel = 0;
  bool abandoned = false;
};
static_assert(sizeof(std::atomic<int>) == sizeof(int) && alignof(std::atomic<int>) == alignof(int) &&
              std::atomic<int>::is_always_lock_free);

// The stop hook, asked on the waiting thread at every poll.
bool KeepWaiting() {
  const PrintServerWaitHook& hook = WaitHook();
  return !hook || hook();
}

}  // namespace

CupsConnection::CupsConnection(const QString& server) {
  const QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toLocal8Bit();
  serverName_ = QString::fromLocal8Bit(host);
  // A local socket's path names the scheduler; its port is not used. A host is named with it:
  // a host may run several.
  if (!host.startsWith('/')) serverName_ += QStringLiteral(":%1").arg(ippPort());
  connect(host, ippPort(), cupsEncryption());
}

CupsConnection::CupsConnection(const QString& host, int port, bool encrypted) {
  serverName_ = QStringLiteral("%1:%2").arg(host).arg(port);
  connect(host.toLocal8Bit(), port, encrypted ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED);
}

void CupsConnection::connect(const QByteArray& host, int port, http_encryption_t encryption) {
  clock_.start();
  timeout_ = PrintServerTimeoutSeconds() * qint64{1000};
  auto opening = std::make_shared<Opening>();
  WatchedWork watched;
  watched.work = [opening, host, port, encryption, timeout = timeout_, settings = ClientSettings()] {
    settings.apply();
    http_t* http = httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, encryption, 1, static_cast<int>(timeout),
                                reinterpret_cast<int*>(&opening->cancel));
    const std::lock_guard lock(opening->mutex);
    if (opening->abandoned) {
      if (http != nullptr) httpClose(http);
    } else {
      opening->http = http;
    }
  };
  watched.keepWaiting = &KeepWaiting;
  const WaitEnd end = WaitForWork(std::move(watched), clock_, timeout_, kPollMilliseconds);
  spent_ = clock_.elapsed();
  const std::lock_guard lock(opening->mutex);
  if (end != WaitEnd::kDone) {
    opening->abandoned = true;
    opening->cancel.store(1);
    ended(end);
    if (opening->http != nullptr) httpClose(opening->http);
    opening->http = nullptr;
    return;
  }
  http_ = opening->http;
  if (http_ != nullptr) httpSetTimeout(http_, kPollSeconds, &CupsConnection::onSilence, this);
}

bool CupsConnection::exchange(const std::function<void()>& requests) {
  // Asked again from the wait hook's events while an exchange on it is under way: the second
  // cannot share the connection.
  refusedBusy_ = busy_;
  if (http_ == nullptr || gaveUp() || busy_) return false;
  answerProblem_ = {};
  const qint64 now = clock_.elapsed();
  // The first exchange is the one the connection was opened for: its time counts from then.
  deadline_ = oneTimeout_ ? now + timeout_ - spent_ : (exchanged_ ? now : 0) + timeout_;
  exchanged_ = true;
  WatchedWork watched;
  watched.work = [this, &requests, settings = ClientSettings()] {
    settings.apply();
    requests();
    // The library's last error is the exchange thread's own.
    lastMessage_ = QString::fromUtf8(cupsLastErrorString());
  };
  watched.interrupt = [this](WaitEnd end) { shut(end); };
  return watch(std::move(watched)) == WaitEnd::kDone;
}

WaitEnd CupsConnection::watch(WatchedWork watched) {
  const qint64 begun = clock_.elapsed();
  busy_ = true;
  watched.keepWaiting = &KeepWaiting;
  const WaitEnd end = WaitForWork(std::move(watched), clock_, deadline_, kPollMilliseconds);
  busy_ = false;
  // What was refused meanwhile was the nested caller's to tell.
  refusedBusy_ = false;
  spent_ += clock_.elapsed() - begun;
  return end;
}

namespace {

// An answer parsed on a thread of its own, which the waiting thread stops when the wait ends
// early and waits for: no parse outlives the request it was for.
struct Parsing {
  ipp_t* answer = nullptr;
  WordedText problem;
  std::atomic<bool> stop = false;
};

// What an answer's HTTP status says.
WordedText HttpStatusProblem(http_status_t status) {
  const QString number = QString::number(static_cast<int>(status));
  const QString said = QString::fromUtf8(httpStatus(status));
  return {QStringLiteral("answered HTTP status %1 (%2)").arg(number, said),
          QStringLiteral("HTTP ステータス %1（%2）を応答しました").arg(number, said)};
}

// Reads the body of the answer under way into `body`, at most kLargestIppAnswer bytes: false when
// the server sent more. A body cut off ends the reading as its end does.
bool ReadBoundedBody(http_t* http, QByteArray& body) {
  char chunk[32768];
  for (ssize_t read = 0; (read = httpRead2(http, chunk, sizeof chunk)) > 0;) {
    if (body.size() + read > kLargestIppAnswer) return false;
    body.append(chunk, read);
  }
  return true;
}

// Whether the server closed the connection, or reset it, while its answer came.
bool BrokenOff(http_t* http) { return httpError(http) == EPIPE || httpError(http) == ECONNRESET; }

// How an answer that the server ended before its end was cut: its head, or after `bytes` of its
// body (of the `announced` it said it would send, when it said).
WordedText EndedEarlyProblem(bool inItsHead, qsizetype bytes, const QByteArray& announced) {
  const QString got = QString::number(bytes);
  const QString told = QString::fromLatin1(announced);
  if (inItsHead) {
    return {QStringLiteral("ended its answer early: the connection closed in the answer's head"),
            QStringLiteral("応答を途中で終えました（応答のヘッダーの途中で接続が閉じられました）")};
  }
  if (announced.isEmpty()) {
    return {QStringLiteral("ended its answer early: the connection closed after %1 bytes of it").arg(got),
            QStringLiteral("応答を途中で終えました（%1 バイトで接続が閉じられました）").arg(got)};
  }
  return {QStringLiteral("ended its answer early: the connection closed after %1 of the %2 bytes it announced").arg(got, told),
          QStringLiteral("応答を途中で終えました（予告した %2 バイトのうち %1 バイトで接続が閉じられました）").arg(got, told)};
}

// Waits for the status of the answer under way and, for a success, reads its body within bounds
// (`tooLarge` when it is larger; `endedEarly` saying how, when the server ended it before its
// end); the body of any other answer is passed over.
void TakeAnswer(http_t* http, http_status_t& status, QByteArray& body, bool& tooLarge, WordedText& endedEarly) {
  do {
    status = httpUpdate(http);
  } while (status == HTTP_STATUS_CONTINUE);
  if (status != HTTP_STATUS_OK) {
    if (status != HTTP_STATUS_ERROR) httpFlush(http);
    return;
  }
  // The library takes a head that breaks off as a whole one, with its error set.
  const bool headCut = BrokenOff(http);
  const QByteArray announced = httpGetField(http, HTTP_FIELD_CONTENT_LENGTH);
  const bool chunked = QByteArray(httpGetField(http, HTTP_FIELD_TRANSFER_ENCODING)).toLower().contains("chunked");
  tooLarge = !ReadBoundedBody(http, body);
  if (tooLarge) return;
  // Bytes still owed of the length it announced, or a connection broken before the last chunk.
  // An answer of neither (an older server's) ends where the connection does.
  if (headCut || (!announced.isEmpty() && httpGetRemaining(http) > 0) || (chunked && httpError(http) != 0)) {
    endedEarly = EndedEarlyProblem(headCut, body.size(), announced);
  }
}

WordedText TooLargeProblem() {
  const QString mebibytes = QString::number(kLargestIppAnswer / (1024 * 1024));
  return {QStringLiteral("answered more than %1 MiB").arg(mebibytes),
          QStringLiteral("%1 MiB を超える応答を返しました").arg(mebibytes)};
}

}  // namespace

ipp_t* CupsConnection::receive(http_status_t sent) {
  wholeSent_ = false;
  refusedByStatus_ = false;
  if (sent != HTTP_STATUS_CONTINUE && sent != HTTP_STATUS_OK) {
    // An error of the connection itself is told as the connection's.
    if (sent != HTTP_STATUS_ERROR) answerProblem_ = HttpStatusProblem(sent);
    refusedByStatus_ = sent != HTTP_STATUS_ERROR;
    return nullptr;
  }
  QByteArray message;
  http_status_t status = HTTP_STATUS_ERROR;
  bool tooLarge = false;
  WordedText endedEarly;
  const bool exchanged = exchange([&] {
    const http_state_t state = httpGetState(http_);
    if (state != HTTP_STATE_POST_RECV && state != HTTP_STATE_POST_SEND) return;
    if (state == HTTP_STATE_POST_RECV) {
      // A request of untold length (a job's) ends with an empty chunk. The scheduler (CUPS 2.4,
      // tried) drops a request whose connection ends before that chunk, whether it was awake or
      // stopped meanwhile, chunked or not; one that came whole it acts on, even when its asker
      // has gone. The end goes only once the scheduler has read all the rest: until then a
      // request given up (a stop, the deadline) still leaves nothing at the scheduler, as what it
      // has not read goes with the connection.
      if (!drained()) return;
      wholeSent_ = true;
      if (httpWrite2(http_, "", 0) < 0) return;
    }
    wholeSent_ = true;
    TakeAnswer(http_, status, message, tooLarge, endedEarly);
  });
  if (!exchanged) return nullptr;
  if (!wholeSent_) {
    answerProblem_ = {QStringLiteral("was not sent the whole request"),
                      QStringLiteral("要求を最後まで受け取っていません")};
    return nullptr;
  }
  if (status == HTTP_STATUS_ERROR) {
    // The library takes a line that is no part of an HTTP answer as an invalid argument.
    if (httpError(http_) == EINVAL) {
      answerProblem_ = {QStringLiteral("answered something that is not an HTTP answer"),
                        QStringLiteral("HTTP の応答ではないものを応答しました")};
    }
    return nullptr;
  }
  if (status != HTTP_STATUS_OK) {
    answerProblem_ = HttpStatusProblem(status);
    refusedByStatus_ = true;
    return nullptr;
  }
  if (tooLarge) {
    answerProblem_ = TooLargeProblem();
    leftUnread_ = true;
    return nullptr;
  }
  if (!endedEarly.isEmpty()) {
    answerProblem_ = endedEarly;
    return nullptr;
  }

  Parsing parsing;
  WatchedWork watched;
  watched.work = [&parsing, &message] { parsing.answer = ParseIppAnswer(message, &parsing.problem, &parsing.stop); };
  // Stopped, the parse ends at the next field it reads.
  watched.interrupt = [&parsing](WaitEnd) { parsing.stop = true; };
  const WaitEnd end = watch(std::move(watched));
  if (end != WaitEnd::kDone) {
    ippDelete(parsing.answer);
    ended(end);
    return nullptr;
  }
  ipp_t* answer = parsing.answer;
  if (answer == nullptr) {
    answerProblem_ = parsing.problem.isEmpty() ? NotIppWords() : parsing.problem;
    return nullptr;
  }
  const char* said = ippGetString(ippFindAttribute(answer, "status-message", IPP_TAG_TEXT), 0, nullptr);
  lastMessage_ = QString::fromUtf8(said != nullptr ? said : ippErrorString(ippGetStatusCode(answer)));
  return answer;
}

ipp_t* CupsConnection::ask(ipp_t* request, const char* resource) {
  http_status_t sent = HTTP_STATUS_ERROR;
  const bool exchanged = exchange([&] { sent = cupsSendRequest(http_, request, resource, ippLength(request)); });
  ippDelete(request);
  return exchanged ? receive(sent) : nullptr;
}

std::optional<QByteArray> CupsConnection::fetch(const QByteArray& resource) {
  QByteArray body;
  http_status_t status = HTTP_STATUS_ERROR;
  bool tooLarge = false;
  WordedText endedEarly;
  const bool exchanged = exchange([&] {
    httpClearFields(http_);
    // A kept connection the server has closed meanwhile is opened again, as the library does.
    if (httpGet(http_, resource.constData()) != 0 &&
        (httpReconnect2(http_, static_cast<int>(timeout_), nullptr) != 0 || httpGet(http_, resource.constData()) != 0)) {
      return;
    }
    TakeAnswer(http_, status, body, tooLarge, endedEarly);
  });
  if (!exchanged || status != HTTP_STATUS_OK) return std::nullopt;
  if (tooLarge) {
    answerProblem_ = TooLargeProblem();
    leftUnread_ = true;
    return std::nullopt;
  }
  // A file cut short is not the file.
  if (!endedEarly.isEmpty()) {
    answerProblem_ = endedEarly;
    return std::nullopt;
  }
  return body;
}

bool CupsConnection::drained() {
  if (httpFlushWrite(http_) < 0) return false;
  const int socket = httpGetFd(http_);
  for (;;) {
    if (gaveUp()) return false;
    // What the kernel holds that the server has not read (for a network server: has not
    // acknowledged); a socket that cannot tell is taken as read.
    int unread = 0;
    if (::ioctl(socket, SIOCOUTQ, &unread) != 0 || unread <= 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(kDrainPollMilliseconds));
  }
}

QString CupsConnection::missingAnswer() const {
  if (cancelled_) return QStringLiteral("waiting for its answer was given up");
  if (timedOut_) {
    return (oneTimeout_ ? QStringLiteral("it did not answer within %1 seconds, counted over the whole request")
                        : QStringLiteral("it did not answer within %1 seconds"))
        .arg(timeout_ / 1000);
  }
  if (!answerProblem_.isEmpty()) return QStringLiteral("it ") + answerProblem_.english;
  return QStringLiteral("it closed the connection without answering");
}

void CupsConnection::ended(WaitEnd end) {
  if (end == WaitEnd::kGivenUp) {
    cancelled_ = true;
  } else {
    timedOut_ = true;
  }
}

void CupsConnection::shut(WaitEnd end) {
  // Said first: a wait the library begins after the shutting ends at its first silent poll.
  ended(end);
  const int socket = httpGetFd(http_);
  if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
}

CupsConnection::~CupsConnection() {
  // The queues' answers go before the connection they were asked on.
  queues_.clear();
  if (http_ != nullptr) httpClose(http_);
}

std::shared_ptr<CupsConnection> CupsConnection::kept(const QString& server) {
  thread_local QHash<QString, std::shared_ptr<CupsConnection>> connections;
  // The server the environment names may change (cupsSetServer): it is kept by its name.
  const QString key = server.isEmpty() ? QString::fromLocal8Bit(cupsServer()) : server;
  const std::shared_ptr<CupsConnection> known = connections.value(key);
  if (known && known->busy_) return std::make_shared<CupsConnection>(server);
  if (known && known->http_ != nullptr && !known->gaveUp()) {
    known->timeout_ = PrintServerTimeoutSeconds() * qint64{1000};
    return known;
  }
  // Opening waits with the wait hook, which may run events that ask for connections too: the
  // table is changed only once the new one is open.
  auto opened = std::make_shared<CupsConnection>(server);
  connections.insert(key, opened);
  return opened;
}

CupsConnection::QueueAnswer::~QueueAnswer() = default;

const CupsConnection::QueueAnswer* CupsConnection::queue(const QString& name) {
  const std::shared_ptr<QueueAnswer> kept = queues_.value(name);
  if (kept && kept->age.elapsed() < kQueueAnswersKeptMilliseconds) return kept.get();
  queues_.remove(name);
  auto answer = std::make_shared<QueueAnswer>();
  answer->named = std::make_unique<CupsDestination>(*this, name);
  if (answer->named->dest() == nullptr) return nullptr;
  answer->info = QueueAttributes::ask(*this, answer->named->option("printer-uri-supported").toUtf8());
  if (answer->info == nullptr) return nullptr;
  answer->age.start();
  queues_.insert(name, answer);
  return answer.get();
}

// Called by the library after each poll period in which a request heard nothing: it waits on
// until the exchange is given up (the waiting thread keeps the time and asks the stop).
int CupsConnection::onSilence(http_t*, void* context) {
  return static_cast<CupsConnection*>(context)->gaveUp() ? 0 : 1;
}

WordedText CupsConnection::failure(const WordedText& asked) const {
  const QString seconds = QString::number(timeout_ / 1000);
  if (cancelled_) {
    return {QStringLiteral("Waiting for the print server \"%1\" was given up (asked %2).").arg(serverName_, asked.english),
            QStringLiteral("プリントサーバー「%1」の応答を待つのを中止しました（問い合わせ: %2）。")
                .arg(serverName_, asked.japanese)};
  }
  if (timedOut_ && oneTimeout_) {
    return {QStringLiteral("The print server \"%1\" did not answer within %2 seconds, counted over the whole request "
                           "(asked %3).")
                .arg(serverName_, seconds, asked.english),
            QStringLiteral("プリントサーバー「%1」は、要求全体で %2 秒以内に応答しませんでした（問い合わせ: %3）。")
                .arg(serverName_, seconds, asked.japanese)};
  }
  if (timedOut_) {
    return {QStringLiteral("The print server \"%1\" did not answer within %2 seconds (asked %3).")
                .arg(serverName_, seconds, asked.english),
            QStringLiteral("プリントサーバー「%1」は %2 秒以内に応答しませんでした（問い合わせ: %3）。")
                .arg(serverName_, seconds, asked.japanese)};
  }
  if (refusedBusy_) {
    return {QStringLiteral("The print server \"%1\" was still being asked for something else (asked %2).")
                .arg(serverName_, asked.english),
            QStringLiteral("プリントサーバー「%1」には、まだ別の問い合わせをしている最中でした（問い合わせ: %2）。")
                .arg(serverName_, asked.japanese)};
  }
  if (!answerProblem_.isEmpty()) {
    return {QStringLiteral("The print server \"%1\" %2 (asked %3).").arg(serverName_, answerProblem_.english, asked.english),
            QStringLiteral("プリントサーバー「%1」は%2（問い合わせ: %3）。")
                .arg(serverName_, answerProblem_.japanese, asked.japanese)};
  }
  // A scheduler that went away after the connection was made refuses the reconnection.
  if (http_ == nullptr || (httpError(http_) != 0 && httpError(http_) != ETIMEDOUT)) {
    return {QStringLiteral("The print server \"%1\" is not running or cannot be reached (asked %2).")
                .arg(serverName_, asked.english),
            QStringLiteral("プリントサーバー「%1」は動作していないか、接続できません（問い合わせ: %2）。")
                .arg(serverName_, asked.japanese)};
  }
  return {};
}

QString CupsConnection::failure(const QString& asked) const { return failure(WordedText{asked, asked}).english; }

ipp_t* NewQueueRequest(ipp_op_t operation, const QString& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.toUtf8().constData());
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

CupsDestination::CupsDestination(CupsConnection& connection, const QString& name) {
  if (connection.http() == nullptr || connection.gaveUp() || name.isEmpty()) return;
  ipp_t* request = NewQueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, name);
  static const char* const kListed[] = {"device-uri", "member-names", "printer-info", "printer-is-accepting-jobs",
                                        "printer-location", "printer-make-and-model", "printer-state",
                                        "printer-state-reasons", "printer-type", "printer-uri-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kListed)), nullptr, kListed);
  // The answer is read within bounds, as every answer of a print server is.
  ipp_t* response = connection.ask(request, "/");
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
