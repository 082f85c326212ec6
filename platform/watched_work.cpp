#include "platform/watched_work.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qlt {

namespace {

// What the work's thread and the waiting thread share; it outlives the wait when the work is
// left running.
struct Progress {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

// Work left running, kept to be waited for rather than detached: no thread may run this code
// after the library holding it is unloaded or the program has ended.
class LeftWork {
 public:
  static LeftWork& instance() {
    static LeftWork left;
    return left;
  }
  LeftWork(const LeftWork&) = delete;
  LeftWork& operator=(const LeftWork&) = delete;
  ~LeftWork() { endAll(); }

  void add(std::thread worker, std::shared_ptr<Progress> progress) {
    const std::lock_guard lock(mutex_);
    // Those that ended meanwhile are waited for now, so that the list does not grow.
    for (auto at = left_.begin(); at != left_.end();) {
      if (ended(*at->progress)) {
        at->worker.join();
        at = left_.erase(at);
      } else {
        ++at;
      }
    }
    left_.push_back(Left{std::move(worker), std::move(progress)});
  }

  void endAll() {
    std::vector<Left> left;
    {
      const std::lock_guard lock(mutex_);
      left.swap(left_);
    }
    for (Left& work : left) work.worker.join();
  }

 private:
  LeftWork() = default;

  struct Left {
    std::thread worker;
    std::shared_ptr<Progress> progress;
  };

  static bool ended(Progress& progress) {
    const std::lock_guard lock(progress.mutex);
    return progress.done;
  }

  std::mutex mutex_;
  std::vector<Left> left_;
};

}  // namespace

void EndLeftWork() { LeftWork::instance().endAll(); }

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
      LeftWork::instance().add(std::move(worker), progress);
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
