// A document handed to the running program: the path reaches the program listening, which
// answers that it took it; with nothing listening the second start learns it and goes on. The
// socket replaces only a socket left at its name, and a process of another user is never
// taken for a peer.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <thread>

#include "platform/document_handoff.h"
#include "tests/support/file_bytes.h"
#include "tests/support/other_user.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

// Hands the path over from a thread of its own, as a second start would from its process, while
// this thread runs the server's event loop; whether the server took it.
bool HandOver(const QString& socket, const QString& path) {
  std::atomic<int> result{-1};
  std::thread client([&] { result = HandDocumentOver(socket, path) ? 1 : 0; });
  test::WaitUntil([&] { return result != -1; });
  client.join();
  return result == 1;
}

TEST(DocumentHandoffTest, APathHandedOverReachesTheProgramThatListens) {
  QTemporaryDir folder;
  const QString socket = folder.filePath(QStringLiteral("Quillet.documents"));
  EXPECT_FALSE(HandDocumentOver(socket, QStringLiteral("/labels/a.qlt"))) << "nothing listens yet";

  QStringList taken;
  {
    DocumentHandoffServer server(socket, [&taken](const QString& path) { taken << path; });
    ASSERT_TRUE(server.listening());
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0600u) << "the socket is the user's alone";
    const QString cases[] = {QStringLiteral("/labels/a.qlt"), QStringLiteral("/labels/with blanks/ラベル.qlt")};
    for (const QString& path : cases) EXPECT_TRUE(HandOver(socket, path)) << path.toStdString();
    EXPECT_EQ(taken, QStringList(std::begin(cases), std::end(cases)));
  }
  EXPECT_FALSE(QFile::exists(socket)) << "the socket goes with the program";
  EXPECT_FALSE(HandDocumentOver(socket, QStringLiteral("/labels/a.qlt")));
}

// A socket left by a program that ended is replaced; a file of any other kind at the name is
// left as it is, and nothing listens.
TEST(DocumentHandoffTest, OnlyASocketLeftBehindIsReplaced) {
  QTemporaryDir folder;
  const QString socket = folder.filePath(QStringLiteral("Quillet.documents"));
  // What an ended program leaves: the socket file without a listener.
  const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(socket);
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(left);
  QStringList taken;
  {
    DocumentHandoffServer server(socket, [&taken](const QString& path) { taken << path; });
    EXPECT_TRUE(server.listening());
    EXPECT_TRUE(HandOver(socket, QStringLiteral("/x.qlt")));
  }
  EXPECT_EQ(taken, QStringList{QStringLiteral("/x.qlt")});

  test::WriteBytes(socket, "a file of the user's");
  DocumentHandoffServer refused(socket, [&taken](const QString& path) { taken << path; });
  EXPECT_FALSE(refused.listening());
  EXPECT_EQ(test::FileBytes(socket), QByteArray("a file of the user's"));
}

// The peer's user as the kernel tells it: a connection from this process is this user's, one
// from a process of another user is not.
TEST(DocumentHandoffTest, APeerOfAnotherUserIsNotThisUser) {
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  test::PassableFolder folder;
  const QString socket = folder.filePath(QStringLiteral("open.socket"));
  const QByteArray name = QFile::encodeName(socket);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::chmod(name.constData(), 0666), 0);
  ASSERT_EQ(::listen(listener, 2), 0);
  const auto accepted = [listener] {
    pollfd ready{listener, POLLIN, 0};
    return ::poll(&ready, 1, 60000) == 1 ? ::accept(listener, nullptr, nullptr) : -1;
  };

  const int own = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_EQ(::connect(own, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const int ownPeer = accepted();
  ASSERT_GE(ownPeer, 0);
  EXPECT_TRUE(PeerIsThisUser(ownPeer));
  EXPECT_TRUE(PeerIsThisUser(own));

  test::OtherUser other;
  other.start(QStringLiteral("exec /usr/bin/python3 -c \"import socket, time; s = socket.socket(socket.AF_UNIX); "
                             "s.connect('%1'); time.sleep(60)\"")
                  .arg(socket));
  const int otherPeer = accepted();
  ASSERT_GE(otherPeer, 0) << "the other user never connected";
  EXPECT_FALSE(PeerIsThisUser(otherPeer));
  other.stop();
  for (const int descriptor : {own, ownPeer, otherPeer, listener}) ::close(descriptor);
}

}  // namespace
}  // namespace qlt
