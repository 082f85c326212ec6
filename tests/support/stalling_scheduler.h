#pragma once
// A print server of the test's own on a local socket, for the life of the object, as a scheduler
// that stops in the middle of a job's request, or answers it as no scheduler should: it takes a
// request's head and tells the asker to go on (100 Continue), and then takes nothing more (a
// frozen scheduler), takes the rest 4 KiB every tenth of a second (40 KB/s) before it makes the
// job, or takes the whole request and never answers it, answers a success that names no job,
// something that is no HTTP answer, or an HTTP answer that holds no IPP message; or it answers
// every request at once with 60,000 distinct keywords, as a hostile scheduler floods them, or only
// those for a printer's attributes, listing its one printer (kFloodedPrinter) as a scheduler does;
// or it answers every request, once it has it whole, with an IPP message given (a hostile one), or
// with a success that it ends early: it announces 100 bytes more than it sends, and hangs up. It
// hangs up a connection after half a minute, so that an asker that would wait without end fails instead of
// holding the test; it tells whether the asker hung up first.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace qlt::test {

class StallingScheduler {
 public:
  enum class Stall {
    kTakesNothingAfterTheHead,
    kTakesSlowly,
    kNeverAnswers,
    kAnswersWithoutAJob,
    kAnswersNotHttp,
    kAnswersNotIpp,
    kFloodsItsAnswers,
    kAnswersAsGiven,
    kEndsItsAnswersEarly,
    kFloodsPrinterAttributes,
  };
  // The printer a scheduler that floods only a printer's attributes lists.
  static constexpr const char* kFloodedPrinter = "Flooded";

  // `answer`: the IPP message of kAnswersAsGiven.
  explicit StallingScheduler(Stall stall, QByteArray answer = {});
  ~StallingScheduler();
  StallingScheduler(const StallingScheduler&) = delete;
  StallingScheduler& operator=(const StallingScheduler&) = delete;

  // Empty when it listens; else why not.
  const QString& failure() const { return failure_; }
  // Its socket's path, as a server is named to the CUPS client library.
  QString socket() const { return dir_.filePath(QStringLiteral("stalling.sock")); }

  // The bytes it took of the request after its head.
  qint64 bytesTaken() const { return taken_; }
  // Whether the asker hung up before the scheduler did.
  bool askerLeft() const { return askerLeft_; }
  // Whether it took a request whole, its end included.
  bool tookWholeRequest() const { return tookWhole_; }

 private:
  void serve();
  void stall(int connection);
  // Answers each request on `connection` once it has it whole; `bytes`: what came of it so far.
  void answerWholeRequests(int connection, QByteArray bytes);

  Stall stall_;
  QByteArray answer_;
  QTemporaryDir dir_;
  int listener_ = -1;
  QString failure_;
  std::atomic<bool> stopping_ = false;
  std::atomic<qint64> taken_ = 0;
  std::atomic<bool> askerLeft_ = false;
  std::atomic<bool> tookWhole_ = false;
  std::thread server_;
};

}  // namespace qlt::test
