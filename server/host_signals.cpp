/*
 * StartPrintServerLibraryKeepingSigpipe saves the process's SIGPIPE disposition around
 * httpInitialize and then puts it back. SigpipeHeldForCall blocks the signal on the thread and
 * records whether one was already pending.
 */
#include "server/host_signals.h"

#include <cups/http.h>
#include <pthread.h>

#include <ctime>

namespace qlt::server {

namespace {

sigset_t OnlySigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool SigpipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

void StartPrintServerLibraryKeepingSigpipe() {
  struct sigaction host {};
  const bool kept = sigaction(SIGPIPE, nullptr, &host) == 0;
  httpInitialize();
  if (kept) sigaction(SIGPIPE, &host, nullptr);
}

SigpipeHeldForCall::SigpipeHeldForCall() {
  const sigset_t sigpipe = OnlySigpipe();
  pthread_sigmask(SIG_BLOCK, &sigpipe, &previous_);
  pendingBefore_ = SigpipePending();
}

SigpipeHeldForCall::~SigpipeHeldForCall() {
  // A SIGPIPE already pending belongs to the host and is left for it. Only one raised during the
  // call is taken, with a zero timeout so that it never waits.
  if (!pendingBefore_ && SigpipePending()) {
    const sigset_t sigpipe = OnlySigpipe();
    const timespec now{};
    sigtimedwait(&sigpipe, nullptr, &now);
  }
  // The mask is restored after the signal is taken; otherwise unblocking would deliver it.
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace qlt::server
