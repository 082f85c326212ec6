#include "tests/support/stalling_scheduler.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <chrono>
#include <optional>
#include <utility>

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

// An IPP answer of success (version 2.0, request 1) that lists the printer `name`.
QByteArray PrinterListAnswer(const QByteArray& name) {
  QByteArray ipp = SuccessAnswer(0);
  ipp.chop(1);
  ipp.append('\x04').append('\x42').append('\x00').append('\x0c').append("printer-name");
  ipp.append(static_cast<char>(name.size() >> 8)).append(static_cast<char>(name.size())).append(name);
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
    case StallingScheduler::Stall::kFloodsItsAnswers:
    case StallingScheduler::Stall::kFloodsPrinterAttributes: {
      FarAnswerScript flood;
      flood.floodKeywords = kFloodKeywords;
      return HttpIppAnswer(FarPrinterAnswerBytes(flood));
    }
    default:
      return {};
  }
}

// Tells the asker whose request's head asked it to send the rest (100 Continue).
void TellToGoOn(int connection) {
  static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
  ::send(connection, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
}

// The length of the body that the head of a request tells; 0 when it tells none.
qsizetype ContentLength(const QByteArray& head) {
  for (const QByteArray& line : head.split('\n')) {
    if (line.toLower().startsWith("content-length:")) return line.mid(15).trimmed().toLongLong();
  }
  return 0;
}

// The length of the request at the start of `bytes` when it is all there: its head, and its body
// of the length it announces or up to its last chunk.
std::optional<qsizetype> WholeRequestLength(const QByteArray& bytes) {
  const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
  if (headEnd < 0) return std::nullopt;
  const QByteArray head = bytes.left(headEnd).toLower();
  const qsizetype bodyAt = headEnd + 4;
  if (head.contains("transfer-encoding: chunked")) {
    const qsizetype last = bytes.indexOf("\r\n0\r\n\r\n", bodyAt - 2);
    if (last < 0) return std::nullopt;
    return last + 7;
  }
  const qsizetype length = ContentLength(head);
  if (bytes.size() < bodyAt + length) return std::nullopt;
  return bodyAt + length;
}

// What a scheduler that floods only a printer's attributes answers the IPP request `body` with.
QByteArray AnswerOfRequest(const QByteArray& body) {
  constexpr int kGetPrinterAttributes = 0x000B;
  constexpr int kCupsGetPrinters = 0x4002;
  if (body.size() < 4) return HttpIppAnswer(SuccessAnswer(0));
  const int operation = (static_cast<unsigned char>(body[2]) << 8) | static_cast<unsigned char>(body[3]);
  if (operation == kGetPrinterAttributes) return AnswerOf(StallingScheduler::Stall::kFloodsPrinterAttributes);
  if (operation == kCupsGetPrinters) return HttpIppAnswer(PrinterListAnswer(StallingScheduler::kFloodedPrinter));
  return HttpIppAnswer(SuccessAnswer(0));
}

}  // namespace

StallingScheduler::StallingScheduler(Stall stall, QByteArray answer) : stall_(stall), answer_(std::move(answer)) {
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
  if (head.toLower().contains("expect: 100-continue")) TellToGoOn(connection);
  if (stall_ == Stall::kAnswersAsGiven || stall_ == Stall::kEndsItsAnswersEarly) {
    answerWholeRequests(connection, head);
    return;
  }
  QByteArray tail = head.right(7);
  bool answered = false;
  if (stall_ == Stall::kFloodsPrinterAttributes) {
    // Each whole request (its head and the body its length tells) is answered by its operation.
    QByteArray bytes = head;
    bool continued = true;  // the first head was told to go on above
    while (asking()) {
      for (qsizetype end = bytes.indexOf("\r\n\r\n"); end >= 0; end = bytes.indexOf("\r\n\r\n")) {
        const qsizetype length = ContentLength(bytes.left(end));
        if (bytes.size() < end + 4 + length) {
          if (!continued && bytes.left(end).toLower().contains("expect: 100-continue")) TellToGoOn(connection);
          continued = true;
          break;
        }
        const QByteArray answer = AnswerOfRequest(bytes.mid(end + 4, length));
        ::send(connection, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
        bytes.remove(0, end + 4 + length);
        continued = false;
      }
      if (!take(bytes)) {
        askerLeft_ = true;
        return;
      }
    }
    return;
  }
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

void StallingScheduler::answerWholeRequests(int connection, QByteArray bytes) {
  QElapsedTimer since;
  since.start();
  const QByteArray success = SuccessAnswer(0);
  const QByteArray answer = stall_ == Stall::kEndsItsAnswersEarly ? HttpIppAnswer(success, success.size() + 100)
                                                                  : HttpIppAnswer(answer_);
  bool continued = true;  // the first request's head was answered so
  while (!stopping_ && since.elapsed() < kHangUpMilliseconds) {
    if (!continued && bytes.toLower().contains("expect: 100-continue")) {
      TellToGoOn(connection);
      continued = true;
    }
    if (const std::optional<qsizetype> whole = WholeRequestLength(bytes)) {
      if (bytes.startsWith("POST")) tookWhole_ = true;
      ::send(connection, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL);
      if (stall_ == Stall::kEndsItsAnswersEarly) return;
      bytes.remove(0, *whole);
      continued = false;
      continue;
    }
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    char chunk[65536];
    const ssize_t read = ::recv(connection, chunk, sizeof chunk, 0);
    if (read <= 0) {
      askerLeft_ = true;
      return;
    }
    taken_ += read;
    bytes.append(chunk, read);
  }
}

}  // namespace qlt::test
