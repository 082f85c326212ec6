#pragma once
// What the library sets up around each call a host makes into it: SIGPIPE held back on the
// calling thread (host_signals.h), the standard descriptors the host may have closed since the
// last call taken, so that no file the call opens takes one of them
// (platform/standard_descriptors.h), and a print server that kept an earlier call waiting asked
// again (platform/cups_connection.h).

#include "platform/cups_connection.h"
#include "platform/standard_descriptors.h"
#include "server/host_signals.h"

namespace qlt::server {

class CallFromHost {
 public:
  CallFromHost() {
    TakeClosedStandardDescriptors();
    BeginPrintServerCall();
  }
  CallFromHost(const CallFromHost&) = delete;
  CallFromHost& operator=(const CallFromHost&) = delete;

 private:
  SigpipeHeldForCall sigpipe_;
};

}  // namespace qlt::server
