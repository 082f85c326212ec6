#include "platform/watched_work.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace qlt {

namespace {

// What the work's thread and the waiting thread share; it outlives the wait when the work is
// left running.
struct Progress {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

}  // namespace

WaitEnd WaitForWork(WatchedWork watched, const QElapsedTimer& clock, qint64 deadline, qint64 pollMilliseconds) {
  auto progress = std::make_shared<Progress>();
  std::thread worker([progress, work = std::move(watched.work)] {
    work();
    {
      const std::lock_guard lock(progress->mutex);
      progress->done = true;
    }
    progress->ended.notify_all();
  });
  const auto poll = std::chrono::milliseconds(pollMilliseconds);
  const auto done = [&progress] { return progress->done; };

  WaitEnd end = WaitEnd::kDone;
  std::unique_lock lock(progress->mutex);
  while (!progress->ended.wait_for(lock, poll, done)) {
    // The hook may run the caller's events: never under the lock the work ends with.
    lock.unlock();
    const bool givenUp = watched.keepWaiting && !watched.keepWaiting();
    const bool late = clock.elapsed() >= deadline;
    lock.lock();
    if (progress->done) break;
    if (givenUp || late) {
      end = givenUp ? WaitEnd::kGivenUp : WaitEnd::kTimedOut;
      break;
    }
  }
  if (end == WaitEnd::kDone || !watched.interrupt) {
    const bool ended = progress->done;
    lock.unlock();
    if (ended) {
      worker.join();
    } else {
      worker.detach();
    }
    return end;
  }
  // What the work waits on is interrupted until the work notices: it may start waiting anew.
  while (!progress->done) {
    lock.unlock();
    watched.interrupt(end);
    lock.lock();
    progress->ended.wait_for(lock, poll, done);
  }
  lock.unlock();
  worker.join();
  return end;
}

}  // namespace qlt
