#include "tests/support/stalling_scheduler.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <chrono>

#include "tests/support/far_printer_answers.h"
#include "tests/support/local_sockets.h"

namespace qlt::test {

namespace {

constexpr int kPollMilliseconds = 50;
constexpr qint64 kHangUpMilliseconds = 30000;
// A slow scheduler's pace: 4 KiB a tenth of a second.
constexpr qsizetype kSlowPiece = 4096;
constexpr int kSlowPieceMilliseconds = 100;

// An IPP answer of success (version 2.0, request 1) with its operation attributes and, when
// `job` is above 0, that job's id.
QByteArray SuccessAnswer(int job) {
  QByteArray ipp = QByteArrayLiteral("\x02\x00\x00\x00\x00\x00\x00\x01\x01");
  const auto attribute = [&ipp](char tag, const QByteArray& name, const QByteArray& value) {
    ipp.append(tag).append(static_cast<char>(name.size() >> 8)).append(static_cast<char>(name.size())).append(name);
    ipp.append(static_cast<char>(value.size() >> 8)).append(static_cast<char>(value.size())).append(value);
  };
  attribute(0x47, "attributes-charset", "utf-8");
  attribute(0x48, "attributes-natural-language", "en");
  if (job > 0) {
    ipp.append('\x02');
    attribute(0x21, "job-id", QByteArray("\x00\x00\x00", 3).append(static_cast<char>(job)));
  }
  return ipp.append('\x03');
}

// What the scheduler answers a whole request with; empty: nothing.
QByteArray AnswerOf(StallingScheduler::Stall stall) {
  switch (stall) {
    case StallingScheduler::Stall::kTakesSlowly:
      return HttpIppAnswer(SuccessAnswer(1));
    case StallingScheduler::Stall::kAnswersWithoutAJob:
      return HttpIppAnswer(SuccessAnswer(0));
    case StallingScheduler::Stall::kAnswersNotHttp:
      return QByteArrayLiteral("220 mail.example.com ESMTP ready\r\n\r\n");
    case StallingScheduler::Stall::kAnswersNotIpp:
      return HttpIppAnswer(QByteArrayLiteral("<html><body>Not a printer</body></html>"));
    case StallingScheduler::Stall::kFloodsItsAnswers: {
      FarAnswerScript flood;
      flood.floodKeywords = kFloodKeywords;
      return HttpIppAnswer(FarPrinterAnswerBytes(flood));
    }
    default:
      return {};
  }
}

}  // namespace

StallingScheduler::StallingScheduler(Stall stall) : stall_(stall) {
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no folder for the scheduler's socket");
    return;
  }
  listener_ = ListenOnLocalSocket(socket(), 8, failure_);
  if (listener_ >= 0) server_ = std::thread([this] { serve(); });
}

StallingScheduler::~StallingScheduler() {
  stopping_ = true;
  if (server_.joinable()) server_.join();
  if (listener_ >= 0) ::close(listener_);
}

void StallingScheduler::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    stall(connection);
    ::close(connection);
  }
}

void StallingScheduler::stall(int connection) {
  QElapsedTimer since;
  since.start();
  // Whether the asker is still there, waiting at most a poll for what it sends; what it sent
  // is taken into `bytes`.
  const auto take = [&](QByteArray& bytes) {
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) return true;
    char chunk[65536];
    const bool slow = stall_ == Stall::kTakesSlowly;
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(kSlowPieceMilliseconds));
    const ssize_t read = ::recv(connection, chunk, slow ? kSlowPiece : sizeof chunk, 0);
    if (read <= 0) return false;
    bytes.append(chunk, read);
    return true;
  };
  const auto asking = [&] { return !stopping_ && since.elapsed() < kHangUpMilliseconds; };

  QByteArray head;
  while (!head.contains("\r\n\r\n")) {
    if (!asking()) return;
    if (!take(head)) {
      askerLeft_ = true;
      return;
    }
  }
  taken_ = head.size() - (head.indexOf("\r\n\r\n") + 4);
  if (head.toLower().contains("expect: 100-continue")) {
    static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
    ::send(connection, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
  }
  QByteArray tail = head.right(7);
  bool answered = false;
  if (stall_ == Stall::kFloodsItsAnswers) {
    // Each request is flooded as its head comes, whatever follows it.
    const QByteArray flood = AnswerOf(stall_);
    QByteArray bytes = head;
    while (asking()) {
      for (qsizetype at = bytes.indexOf(" HTTP/1.1\r\n"); at >= 0; at = bytes.indexOf(" HTTP/1.1\r\n", at + 1)) {
        ::send(connection, flood.constData(), static_cast<size_t>(flood.size()), MSG_NOSIGNAL);
      }
      bytes.clear();
      if (!take(bytes)) {
        askerLeft_ = true;
        return;
      }
    }
    return;
  }
  while (asking()) {
    if (stall_ == Stall::kTakesNothingAfterTheHead) {
      // Nothing is read: the asker's hanging up is all that is looked for.
      pollfd ready{connection, POLLRDHUP, 0};
      if (::poll(&ready, 1, kPollMilliseconds) > 0 && (ready.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
        askerLeft_ = true;
        return;
      }
      continue;
    }
    QByteArray bytes;
    if (!take(bytes)) {
      askerLeft_ = true;
      return;
    }
    taken_ += bytes.size();
    // A request of untold length ends with an empty chunk.
    tail = (tail + bytes).right(7);
    if (tail == "\r\n0\r\n\r\n") tookWhole_ = true;
    const QByteArray answer = AnswerOf(stall_);
    if (tail == "\r\n0\r\n\r\n" && !answer.isEmpty() && !answered) {
      ::send(connection, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
      answered = true;
    }
  }
}

}  // namespace qlt::test
