#include "platform/instance_lock.h"

#include <QLockFile>

#include "platform/runtime_folder.h"

namespace qlt {

InstanceLock::InstanceLock(const QString& program) {
  const QString folder = PrivateRuntimeFolder();
  // Without a folder of this user's alone no lock can be shared safely, and none tells of
  // another process: this one runs.
  if (folder.isEmpty()) {
    acquired_ = true;
    return;
  }
  lock_ = std::make_unique<QLockFile>(folder + QLatin1Char('/') + program + QStringLiteral(".lock"));
  // Only a dead holder makes a lock stale, never its age: a program may run for weeks.
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
}

InstanceLock::~InstanceLock() = default;

}  // namespace qlt
