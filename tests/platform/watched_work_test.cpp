// Work waited for a poll at a time: it ends and is waited for; at its deadline, or when the wait
// is given up, it is interrupted at every poll until it ends (work that starts waiting anew after
// an interruption included), or, without a way to interrupt it, left to end on its own thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>

#include "platform/watched_work.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

constexpr qint64 kPoll = 10;
constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();

// A gate the work waits at until it is opened `times` times.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  int openings = 0;

  void open() {
    {
      const std::lock_guard lock(mutex);
      ++openings;
    }
    opened.notify_all();
  }
  void waitFor(int times) {
    std::unique_lock lock(mutex);
    opened.wait(lock, [&] { return openings >= times; });
  }
};

TEST(WatchedWork, WorkThatEndsIsWaitedFor) {
  QElapsedTimer clock;
  clock.start();
  bool ran = false;
  WatchedWork watched;
  watched.work = [&ran] { ran = true; };
  EXPECT_EQ(WaitForWork(std::move(watched), clock, kNoDeadline, kPoll), WaitEnd::kDone);
  EXPECT_TRUE(ran);
}

TEST(WatchedWork, AtTheDeadlineTheWorkIsInterruptedUntilItEnds) {
  struct Row {
    int number;
    bool givenUp;      // the wait is given up rather than timed out
    int waitsAfresh;   // how many interruptions the work waits through before it ends
  };
  const Row rows[] = {{1, false, 1}, {2, false, 3}, {3, true, 1}, {4, true, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    QElapsedTimer clock;
    clock.start();
    Gate gate;
    bool ended = false;
    int interruptions = 0;
    WatchedWork watched;
    watched.work = [&] {
      gate.waitFor(row.waitsAfresh);
      ended = true;
    };
    if (row.givenUp) watched.keepWaiting = [] { return false; };
    watched.interrupt = [&](WaitEnd end) {
      EXPECT_EQ(end, row.givenUp ? WaitEnd::kGivenUp : WaitEnd::kTimedOut);
      ++interruptions;
      gate.open();
    };
    const WaitEnd end = WaitForWork(std::move(watched), clock, row.givenUp ? kNoDeadline : 0, kPoll);
    EXPECT_EQ(end, row.givenUp ? WaitEnd::kGivenUp : WaitEnd::kTimedOut);
    EXPECT_TRUE(ended) << "the work has ended when the wait returns";
    EXPECT_GE(interruptions, row.waitsAfresh);
  }
}

// Work that waits at its gate, without a way to interrupt it, left at once by its wait.
struct LeftGatedWork {
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

  WaitEnd leave() {
    QElapsedTimer clock;
    clock.start();
    WatchedWork watched;
    watched.work = [gate = gate, ended = ended] {
      gate->waitFor(1);
      *ended = true;
    };
    return WaitForWork(std::move(watched), clock, 0, kPoll);
  }
};

TEST(WatchedWork, WorkThatCannotBeInterruptedIsLeftToEndOnItsOwn) {
  LeftGatedWork left;
  EXPECT_EQ(left.leave(), WaitEnd::kTimedOut);
  EXPECT_FALSE(*left.ended);
  left.gate->open();
  EXPECT_TRUE(test::WaitUntil([ended = left.ended] { return ended->load(); }));
}

// Work left running is never left behind the code it runs: the end of the program or of the
// library waits for it (EndLeftWork), so once that returns the work has wholly ended.
TEST(WatchedWork, TheEndWaitsForTheWorkLeftRunning) {
  LeftGatedWork left;
  EXPECT_EQ(left.leave(), WaitEnd::kTimedOut);
  EXPECT_FALSE(*left.ended);
  left.gate->open();
  EndLeftWork();
  EXPECT_TRUE(*left.ended);
}

}  // namespace
}  // namespace qlt
