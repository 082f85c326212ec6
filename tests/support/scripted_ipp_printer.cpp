/*
 * Serves one scripted IPP answer over HTTP on a loopback TCP port, from a background thread. The
 * constructor renders the script once into body_, binds port 0 so the kernel picks a free port,
 * reads that port back and starts serve(). serve() accepts one connection at a time and hands it
 * to answer(). answer() reads each request, puts the request's id into a copy of body_, and sends
 * it whole or a byte at a time, keeping the counters in atomics that the test thread reads. The
 * destructor sets stopping_, which the loops test between polls and between sends, then joins the
 * thread.
 */
#include "tests/support/scripted_ipp_printer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArrayList>
#include <chrono>
#include <cstring>

namespace qlt::test {

namespace {

// A poll that times out only loops back to test the stop flag, so this bounds how long an idle
// thread takes to see a stop.
constexpr int kPollMilliseconds = 50;
// Where an IPP message holds its request id: after its version and its status or operation.
constexpr int kRequestIdAt = 4;

// Whether the peer of `connection` has hung up.
bool HungUp(int connection) {
  char byte = 0;
  // Peeks without blocking: only an orderly close gives 0, while waiting data or nothing yet (-1)
  // counts as still there.
  return ::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Reads what `connection` sends until `done` says it is complete or the peer is gone; false then.
template <typename Done>
bool ReadUntil(int connection, QByteArray& bytes, const std::atomic<bool>& stopping, Done done) {
  // `bytes` may already hold the start of a pipelined request, so `done` is asked before anything
  // is read.
  while (!done(bytes)) {
    pollfd ready{connection, POLLIN, 0};
    if (stopping) return false;
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    char chunk[65536];
    const ssize_t read = ::recv(connection, chunk, sizeof chunk, 0);
    // 0 is the peer closing and a negative value is an error; either ends the connection.
    if (read <= 0) return false;
    bytes.append(chunk, read);
  }
  return true;
}

}  // namespace

// `address` is value-initialised, so sin_port is 0 and bind takes any free port, which getsockname
// then writes back.
ScriptedIppPrinter::ScriptedIppPrinter(const FarAnswerScript& script, int dripMilliseconds)
    : body_(FarPrinterAnswerBytes(script)), drip_(dripMilliseconds) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (body_.isEmpty()) {
    failure_ = QStringLiteral("the scripted answer could not be written");
  } else if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
             ::listen(listener_, 8) != 0 ||
             ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The or-chain stops at the first call that fails, so errno is that call's.
    failure_ = QStringLiteral("no port of the loopback address to listen on: ") + QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  port_ = ntohs(address.sin_port);
  // Started last, once listener_ and port_ hold their final values.
  server_ = std::thread([this] { serve(); });
}

ScriptedIppPrinter::~ScriptedIppPrinter() {
  // Set before the join, which would otherwise wait forever on serve's loop.
  stopping_ = true;
  if (server_.joinable()) server_.join();
  if (listener_ >= 0) ::close(listener_);
}

QString ScriptedIppPrinter::uri() const { return QStringLiteral("ipp://127.0.0.1:%1/ipp/print").arg(port_); }

// A second asker waits in the listen backlog of 8 until the current connection is closed.
void ScriptedIppPrinter::serve() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void ScriptedIppPrinter::answer(int connection) {
  // Outlives each pass, so bytes after one request's end stay for the next.
  QByteArray request;
  // Requests of one connection, one after another, until the asker closes it.
  while (!stopping_) {
    const auto headEnd = [](const QByteArray& bytes) { return bytes.contains("\r\n\r\n"); };
    if (!ReadUntil(connection, request, stopping_, headEnd)) return;
    // For example, a head whose blank line starts at 96 gives a body at 100.
    const qsizetype bodyAt = request.indexOf("\r\n\r\n") + 4;
    qsizetype contentLength = 0;
    bool continueAsked = false;
    for (const QByteArray& line : request.left(bodyAt).split('\n')) {
      const QByteArray field = line.trimmed().toLower();
      // Fields are lowercased first, and mid(15) skips the 15 characters of "content-length:"; a
      // request without the field is taken to have no body.
      if (field.startsWith("content-length:")) contentLength = field.mid(15).trimmed().toLongLong();
      if (field.startsWith("expect:") && field.contains("100-continue")) continueAsked = true;
    }
    // Answered before the body is read, since an asker that waits for it sends nothing more.
    if (continueAsked) {
      static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
      ::send(connection, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
    }
    const auto bodyRead = [bodyAt, contentLength](const QByteArray& bytes) {
      return bytes.size() >= bodyAt + contentLength;
    };
    if (!ReadUntil(connection, request, stopping_, bodyRead)) return;
    const QByteArray ipp = request.mid(bodyAt, contentLength);
    request.remove(0, bodyAt + contentLength);

    QByteArray body = body_;
    // Request id bytes 4 to 7 are copied into the copy; a message under 8 bytes leaves the
    // script's id.
    if (ipp.size() >= kRequestIdAt + 4) body.replace(kRequestIdAt, 4, ipp.mid(kRequestIdAt, 4));
    const QByteArray whole = HttpIppAnswer(body);
    // Reset per answer, so the counters always describe the last one.
    answerBytes_ = whole.size();
    bytesSent_ = 0;
    leftEarly_ = false;
    if (drip_ <= 0) {
      for (qsizetype at = 0; at < whole.size() && !stopping_;) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // test program; a partial send continues from `at`.
        const ssize_t sent = ::send(connection, whole.constData() + at, static_cast<size_t>(whole.size() - at), MSG_NOSIGNAL);
        if (sent <= 0) {
          leftEarly_ = true;
          return;
        }
        at += sent;
        bytesSent_ = at;
      }
    } else {
      for (qsizetype at = 0; at < whole.size() && !stopping_; ++at) {
        // The peek sees an orderly close before the next byte goes out.
        if (HungUp(connection) || ::send(connection, whole.constData() + at, 1, MSG_NOSIGNAL) != 1) {
          leftEarly_ = true;
          return;
        }
        bytesSent_ = at + 1;
        // For example, 10 ms on a 300-byte answer takes about three seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(drip_));
      }
    }
    // Counted only when the whole answer went out.
    ++answered_;
  }
}

}  // namespace qlt::test
