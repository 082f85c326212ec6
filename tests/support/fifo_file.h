#pragma once
// A FIFO in the file system, for the tests of readers that must refuse one rather than wait
// for a writer. Should a reader wait after all, the test is not left hanging: a writer comes
// by after a while, opens and closes the FIFO, and the test can tell that it had to.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qlt::test {

class FifoFile {
 public:
  explicit FifoFile(const QString& path) : path_(QFile::encodeName(path)) {
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
    if (made_) rescuer_ = std::thread([this] { rescue(); });
  }
  ~FifoFile() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    if (rescuer_.joinable()) rescuer_.join();
    if (made_) ::unlink(path_.constData());
  }
  FifoFile(const FifoFile&) = delete;
  FifoFile& operator=(const FifoFile&) = delete;

  bool made() const { return made_; }
  // True when a reader was found waiting on the FIFO and had to be let go.
  bool readerWaited() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return readerWaited_;
  }

 private:
  // Far longer than any open takes: only a reader that waits for a writer is still there.
  static constexpr std::chrono::seconds kPatience{20};

  void rescue() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (changed_.wait_for(lock, kPatience, [this] { return done_; })) return;
      // Opening for writing without waiting succeeds only while a reader holds the FIFO open.
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        readerWaited_ = true;
        ::close(fd);
      }
    }
  }

  QByteArray path_;
  bool made_ = false;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  bool readerWaited_ = false;
  std::thread rescuer_;
};

}  // namespace qlt::test
