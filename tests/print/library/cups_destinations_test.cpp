// Every kind of CUPS destination prints, on private schedulers (tests/support/private_cupsd.h)
// with the sample Zebra ZPL driver printing to files: a class of two queues and a raw queue
// forwarding over IPP to a second scheduler each get every label, whose Code 128 decodes from
// the printer's language. A scheduler that stops answering mid-job (frozen with SIGSTOP) fails
// the run after the print-server timeout, naming the scheduler, and one that stops running is
// told as such; either way the serial numbers stay where they were before the run.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>

#include "core/page_info.h"
#include "core/parts_list.h"
#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/zpl_graphics.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QString kData = u"Q55"_s;

// The document becomes one label of 2 x 1 inches on its own page of the user size, on `queue`: a
// Code 128 of bars `narrow` dots wide and the serial number text, and no other part.
void TwoByOneLabel(Document& doc, const QString& queue, double narrow = 3) {
  ClearAllParts(doc);
  test::PrintOnQueue(doc, queue, u"Labels"_s, kUserPaperNumber, 1, 1, 2880, 1440);
  test::AppendPart(doc, test::Code128Part(u"BARS"_s, 0, 144, 500, kData, narrow));
  test::AppendPart(doc, test::SerialNumberText(1));
}

// Whether a scheduler takes connections on the local socket `path`.
bool Listening(const QString& path) {
  const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (probe < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
  const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(probe);
  return connected;
}

class CupsDestinationsTest : public test::RenderTest {};

TEST_F(CupsDestinationsTest, AClassAndAQueueForwardingToAnotherSchedulerGetEveryLabel) {
  const int port = test::FreeLoopbackPort();
  ASSERT_GT(port, 0);
  test::PrivateCupsd remote(port);
  QUILLET_REQUIRE_TOOL(remote.failure());
  const QString remoteOutput = remote.folder() + u"/remote.zpl"_s;
  ASSERT_TRUE(remote.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file://"_s + remoteOutput))
      << remote.lastOutput().toStdString();

  test::PrivateCupsd local;
  QUILLET_REQUIRE_TOOL(local.failure());
  QStringList memberOutputs;
  for (const QString& member : {u"ZA"_s, u"ZB"_s}) {
    memberOutputs << local.folder() + u"/"_s + member + u".zpl"_s;
    ASSERT_TRUE(local.addSampleQueue(member, u"zebra.ppd"_s, u"file://"_s + memberOutputs.back()))
        << local.lastOutput().toStdString();
    ASSERT_TRUE(local.run(u"lpadmin"_s, {u"-p"_s, member, u"-c"_s, u"LABELS"_s})) << local.lastOutput().toStdString();
  }
  ASSERT_TRUE(local.run(u"cupsenable"_s, {u"LABELS"_s})) << local.lastOutput().toStdString();
  ASSERT_TRUE(local.run(u"cupsaccept"_s, {u"LABELS"_s})) << local.lastOutput().toStdString();
  ASSERT_TRUE(local.run(u"lpadmin"_s, {u"-p"_s, u"FORWARD"_s, u"-E"_s, u"-v"_s,
                                       QStringLiteral("ipp://127.0.0.1:%1/printers/ZPL").arg(port)}))
      << local.lastOutput().toStdString();
  local.becomeDefaultServer();
  CupsPrintSystem cups(local.socket());
  test::PrintSystemScope scope(&cups);

  // The class prints at its members' 203 dpi, the forwarding queue at the 203 dpi its far printer
  // answers, so that bars of 3 dots there are 3 of its dots (destination_resolution_test.cpp holds
  // thinner symbols on either).
  struct Destination {
    QString queue;
    QStringList outputs;
    double narrow;
  };
  for (const Destination& destination :
       {Destination{u"LABELS"_s, memberOutputs, 4}, Destination{u"FORWARD"_s, {remoteOutput}, 3}}) {
    SCOPED_TRACE(destination.queue.toStdString());
    TwoByOneLabel(doc_, destination.queue, destination.narrow);
    test::ScriptedRun window;
    window.count = u"3"_s;
    EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
    ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
    const std::vector<QImage> graphics = test::WaitForZplGraphics(destination.outputs, 3);
    ASSERT_EQ(graphics.size(), 3u);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      const QString shot = QStringLiteral("destination-%1-%2.png").arg(destination.queue).arg(i + 1);
      graphics[i].save(shot);
      const std::optional<test::DecodedSymbol> read = test::ReadWithZxing(graphics[i], u"Code128"_s);
      ASSERT_TRUE(read.has_value()) << shot.toStdString();
      EXPECT_EQ(read->text, kData);
    }
  }
}

// A private scheduler with a stopped ZPL queue, the print-server timeout shortened to two
// seconds, and the 2 x 1 inch label on the queue.
class FailingSchedulerTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    QUILLET_REQUIRE_TOOL(server_->failure());
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Timeout"_s, u"2"_s));
    ASSERT_TRUE(server_->addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s))
        << server_->lastOutput().toStdString();
    ASSERT_TRUE(server_->run(u"cupsdisable"_s, {u"ZPL"_s})) << server_->lastOutput().toStdString();
    server_->becomeDefaultServer();
    TwoByOneLabel(doc_, u"ZPL"_s);
  }

  std::unique_ptr<test::PrivateCupsd> server_ = std::make_unique<test::PrivateCupsd>();
};

// Kills the scheduler of `socket` (process `pid`) and waits until its socket takes no more
// connections.
void KillScheduler(pid_t pid, const QString& socket) {
  ::kill(pid, SIGKILL);
  EXPECT_TRUE(test::WaitUntil([&socket] { return !Listening(socket); })) << "the scheduler still listens";
}

TEST_F(FailingSchedulerTest, AFrozenSchedulerFailsTheRunAfterTheTimeoutAndKeepsTheSerials) {
  CupsPrintSystem cups(server_->socket());
  test::PrintSystemScope scope(&cups);
  const QStringList before = test::PartsData(doc_);
  const auto pid = static_cast<pid_t>(server_->pid());
  test::ScriptedRun window;
  window.count = u"2"_s;
  window.onPage = [pid](int page) {
    if (page == 1) ::kill(pid, SIGSTOP);
  };
  test::RunOnInstalledPrinter(doc_, window);
  ::kill(pid, SIGCONT);
  ASSERT_EQ(window.failures.size(), 1);
  const QString& failure = window.failures.front();
  EXPECT_TRUE(failure.contains(server_->socket())) << failure.toStdString();
  EXPECT_TRUE(failure.contains(u"did not answer within 2 seconds"_s)) << failure.toStdString();
  EXPECT_EQ(test::PartsData(doc_), before) << "the serial numbers stay";
}

TEST_F(FailingSchedulerTest, AStoppedSchedulerIsToldAsSuchAndKeepsTheSerials) {
  const QString socket = server_->socket();
  CupsPrintSystem cups(socket);
  test::PrintSystemScope scope(&cups);
  const QStringList before = test::PartsData(doc_);
  test::ScriptedRun window;
  window.count = u"2"_s;
  window.onPage = [pid = static_cast<pid_t>(server_->pid()), socket](int page) {
    if (page == 1) KillScheduler(pid, socket);
  };
  test::RunOnInstalledPrinter(doc_, window);
  ASSERT_EQ(window.failures.size(), 1);
  const QString& failure = window.failures.front();
  EXPECT_TRUE(failure.contains(u"is not running"_s) && failure.contains(socket)) << failure.toStdString();
  EXPECT_EQ(test::PartsData(doc_), before) << "the serial numbers stay";
}

}  // namespace
}  // namespace qlt
