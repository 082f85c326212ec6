#pragma once
// Work that waits on a peer (a print server), run on a thread of its own while the thread that
// asked for it waits, a poll at a time: at each poll it may give the wait up (a stop button that
// needs its events let through), and at the deadline the wait ends however busily the peer
// keeps the work going. A wait that ends early interrupts the work until it ends, or, when the
// work cannot be interrupted, leaves it to end on its own thread.

#include <QElapsedTimer>
#include <functional>

namespace qlt {

enum class WaitEnd { kDone, kTimedOut, kGivenUp };

struct WatchedWork {
  // Runs on the work's thread. When it may be left running (no `interrupt`), it must own what it
  // uses.
  std::function<void()> work;
  // Asked at every poll on the waiting thread; false gives the wait up. None: the wait goes on.
  std::function<bool()> keepWaiting;
  // Called on the waiting thread after the wait ended early (with how it ended), at every poll
  // until the work has ended, which it is then waited for. None: the work is left to end on its
  // own.
  std::function<void(WaitEnd)> interrupt;
};

// Waits for the work until it ends, `clock` reaches `deadline` (milliseconds) or `keepWaiting`
// answers false, looking every `pollMilliseconds`.
WaitEnd WaitForWork(WatchedWork watched, const QElapsedTimer& clock, qint64 deadline, qint64 pollMilliseconds);

// Waits for every work left running to end. The end of the program, or the unloading of the
// library that holds this code, waits so too: work left running must be bound to end (a
// connection's opening is told to stop when it is left).
void EndLeftWork();

}  // namespace qlt
