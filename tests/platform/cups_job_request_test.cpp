// A job's request handed to the scheduler while its document is made, against a scheduler that
// stops in the middle or answers wrongly (tests/support/stalling_scheduler.h): a piece of the
// document the scheduler does not take, one it takes slowly, or an answer it never gives, is
// bounded by one print-server timeout for the whole request and given up by the wait hook, asked
// at every poll; an answer that names no job says what it was. Each fails the request, naming
// the server and what it was asked, and the request is broken off at the scheduler, which makes
// no job of a request it did not receive whole.

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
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

// What became of a request sent whole or in part to a scheduler that stalls as `stall`.
struct Sent {
  bool takenWhole = false;  // every write of the document was taken
  int job = 0;
  bool failed = false;
  bool handedOver = false;
  QString why;
  int polls = 0;  // the polls the stop was asked at
};

constexpr int kNoStop = 0;
const QString kAsked = QStringLiteral("to print on \"STALLED\"");
const QString kCannotBeKnown = QStringLiteral("whether it prints cannot be known");

constexpr qint64 kLargeDocument = 4 * 1024 * 1024;  // far more than a socket holds unread

// Sends `documentBytes` (4 MiB: in writes of several pieces each) to `scheduler`, with a stop that
// gives up the wait at the poll numbered `stopAtPoll` (kNoStop: none) from the first wait on the
// stall: the document's for a scheduler that does not take it whole, the answer's for one that
// does.
Sent SendDocument(const StallingScheduler& scheduler, bool takesDocument, int stopAtPoll,
                  qint64 documentBytes = kLargeDocument) {
  const QByteArray write(std::min<qint64>(documentBytes, 4 * GatheringDevice::kChunkBytes), 'x');
  Sent sent;
  CupsJobRequest request(scheduler.socket());
  if (!request.begin("ipp://localhost/printers/STALLED", "stalled", "application/octet-stream", 0, nullptr,
                     kAsked)) {
    sent.failed = true;
    sent.why = request.errorString();
    return sent;
  }
  std::optional<StopAtPoll> stop;
  if (stopAtPoll != kNoStop && !takesDocument) stop.emplace(stopAtPoll);
  qint64 written = 0;
  while (written < documentBytes && request.write(write) == write.size()) written += write.size();
  sent.takenWhole = written == documentBytes;
  if (stopAtPoll != kNoStop && takesDocument) stop.emplace(stopAtPoll);
  sent.job = request.failed() ? 0 : request.finish();
  sent.failed = request.failed();
  sent.handedOver = request.handedOver();
  sent.why = request.errorString();
  if (stop) sent.polls = stop->polls();
  return sent;
}

// A scheduler that takes nothing after the request's head, takes the document at 40 KB/s or never
// answers fails the request at the timeout, counted over the whole request, or at the stop.
// (Counted piece by piece, a 40 KB/s scheduler held a job of 5,000 labels 163.7 s with a 2 s
// timeout.)
TEST_F(CupsJobRequestTest, ASchedulerThatStopsMidRequestFailsItAtTheTimeoutOrTheStop) {
  struct Row {
    int number;
    StallingScheduler::Stall stall;
    const char* timeoutSeconds;
    int stopAtPoll;
    const char* words;
  };
  const Row rows[] = {
      {1, StallingScheduler::Stall::kTakesNothingAfterTheHead, "1", kNoStop, "did not answer within 1 seconds"},
      {2, StallingScheduler::Stall::kNeverAnswers, "1", kNoStop, "did not answer within 1 seconds"},
      {3, StallingScheduler::Stall::kTakesNothingAfterTheHead, "60", 3, "was given up"},
      {4, StallingScheduler::Stall::kNeverAnswers, "60", 3, "was given up"},
      // Each 64 KiB piece taken within 1.6 s, well within the timeout; the whole 4 MiB in 105 s.
      {5, StallingScheduler::Stall::kTakesSlowly, "3", kNoStop,
       "did not answer within 3 seconds, counted over the whole request"},
      {6, StallingScheduler::Stall::kTakesSlowly, "60", 3, "was given up"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"),
                                     QString::fromLatin1(row.timeoutSeconds)));
    const bool takesDocument = row.stall == StallingScheduler::Stall::kNeverAnswers;
    StallingScheduler scheduler(row.stall);
    ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
    const Sent sent = SendDocument(scheduler, takesDocument, row.stopAtPoll);

    EXPECT_EQ(sent.takenWhole, takesDocument) << "taken " << scheduler.bytesTaken();
    EXPECT_EQ(sent.job, 0);
    EXPECT_TRUE(sent.failed);
    EXPECT_TRUE(sent.why.contains(QLatin1String(row.words)) && sent.why.contains(scheduler.socket()) &&
                sent.why.contains(kAsked))
        << sent.why.toStdString();
    // A scheduler that took the whole request may have made the job: whether it prints cannot be
    // known. One that did not has not had the request's end.
    EXPECT_EQ(sent.handedOver, takesDocument);
    EXPECT_EQ(sent.why.contains(kCannotBeKnown), takesDocument) << sent.why.toStdString();
    EXPECT_EQ(scheduler.tookWholeRequest(), takesDocument);
    if (row.stopAtPoll != kNoStop) {
      EXPECT_EQ(sent.polls, row.stopAtPoll) << "asked at every poll until it gave up";
    }
    EXPECT_TRUE(test::WaitUntil([&scheduler] { return scheduler.askerLeft(); })) << "the request broken off";
  }
}

