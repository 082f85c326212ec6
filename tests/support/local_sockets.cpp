#include "tests/support/local_sockets.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>

namespace qlt::test {

namespace {

// The address of the socket at `path`; false when the path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  return true;
}

}  // namespace

int ListenOnLocalSocket(const QString& path, int backlog, QString& failure) {
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    failure = QStringLiteral("no usable path for a socket: %1").arg(path);
    return -1;
  }
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, backlog) != 0) {
    failure = QStringLiteral("no socket to listen on: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (listener >= 0) ::close(listener);
    return -1;
  }
  return listener;
}

int ConnectToLocalSocket(const QString& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (connection < 0) return -1;
  if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(connection);
    return -1;
  }
  return connection;
}

}  // namespace qlt::test
