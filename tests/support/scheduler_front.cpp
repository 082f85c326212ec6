#include "tests/support/scheduler_front.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "tests/support/far_printer_answers.h"
#include "tests/support/local_sockets.h"

namespace qlt::test {

namespace {

constexpr int kPollMilliseconds = 20;
// A connection is given up after a minute, so that a test never waits on it for ever.
constexpr qint64 kHangUpMilliseconds = 60000;
constexpr qsizetype kPiece = 65536;
// A paced asker's bytes are taken a tenth of a second's worth at a time.
constexpr qint64 kPaceMilliseconds = 100;
constexpr int kPrintJob = 0x0002;
constexpr int kGetPrinterAttributes = 0x000B;

bool SendAll(int fd, QByteArray& bytes) {
  while (!bytes.isEmpty()) {
    const ssize_t sent = ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove(0, sent);
  }
  return true;
}

// The IPP operation of a request whose beginning is `head` (its HTTP head and what follows);
// nothing until enough of it came.
std::optional<int> Operation(const QByteArray& head) {
  const qsizetype end = head.indexOf("\r\n\r\n");
  if (end < 0) return std::nullopt;
  qsizetype at = end + 4;
  if (head.left(end).toLower().contains("transfer-encoding: chunked")) {
    const qsizetype line = head.indexOf("\r\n", at);
    if (line < 0) return std::nullopt;
    at = line + 2;
  }
  if (head.size() < at + 4) return std::nullopt;
  return (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
}

}  // namespace

SchedulerFront::SchedulerFront(QString scheduler) : scheduler_(std::move(scheduler)) {
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no folder for the front's socket");
    return;
  }
  listener_ = ListenOnLocalSocket(socket(), 16, failure_);
  if (listener_ >= 0) server_ = std::thread([this] { serve(); });
}

SchedulerFront::~SchedulerFront() {
  stopping_ = true;
  if (server_.joinable()) server_.join();
  for (std::thread& connection : connections_) connection.join();
  if (listener_ >= 0) ::close(listener_);
}

void SchedulerFront::serveDriverFile(QByteArray ppd) {
  const std::lock_guard lock(answersMutex_);
  driverFile_ = std::move(ppd);
}

void SchedulerFront::floodPrinterAttributes() {
  FarAnswerScript flood;
  flood.floodKeywords = kFloodKeywords;
  const std::lock_guard lock(answersMutex_);
  flood_ = HttpIppAnswer(FarPrinterAnswerBytes(flood));
}

std::optional<QByteArray> SchedulerFront::ownAnswer(QByteArray& received, OwnAnswers& own) {
  // The client library asks again only once answered: what does not begin a request belongs to
  // the one before.
  const bool begins = received.startsWith("POST ") || received.startsWith("GET ");
  if (own.answering && !begins) return QByteArray();
  own.answering = false;
  received.prepend(own.held);
  own.held.clear();
  const std::lock_guard lock(answersMutex_);
  const qsizetype line = received.indexOf("\r\n");
  // A request for a driver file has no body: its head comes whole.
  if (!driverFile_.isEmpty() && received.startsWith("GET /printers/") && line >= 0 &&
      received.left(line).endsWith(".ppd HTTP/1.1") && received.endsWith("\r\n\r\n")) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(driverFile_.size()) +
           "\r\n\r\n" + driverFile_;
  }
  if (!flood_.isEmpty() && received.startsWith("POST ")) {
    const std::optional<int> operation = Operation(received);
    if (!operation) {
      // Held until its operation is known: it goes on to the scheduler or is answered here.
      own.held = received;
      return QByteArray();
    }
    if (*operation == kGetPrinterAttributes) {
      own.answering = true;
      return flood_;
    }
  }
  return std::nullopt;
}

void SchedulerFront::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    const int asker = ::accept(listener_, nullptr, nullptr);
    if (asker < 0) continue;
    const std::lock_guard lock(mutex_);
    connections_.emplace_back([this, asker] {
      carry(asker);
      ::close(asker);
    });
  }
}

void SchedulerFront::replaceJobAnswers(QByteArray ipp) {
  const std::lock_guard lock(mutex_);
  replacement_ = std::move(ipp);
}

