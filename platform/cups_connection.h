#pragma once
// One connection to a CUPS scheduler, on which every request waits for its answer at most the
// print-server timeout (`Timeout` under `[PrintServer]` in the settings, 30 seconds when not
// set). A request that times out, or that the program gives up waiting for (the print window's
// stop), fails, and the connection then says so naming the scheduler and what it was asked.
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
#include <functional>
#include <memory>


#include <cups/cups.h>

namespace qlt {

// The seconds a request to a print server may go unanswered.
int PrintServerTimeoutSeconds();

// How long what a queue answered about itself is taken as still true.
inline constexpr qint64 kQueueAnswersKeptMilliseconds = 3000;

// A new call from the host of the automation library begins: a scheduler that kept an earlier
// call waiting until the timeout is asked again (print systems remember that silence for the
// rest of the call that met it, at most a few seconds). The number of calls begun so far.
void BeginPrintServerCall();
quint64 PrintServerCallsBegun();

// Runs while a request to a print server waits, a few times a second; answering false gives up
// the wait (the request then fails as cancelled). Returns the hook it replaces. None is set at
// first: a request then waits until it is answered or times out.
using PrintServerWaitHook = std::function<bool()>;
PrintServerWaitHook SetPrintServerWaitHook(PrintServerWaitHook hook);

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
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  // The calling thread's connection to `server`: the one kept, or a new one when there is none
  // yet, when the last could not be opened, or when a request on it timed out or was given up.
  // Its timeout is the one the settings hold now.
  static std::shared_ptr<CupsConnection> kept(const QString& server);

  // The destination `name` with its attributes as the CUPS client library copies them
  // (cupsCopyDestInfo), as the queue answered within the last few seconds, else asked anew;
  // null when the scheduler has no such queue or cannot be asked. Valid until the next call.
  struct QueueAnswer {
    std::unique_ptr<CupsDestination> named;
    cups_dinfo_t* info = nullptr;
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

  // Whether a request on it timed out or was given up since the connection was opened: the
  // scheduler is then not asked again on it.
  bool gaveUp() const { return timedOut_ || cancelled_; }
  bool cancelled() const { return cancelled_; }

  // Why asking the scheduler `asked` (a phrase: "for the printers") failed: not running or not
  // reachable, not answering within the timeout, or given up; empty when none of these
  // happened and the request's own error tells.
  QString failure(const QString& asked) const;

 private:
  static int onSilence(http_t* http, void* context);

  http_t* http_ = nullptr;
  QString serverName_;
  QHash<QString, std::shared_ptr<QueueAnswer>> queues_;
  // The time of the last silent poll period, and since when the scheduler has been silent.
  QElapsedTimer clock_;
  qint64 timeout_ = 0;  // milliseconds
  qint64 lastSilent_ = -1;
  qint64 silentSince_ = 0;
  bool timedOut_ = false;
  bool cancelled_ = false;
};

}  // namespace qlt
