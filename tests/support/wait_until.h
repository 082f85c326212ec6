#pragma once
// Waiting in a test for what another process, thread or window does: the condition is asked
// again and again until it holds, with the test's own events handled in between, for as long as
// a loaded machine may need. Nothing is measured against the limit: it only ends a wait for
// something that never comes.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <chrono>
#include <functional>

namespace qlt::test {

// Time enough for a loaded machine.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

// True once `done` holds; false when it still does not after `limit`. Between two questions the
// thread's events run (where there is an application) and it sleeps a little.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience) {
  const QDeadlineTimer deadline(limit);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QThread::msleep(20);
  }
  return true;
}

}  // namespace qlt::test