void SchedulerFront::carry(int asker) {
  const int scheduler = ConnectToLocalSocket(scheduler_);
  if (scheduler < 0) return;
  QElapsedTimer since;
  since.start();
  QByteArray head;                  // the request's beginning, until its operation is known
  std::optional<int> operation;
  bool job = false;                 // the request is a job's
  int hold = 0;                     // how long this connection's answer is held back
  QByteArray replacement;           // the IPP message this connection's answer is replaced by
  QByteArray interim;               // what came of the scheduler's answer before it is replaced
  QByteArray toScheduler;
  QByteArray toAsker;
  std::optional<qint64> answerCame;  // when the held answer began to come
  OwnAnswers own;
  bool askerDone = false;
  bool schedulerDone = false;
  qint64 lastTake = 0;
  while (!stopping_ && since.elapsed() < kHangUpMilliseconds && !(askerDone && schedulerDone && toAsker.isEmpty())) {
    pollfd ready[2] = {{asker, askerDone ? short{0} : short{POLLIN}, 0},
                       {scheduler, schedulerDone ? short{0} : short{POLLIN}, 0}};
    ::poll(ready, 2, kPollMilliseconds);
    if (!askerDone && (ready[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      // At a pace: so many bytes for the time since the last take, a tenth of a second at least.
      const int pace = pace_;
      qsizetype wanted = kPiece;
      if (pace > 0) {
        const qint64 waited = since.elapsed() - lastTake;
        if (waited < kPaceMilliseconds) {
          std::this_thread::sleep_for(std::chrono::milliseconds(kPaceMilliseconds - waited));
          continue;
        }
        wanted = std::min<qsizetype>(kPiece, pace * waited / 1000);
      }
      if (wanted > 0) {
        char chunk[kPiece];
        const ssize_t read = ::recv(asker, chunk, static_cast<size_t>(wanted), 0);
        lastTake = since.elapsed();
        if (read <= 0) {
          askerDone = true;
          SendAll(scheduler, toScheduler);
          ::shutdown(scheduler, SHUT_WR);
        } else if (QByteArray received(chunk, read); std::optional<QByteArray> answer = ownAnswer(received, own)) {
          taken_ += read;
          toAsker.append(*answer);
          if (!answerCame && !answer->isEmpty()) answerCame = since.elapsed();
        } else {
          taken_ += read;
          toScheduler.append(received);
          if (!operation) {
            head.append(received);
            operation = Operation(head);
            if (operation && *operation == kPrintJob) {
              ++jobs_;
              ++jobsOpen_;
              job = true;
              hold = hold_;
              const std::lock_guard lock(mutex_);
              replacement = replacement_;
            }
          }
          if (!SendAll(scheduler, toScheduler)) askerDone = schedulerDone = true;
        }
      }
    }
    if (!schedulerDone && (ready[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char chunk[kPiece];
      const ssize_t read = ::recv(scheduler, chunk, sizeof chunk, 0);
      if (read <= 0) {
        schedulerDone = true;
      } else if (!replacement.isEmpty()) {
        // Its go-ahead for the rest of the request goes on; once its own answer begins, the
        // scheduler has made the job: that answer is dropped, the replacement goes instead.
        interim.append(chunk, read);
        static constexpr char kGoAhead[] = "HTTP/1.1 100 Continue\r\n\r\n";
        while (interim.startsWith(kGoAhead)) {
          toAsker.append(kGoAhead);
          interim.remove(0, sizeof kGoAhead - 1);
        }
        if (interim.size() >= qsizetype{sizeof kGoAhead - 1} ||
            (!interim.isEmpty() && !QByteArray(kGoAhead).startsWith(interim))) {
          toAsker.append(HttpIppAnswer(replacement));
          schedulerDone = true;
        }
      } else {
        toAsker.append(chunk, read);
        if (!answerCame) answerCame = since.elapsed();
      }
    }
    if (!toAsker.isEmpty() && (hold == 0 || since.elapsed() >= *answerCame + hold)) {
      // An asker that has gone takes nothing more.
      if (!SendAll(asker, toAsker)) toAsker.clear();
    }
    if (schedulerDone && toAsker.isEmpty()) ::shutdown(asker, SHUT_WR);
  }
  ::close(scheduler);
  if (job) --jobsOpen_;
}

}  // namespace qlt::test
