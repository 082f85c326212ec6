// The print window's stop runs events while a connection waits (the wait hook): what those
// events ask of the print servers must neither break the wait nor go untold.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/cups_connection.h"
#include "tests/support/private_folders.h"
#include "tests/support/stalling_scheduler.h"

namespace qlt {
namespace {

using test::StallingScheduler;

// Sets the wait hook for its life.
class WaitHookScope {
 public:
  explicit WaitHookScope(PrintServerWaitHook hook) : previous_(SetPrintServerWaitHook(std::move(hook))) {}
  ~WaitHookScope() { SetPrintServerWaitHook(std::move(previous_)); }
  WaitHookScope(const WaitHookScope&) = delete;
  WaitHookScope& operator=(const WaitHookScope&) = delete;

 private:
  PrintServerWaitHook previous_;
};

// A port on this machine whose connections are never taken: its queue of new connections is
// full, so one more waits in the opening.
class FullListener {
 public:
  FullListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 0) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    // The queue takes one connection more than its length; these fill it.
    for (int n = 0; n < 2; ++n) {
      const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
      fillers_.push_back(filler);
    }
  }
  ~FullListener() {
    for (const int filler : fillers_) ::close(filler);
    if (listener_ >= 0) ::close(listener_);
  }
  FullListener(const FullListener&) = delete;
  FullListener& operator=(const FullListener&) = delete;

  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

// While the kept connection of a server is being opened, the events the wait runs ask for the
// connections of many other servers: the opening ends as it was given up, and its connection is
// the one the table keeps for the next asker.
TEST(CupsConnectionNesting, ConnectionsAskedForWhileOneOpensLeaveItsPlaceWhole) {
  test::PrivateFolders folders;
  FullListener listener;
  ASSERT_NE(listener.port(), 0);
  const int previousPort = ippPort();
  ippSetPort(listener.port());
  const QString server = QStringLiteral("127.0.0.1");
  int hooked = 0;
  std::vector<std::shared_ptr<CupsConnection>> others;
  {
    WaitHookScope hook([&] {
      if (++hooked == 1) {
        // Enough servers for the table to grow.
        for (int n = 0; n < 200; ++n) {
          others.push_back(CupsConnection::kept(QStringLiteral("/nonexistent/quillet-%1.sock").arg(n)));
        }
      }
      return false;
    });
    const std::shared_ptr<CupsConnection> opened = CupsConnection::kept(server);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->cancelled());
    EXPECT_GE(hooked, 1);
  }
  ippSetPort(previousPort);
  EXPECT_EQ(others.size(), 200u);
  for (const auto& other : others) EXPECT_EQ(other->http(), nullptr);
}

// An exchange asked of a connection from the events its own exchange runs is refused, and its
// failure says why; the exchange under way is told its own end.
TEST(CupsConnectionNesting, AnExchangeAskedDuringAnotherOnTheSameConnectionIsToldWhyItFailed) {
  test::PrivateFolders folders;
  StallingScheduler scheduler(StallingScheduler::Stall::kNeverAnswers);
  ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
  CupsConnection connection(scheduler.socket());
  ASSERT_NE(connection.http(), nullptr);
  bool nestedRan = true;
  QString nestedFailure;
  int hooked = 0;
  {
    WaitHookScope hook([&] {
      if (++hooked == 1) {
        nestedRan = connection.exchange([] {});
        nestedFailure = connection.failure(QStringLiteral("for the printers"));
      }
      return false;
    });
    EXPECT_FALSE(connection.exchange([&connection] {
      ippDelete(cupsDoRequest(connection.http(), ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/"));
    }));
  }
  EXPECT_FALSE(nestedRan);
  EXPECT_TRUE(nestedFailure.contains(QStringLiteral("something else"))) << nestedFailure.toStdString();
  EXPECT_TRUE(connection.failure(QStringLiteral("for the printers")).contains(QStringLiteral("given up")))
      << connection.failure(QStringLiteral("for the printers")).toStdString();
}

}  // namespace
}  // namespace qlt