// A scheduler that takes the whole document and answers no job tells what it answered: a success
// without a job's number (once told as "successful-ok"), something that is no HTTP answer or no
// IPP message (once told as a scheduler not running).
TEST_F(CupsJobRequestTest, AnAnswerThatNamesNoJobSaysWhatTheSchedulerAnswered) {
  struct Row {
    int number;
    StallingScheduler::Stall stall;
    const char* words;
  };
  const Row rows[] = {
      {1, StallingScheduler::Stall::kAnswersWithoutAJob, "answered that it took the job but named no job number"},
      {2, StallingScheduler::Stall::kAnswersNotHttp, "answered something that is not an HTTP answer"},
      {3, StallingScheduler::Stall::kAnswersNotIpp, "answered something that is not an IPP message"},
  };
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("60")));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    StallingScheduler scheduler(row.stall);
    ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
    const Sent sent = SendDocument(scheduler, true, kNoStop);

    EXPECT_TRUE(sent.takenWhole);
    EXPECT_EQ(sent.job, 0);
    EXPECT_TRUE(sent.failed);
    EXPECT_TRUE(sent.why.contains(QLatin1String(row.words)) && sent.why.contains(scheduler.socket()) &&
                sent.why.contains(kAsked) && !sent.why.contains(QStringLiteral("not running")) &&
                !sent.why.contains(QStringLiteral("successful-ok")))
        << sent.why.toStdString();
    EXPECT_TRUE(sent.handedOver && sent.why.contains(kCannotBeKnown)) << "the scheduler had it whole";
    EXPECT_TRUE(test::WaitUntil([&scheduler] { return scheduler.askerLeft(); })) << "the request broken off";
  }
}

// A document that a socket holds whole while the scheduler takes it slowly: the request's end
// waits for the scheduler to have read the rest, so that at the timeout or the stop the request
// is still broken off before its end (and the scheduler makes no job of it). (Sent at once, its
// end reached the scheduler after the timeout, which made the job of a run the call said was
// given up.)
TEST_F(CupsJobRequestTest, ARequestIsEndedOnlyOnceTheSchedulerHasReadTheRest) {
  struct Row {
    int number;
    const char* timeoutSeconds;
    int stopAtPoll;
    const char* words;
  };
  const Row rows[] = {
      {1, "1", kNoStop, "did not answer within 1 seconds, counted over the whole request"},
      {2, "60", 3, "was given up"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"),
                                     QString::fromLatin1(row.timeoutSeconds)));
    StallingScheduler scheduler(StallingScheduler::Stall::kTakesSlowly);
    ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
    const Sent sent = SendDocument(scheduler, true, row.stopAtPoll, 48 * 1024);

    EXPECT_TRUE(sent.takenWhole) << "the socket held it";
    EXPECT_TRUE(sent.failed);
    EXPECT_FALSE(sent.handedOver);
    EXPECT_TRUE(sent.why.contains(QLatin1String(row.words)) && !sent.why.contains(kCannotBeKnown))
        << sent.why.toStdString();
    EXPECT_TRUE(test::WaitUntil([&scheduler] { return scheduler.askerLeft(); })) << "the request broken off";
    EXPECT_FALSE(scheduler.tookWholeRequest()) << "its end never went";
  }
}

}  // namespace
}  // namespace qlt
