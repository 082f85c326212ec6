/*
 * Passes a file path from one process to another of the same user over a local stream socket in
 * the private runtime folder. The server listens through a socket notifier and accepts every
 * pending peer. It gathers each peer's bytes in peers_, keyed by descriptor, until the
 * length-prefixed path is whole, then answers one byte, closes the peer and hands the path to
 * take_. The client connects, checks that the server is the same user, sends the message and waits
 * for the answer, all within one timeout. dropPeer is the one place that closes a peer.
 */
#include "platform/document_handoff.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "platform/runtime_folder.h"

namespace qlt {

namespace {

// A path is sent as its length (4 bytes, least significant first) and its bytes; the server
// answers one byte when it took it.
constexpr int kLengthBytes = 4;
// A length above this is refused on both sides: the client sends nothing, and the server drops the
// peer unanswered.
constexpr quint32 kLongestPath = 64 * 1024;
constexpr char kTaken = 'Y';

// The socket address of `path`; false when the path does not fit one.
bool AddressOf(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // One byte of sun_path is left for the terminating zero, which the memset already put there; an
  // empty path is refused.
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

// Waits until the descriptor is ready for `events` within what is left of the time.
bool Ready(int descriptor, short events, const QElapsedTimer& waited, int timeoutMs) {
  for (;;) {
    // The timeout counts from the start of the whole handoff, not of each wait: with 2000 ms and
    // 1500 ms gone, poll waits 500 ms at most.
    const qint64 left = timeoutMs - waited.elapsed();
    if (left <= 0) return false;
    pollfd watched{descriptor, events, 0};
    const int result = ::poll(&watched, 1, static_cast<int>(left));
    if (result > 0) return true;
    // An interrupted poll waits again for the rest of the time; an expired wait or any other error
    // fails.
    if (result == 0 || errno != EINTR) return false;
  }
}

bool SendAll(int descriptor, const QByteArray& bytes, const QElapsedTimer& waited, int timeoutMs) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    if (!Ready(descriptor, POLLOUT, waited, timeoutMs)) return false;
    const ssize_t written = ::send(descriptor, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent),
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
    // A full socket buffer can still refuse a non-blocking send after POLLOUT, so the loop polls
    // again.
    if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (written <= 0) return false;
    sent += written;
  }
  return true;
}

}  // namespace

struct DocumentHandoffServer::Peer {
  std::unique_ptr<QSocketNotifier> readable;
  QByteArray received;
};

QString HandoffSocketPath(const QString& program) {
  const QString folder = PrivateRuntimeFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + program + QStringLiteral(".documents");
}

DocumentHandoffServer::DocumentHandoffServer(const QString& socketPath, std::function<void(const QString&)> take)
    : path_(socketPath), take_(std::move(take)) {
  sockaddr_un address{};
  // A path that does not fit a socket address leaves the server not listening.
  if (!AddressOf(path_, address)) return;
  const QByteArray name = QFile::encodeName(path_);
  // Only a socket is replaced: whatever else has the name is left alone, and nothing listens.
  struct stat existing {};
  // lstat does not follow a symbolic link, so a link with this name is left in place.
  if (::lstat(name.constData(), &existing) == 0) {
    if (!S_ISSOCK(existing.st_mode) || ::unlink(name.constData()) != 0) return;
  }
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (descriptor < 0) return;
  // The folder is the user's alone already; the socket is too.
  const mode_t before = ::umask(0177);
  const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::umask(before);
  if (!bound || ::listen(descriptor, 8) != 0) {
    ::close(descriptor);
    return;
  }
  listener_ = descriptor;
  listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  connect(listening_.get(), &QSocketNotifier::activated, this, [this] { acceptPeer(); });
}

DocumentHandoffServer::~DocumentHandoffServer() {
  while (!peers_.empty()) dropPeer(peers_.begin()->first);
  if (listener_ < 0) return;
  listening_.reset();
  ::close(listener_);
  ::unlink(QFile::encodeName(path_).constData());
}

void DocumentHandoffServer::acceptPeer() {
  for (;;) {
    // The loop accepts without blocking until no connection is left pending, since one
    // notification may stand for several.
    const int descriptor = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (descriptor < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // A peer of another user is closed before anything is read from it.
    if (!PeerIsThisUser(descriptor)) {
      ::close(descriptor);
      continue;
    }
    auto peer = std::make_unique<Peer>();
    peer->readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(peer->readable.get(), &QSocketNotifier::activated, this, [this, descriptor] { readPeer(descriptor); });
    peers_[descriptor] = std::move(peer);
  }
}

void DocumentHandoffServer::readPeer(int descriptor) {
  Peer& peer = *peers_.at(descriptor);
  char buffer[4096];
  const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) {
    dropPeer(descriptor);
    return;
  }
  peer.received.append(buffer, count);
  if (peer.received.size() < kLengthBytes) return;
  quint32 length = 0;
  // The length is least significant first: the bytes 05 00 00 00 give 5.
  for (int i = kLengthBytes - 1; i >= 0; --i) length = (length << 8) | static_cast<uchar>(peer.received[i]);
  // A peer that sends more bytes than it announced, or announces none or too many, is dropped
  // without an answer.
  if (length == 0 || length > kLongestPath || peer.received.size() > kLengthBytes + static_cast<qsizetype>(length)) {
    dropPeer(descriptor);
    return;
  }
  if (peer.received.size() < kLengthBytes + static_cast<qsizetype>(length)) return;
  // The buffer now holds exactly 4 + length bytes, so the rest of it is the whole path.
  const QString path = QFile::decodeName(peer.received.mid(kLengthBytes));
  ::send(descriptor, &kTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  // The peer is dropped before take_ runs, so `peer` is not used after take_ returns.
  dropPeer(descriptor);
  if (take_) take_(path);
}

void DocumentHandoffServer::dropPeer(int descriptor) {
  const auto found = peers_.find(descriptor);
  if (found == peers_.end()) return;
  found->second->readable.reset();
  peers_.erase(found);
  ::close(descriptor);
}

bool HandDocumentOver(const QString& socketPath, const QString& path, int timeoutMs) {
  sockaddr_un address{};
  const QByteArray name = QFile::encodeName(path);
  // A path longer than the server would take is refused before anything is sent.
  if (!AddressOf(socketPath, address) || name.isEmpty() || static_cast<quint32>(name.size()) > kLongestPath) {
    return false;
  }
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return false;
  QElapsedTimer waited;
  waited.start();
  bool taken = false;
  if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      PeerIsThisUser(descriptor)) {
    QByteArray message(kLengthBytes, '\0');
    // A length of 300 (0x12C) is sent as 2C 01 00 00.
    for (int i = 0; i < kLengthBytes; ++i) message[i] = static_cast<char>((name.size() >> (8 * i)) & 0xFF);
    message += name;
    char answer = 0;
    // The handoff succeeds only when the whole message is sent and the answer 'Y' arrives, all
    // within the timeout.
    taken = SendAll(descriptor, message, waited, timeoutMs) && Ready(descriptor, POLLIN, waited, timeoutMs) &&
            ::recv(descriptor, &answer, 1, MSG_DONTWAIT) == 1 && answer == kTaken;
  }
  ::close(descriptor);
  return taken;
}

bool PeerIsThisUser(int descriptor) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // SO_PEERCRED gives the credentials of the process at the other end; an answer of another size
  // counts as a failure.
  if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) {
    return false;
  }
  return credentials.uid == ::geteuid();
}

}  // namespace qlt
