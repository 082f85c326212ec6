#pragma once
// The client's handling of SIGPIPE stays the client's. The print server's library writes to its
// socket without sparing the process the signal, and so has SIGPIPE ignored for the whole
// process the first time it is used; the automation library lets it make its other settings but
// not that one, and instead holds the signal back on the calling thread while it works for a
// call: a SIGPIPE raised then (a print server that closed the connection) is dropped, and the
// call sees the failed write as the error it is.

#include <signal.h>

namespace qlt::server {

// Makes the print server's library's one-time settings now, the process's SIGPIPE handling as
// it was.
void StartPrintServerLibraryKeepingSigpipe();

// SIGPIPE held back on the calling thread for the life of the object; one it raised is dropped.
class SigpipeHeldForCall {
 public:
  SigpipeHeldForCall();
  ~SigpipeHeldForCall();
  SigpipeHeldForCall(const SigpipeHeldForCall&) = delete;
  SigpipeHeldForCall& operator=(const SigpipeHeldForCall&) = delete;

 private:
  sigset_t previous_{};
  bool pendingBefore_ = false;
};

}  // namespace qlt::server
