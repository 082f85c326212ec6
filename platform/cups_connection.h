#pragma once
// One connection to a CUPS scheduler or an IPP printer. Every exchange with it (connecting,
// a request, its answer) takes at most the print-server timeout (`Timeout` under `[PrintServer]`
// in the settings, 30 seconds when not set) as a whole, however the server spaces what it sends:
// one that sends a byte now and then is timed out as one that sends nothing. The exchange runs on
// a thread of its own while the asking thread waits, a poll at a time, asking the wait hook (the
// print window's stop) at every poll. An exchange that times out, or that the program gives up
// waiting for, fails: the connection is shut, and then says so naming the server and what it was
// asked.
//
// Each thread keeps one connection to a scheduler for all its requests (kept()): a print asks the
// scheduler dozens of times, and a service prints job after job. A scheduler that went away and
// came back is reached again on the next request; a connection whose request timed out or was
// given up is replaced by a new one at the next kept(). What a queue answered about itself
// (its destination and attributes) is kept on the connection for a few seconds, so that the
// queries of one print, or of jobs in quick succession, ask it once.

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <cups/cups.h>

#include "platform/worded_text.h"

namespace qlt {

enum class WaitEnd;  // watched_work.h
class QueueAttributes;
struct WatchedWork;

// The seconds an exchange with a print server may take.
int PrintServerTimeoutSeconds();

// How long what a queue answered about itself is taken as still true.
inline constexpr qint64 kQueueAnswersKeptMilliseconds = 3000;

// A new call from the host of the automation library begins: a scheduler that kept an earlier
// call waiting until the timeout is asked again (print systems remember that silence for the
// rest of the call that met it, at most a few seconds). The number of calls begun so far.
void BeginPrintServerCall();
quint64 PrintServerCallsBegun();

// Runs while an exchange with a print server waits, at every poll (five times a second), on the
// thread that waits; answering false gives up the wait (the exchange then fails as cancelled).
// Returns the hook it replaces. None is set at first: an exchange then waits until it ends or
// times out.
using PrintServerWaitHook = std::function<bool()>;
PrintServerWaitHook SetPrintServerWaitHook(PrintServerWaitHook hook);

// A request `operation` about the queue `queue` of the scheduler asked: its address and the user
// asking; the caller's to send or free.
ipp_t* NewQueueRequest(ipp_op_t operation, const QString& queue);

// A destination of the scheduler asked on a connection, with the attributes the CUPS client
// library lists as its options; asked of the scheduler alone (the library's own look-up also
// browses the network, on a connection of its own that waits without end).
class CupsDestination {
 public:
  CupsDestination(class CupsConnection& connection, const QString& name);
  ~CupsDestination();
  CupsDestination(const CupsDestination&) = delete;
  CupsDestination& operator=(const CupsDestination&) = delete;

  // Null when the scheduler has no destination of that name or cannot be asked.
  cups_dest_t* dest() const { return dest_; }
  QString option(const char* name) const;

 private:
  cups_dest_t* dest_ = nullptr;
};

class CupsConnection {
 public:
  // A connection to `server` (a host name or a local socket's path; empty: the server the
  // environment and the CUPS client settings name), opened at once.
  explicit CupsConnection(const QString& server);
  // A connection to the IPP server at `host` and `port`, encrypted when `encrypted` (ipps).
  CupsConnection(const QString& host, int port, bool encrypted);
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  // The calling thread's connection to `server`: the one kept, or a new one when there is none
  // yet, when the last could not be opened, or when a request on it timed out or was given up.
  // Its timeout is the one the settings hold now. While an exchange on the kept one is under
  // way (a stop pressed re-enters the program while it waits), another one, not kept.
  static std::shared_ptr<CupsConnection> kept(const QString& server);

  // Runs `requests` (made on http()) as one exchange: on a thread of its own, which takes this
  // thread's CUPS client settings (server, user, encryption), while this thread waits. The first
  // exchange's time counts from the connection's opening. At the deadline, or when the wait hook
  // gives the wait up, the connection is shut, which ends the requests; they are waited for to
  // end. False when the exchange timed out or was given up, or there is no connection.
  bool exchange(const std::function<void()>& requests);
  // The IPP message of the last request of the last exchange.
  QString lastMessage() const { return lastMessage_; }

  // Counts every exchange on it, its opening too, against one timeout: the time they wait on the
  // server together, however many exchanges a request takes (a job's, piece by piece). Time the
  // asker spends between exchanges (drawing the document) is not counted.
  void countAgainstOneTimeout() { oneTimeout_ = true; }

