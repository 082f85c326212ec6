#pragma once
// A front of the test's own before a real scheduler (a private cupsd's socket), for the life of
// the object: every connection made to the front's socket is carried to the scheduler's and back,
// except that what the asker sends may be taken at a pace of so many bytes a second (a scheduler
// that reads a job slowly), and the answer to a job's request (Print-Job) may be held back a
// time after the scheduler gave it (a scheduler slow to answer once it has the whole job), or
// replaced by an IPP message given (a hostile scheduler's answer to a job it made), after which
// the front hangs up. Each may be changed while it runs: the pace holds for every connection from
// then on (lifted, the scheduler catches up), the hold and the replacement for the job requests
// begun from then on. It may answer some requests itself: those for a queue's driver file with a
// file of the test's (a driver of a hundred thousand options, which the scheduler would take
// minutes to set a queue up with), and those for a queue's attributes with a flood of 60,000
// distinct keywords, as a hostile scheduler floods them, while its printer list and default come
// from the scheduler.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qlt::test {

class SchedulerFront {
 public:
  explicit SchedulerFront(QString scheduler);
  ~SchedulerFront();
  SchedulerFront(const SchedulerFront&) = delete;
  SchedulerFront& operator=(const SchedulerFront&) = delete;

  // Empty when it listens; else why not.
  const QString& failure() const { return failure_; }
  // Its socket's path, as a server is named to the CUPS client library.
  QString socket() const { return dir_.filePath(QStringLiteral("front.sock")); }

  // The pace the askers' bytes are taken at from now on (0: as they come).
  void takeBytesPerSecond(int bytes) { pace_ = bytes; }
  // How long the answers to job requests begun from now on are held back (0: not at all).
  void holdJobAnswers(int milliseconds) { hold_ = milliseconds; }
  // The IPP message that the answers to job requests begun from now on are replaced by (empty:
  // none are).
  void replaceJobAnswers(QByteArray ipp);

  // The driver file that every request for a queue's driver file (GET /printers/NAME.ppd) made
  // from now on is answered with, in place of the scheduler's; empty: the scheduler's.
  void serveDriverFile(QByteArray ppd);
  // Every request for a queue's attributes (Get-Printer-Attributes) made from now on is answered
  // with the flood.
  void floodPrinterAttributes();

  // The bytes taken from askers so far.
  qint64 bytesTaken() const { return taken_; }
  // The job requests begun so far, and whether all of them have ended at both ends.
  int jobRequests() const { return jobs_; }
  bool jobRequestsEnded() const { return jobsOpen_ == 0; }

 private:
  void serve();
  void carry(int asker);
  // What the front answers itself on one connection.
  struct OwnAnswers {
    bool answering = false;  // the request whose bytes come
    QByteArray held;         // a request's beginning, until its operation is known
  };
  // The front's own answer to the bytes `received` of an asker: to a request it answers itself,
  // or nothing (empty) to the rest of such a request or to one held; none when they go on to
  // the scheduler, `received` then with the bytes held before them.
  std::optional<QByteArray> ownAnswer(QByteArray& received, OwnAnswers& own);

  QString scheduler_;
  QTemporaryDir dir_;
  int listener_ = -1;
  QString failure_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> pace_ = 0;
  std::atomic<int> hold_ = 0;
  QByteArray replacement_;  // under mutex_
  std::atomic<qint64> taken_ = 0;
  std::atomic<int> jobs_ = 0;
  std::atomic<int> jobsOpen_ = 0;
  std::mutex mutex_;
  std::mutex answersMutex_;
  QByteArray driverFile_;
  QByteArray flood_;
  std::vector<std::thread> connections_;
  std::thread server_;
};

}  // namespace qlt::test
