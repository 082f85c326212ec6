#pragma once
// Tells whether another process of the same program already runs for this user: a lock file
// in the private runtime folder, held for the life of the object. A lock left behind by a
// process that no longer runs (killed, crashed) does not count and is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace qlt {

class InstanceLock {
 public:
  explicit InstanceLock(const QString& program);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another living process holds the lock (or the lock file cannot be made); true
  // without a private runtime folder (runtime_folder.h), where no lock can be held.
  bool acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace qlt