  // Reads the answer to the request sent on it (cupsSendRequest answered `sent`) as one exchange,
  // within kLargestIppAnswer bytes and the strings and nesting ipp_answer_bounds.h allows, and
  // parses it within the same deadline on a thread of its own, which the deadline or the stop
  // ends, and which is waited for: no parse outlives the call. An answer the server ended before
  // its end is refused, saying so. A request of untold length is ended here, once the server has read all
  // that went before its end (wholeRequestSent()). The answer, the caller's to free; null when
  // there is none, failure() then saying why.
  ipp_t* receive(http_status_t sent);
  // Sends `request` (taken) to `resource` on it and reads the answer as receive() does.
  ipp_t* ask(ipp_t* request, const char* resource);
  // The server's file at `resource` (an HTTP GET) as one exchange, within kLargestIppAnswer
  // bytes; nothing when the server has none or failed (failure() then says why).
  std::optional<QByteArray> fetch(const QByteArray& resource);

  // Whether the end of the last request receive() was asked to answer went to the server: until
  // then the server has not all of it, and a server that does not get all of a request drops it.
  bool wholeRequestSent() const { return wholeSent_; }
  // Whether the server answered that request with an HTTP status that refuses it.
  bool refusedByStatus() const { return refusedByStatus_; }
  // Why no answer to that request was had, as a clause ("it did not answer within 3 seconds"),
  // for a request the server may have acted on.
  QString missingAnswer() const;

  // The destination `name` with its attributes as the CUPS client library would copy them
  // (queue_attributes.h), as the queue answered within the last few seconds, else asked anew;
  // null when the scheduler has no such queue or cannot be asked. Valid until the next call.
  struct QueueAnswer {
    std::unique_ptr<CupsDestination> named;
    std::unique_ptr<QueueAttributes> info;
    QElapsedTimer age;
    ~QueueAnswer();
  };
  const QueueAnswer* queue(const QString& name);
  // Forgets what the queue answered (a job it refused: the queue may have changed).
  void forgetQueue(const QString& name) { queues_.remove(name); }

  // Null when the scheduler could not be reached.
  http_t* http() const { return http_; }
  // The scheduler as the messages name it.
  const QString& serverName() const { return serverName_; }

  // Whether an exchange on it timed out or was given up since the connection was opened, or an
  // answer was too large to be read to its end: the scheduler is then not asked again on it.
  bool gaveUp() const { return timedOut_ || cancelled_ || leftUnread_; }
  bool cancelled() const { return cancelled_; }

  // Why asking the scheduler `asked` (a phrase: "for the printers") failed: not running or not
  // reachable, not answering within the timeout, given up, asked again while it was being asked
  // for something else (from the events the wait runs), or an answer received that cannot be
  // taken (what it was); empty when none of these happened and the request's own error tells.
  QString failure(const QString& asked) const;
  // The same in both languages, `asked` worded in both.
  WordedText failure(const WordedText& asked) const;

 private:
  void connect(const QByteArray& host, int port, http_encryption_t encryption);
  static int onSilence(http_t* http, void* context);
  // Shuts the connection's socket, ending what waits on it, for the reason the wait ended.
  void shut(WaitEnd end);
  // Waits until the server has read all that was written on the connection; false when the
  // exchange was given up or timed out meanwhile.
  bool drained();
  // Takes note that a wait ended early, and why.
  void ended(WaitEnd end);
  // Waits for `watched` until deadline_, counting the time waited.
  WaitEnd watch(WatchedWork watched);

  http_t* http_ = nullptr;
  QString serverName_;
  QHash<QString, std::shared_ptr<QueueAnswer>> queues_;
  QElapsedTimer clock_;
  qint64 timeout_ = 0;  // milliseconds
  bool exchanged_ = false;  // whether an exchange has run: the first counts from the opening
  bool busy_ = false;       // an exchange is under way
  bool refusedBusy_ = false;  // the last exchange asked was refused as one was under way
  bool oneTimeout_ = false;   // every exchange counts against one timeout
  qint64 spent_ = 0;          // milliseconds waited on the server so far, the opening too
  qint64 deadline_ = 0;       // of the exchange under way, on clock_
  QString lastMessage_;
  WordedText answerProblem_;  // why the last answer received cannot be taken
  bool wholeSent_ = false;
  bool refusedByStatus_ = false;
  bool leftUnread_ = false;  // an answer was not read to its end
  // Read by the exchange's thread while this one sets them.
  std::atomic<bool> timedOut_ = false;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace qlt
