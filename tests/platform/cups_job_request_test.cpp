// A job's request handed to the scheduler while its document is made, against a scheduler that
// stops in the middle (tests/support/stalling_scheduler.h): a piece of the document the
// scheduler does not take, or an answer it never gives, is bounded by the print-server timeout
// and given up by the wait hook, asked at every poll. Either fails the request, naming the
// server and what it was asked, and the request is broken off at the scheduler, which makes no
// job of a request it did not receive whole.

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <utility>

#include "platform/cups_connection.h"
#include "platform/cups_job_request.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"
#include "tests/support/stalling_scheduler.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

using test::StallingScheduler;

// A wait hook, for the life of the object, that counts the polls it is asked at and gives the
// wait up at the poll numbered `stopAt`.
class StopAtPoll {
 public:
  explicit StopAtPoll(int stopAt)
      : previous_(SetPrintServerWaitHook([this, stopAt] { return ++polls_ < stopAt; })) {}
  ~StopAtPoll() { SetPrintServerWaitHook(std::move(previous_)); }
  StopAtPoll(const StopAtPoll&) = delete;
  StopAtPoll& operator=(const StopAtPoll&) = delete;

  int polls() const { return polls_; }

 private:
  int polls_ = 0;
  PrintServerWaitHook previous_;
};

class CupsJobRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { RunResetsWithGlobals(); }
  void TearDown() override { RunResetsWithGlobals(); }

  test::PrivateFolders folders_;
};

TEST_F(CupsJobRequestTest, ASchedulerThatStopsMidRequestFailsItAtTheTimeoutOrTheStop) {
  struct Row {
    int number;
    StallingScheduler::Stall stall;
    const char* timeoutSeconds;
    int stopAtPoll;  // 0: the wait hook never gives up
    const char* words;
  };
  const Row rows[] = {
      {1, StallingScheduler::Stall::kTakesNothingAfterTheHead, "1", 0, "did not answer within 1 seconds"},
      {2, StallingScheduler::Stall::kNeverAnswers, "1", 0, "did not answer within 1 seconds"},
      {3, StallingScheduler::Stall::kTakesNothingAfterTheHead, "60", 3, "was given up"},
      {4, StallingScheduler::Stall::kNeverAnswers, "60", 3, "was given up"},
  };
  // Far more than a socket holds unread, in writes of several pieces each.
  constexpr qint64 kDocumentBytes = 4 * 1024 * 1024;
  const QByteArray write(4 * GatheringDevice::kChunkBytes, 'x');
  const QString asked = QStringLiteral("to print on \"STALLED\"");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"),
                                     QString::fromLatin1(row.timeoutSeconds)));
    const bool takesNothing = row.stall == StallingScheduler::Stall::kTakesNothingAfterTheHead;
    StallingScheduler scheduler(row.stall);
    ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
    CupsJobRequest request(scheduler.socket());
    ASSERT_TRUE(request.begin("ipp://localhost/printers/STALLED", "stalled", "application/octet-stream", 0, nullptr,
                              asked))
        << request.errorString().toStdString();

    // The stop from the first wait on the stall: the document's for a scheduler that takes
    // nothing, the answer's for one that takes it all.
    std::optional<StopAtPoll> stop;
    if (row.stopAtPoll > 0 && takesNothing) stop.emplace(row.stopAtPoll);
    qint64 written = 0;
    while (written < kDocumentBytes && request.write(write) == write.size()) written += write.size();
    EXPECT_EQ(written == kDocumentBytes, !takesNothing) << "written " << written << ", taken " << scheduler.bytesTaken();
    if (row.stopAtPoll > 0 && !takesNothing) stop.emplace(row.stopAtPoll);
    const int job = request.failed() ? 0 : request.finish();

    EXPECT_EQ(job, 0);
    EXPECT_TRUE(request.failed());
    const QString why = request.errorString();
    EXPECT_TRUE(why.contains(QLatin1String(row.words)) && why.contains(scheduler.socket()) && why.contains(asked))
        << why.toStdString();
    if (stop) {
      EXPECT_EQ(stop->polls(), row.stopAtPoll) << "asked at every poll until it gave up";
    }
    EXPECT_TRUE(test::WaitUntil([&scheduler] { return scheduler.askerLeft(); })) << "the request broken off";
  }
}

}  // namespace
}  // namespace qlt
