/*
 * Keeps the installed print window host in a service slot; without one, a shared host that does
 * nothing answers.
 */
#include "print/print_window_host.h"

#include "platform/service_slot.h"

namespace qlt {

namespace {

NullPrintWindowHost nullHost;
ServiceSlot<PrintWindowHost> currentHost("printWindowHost");

}  // namespace

PrintWindowHost& CurrentPrintWindowHost() { return currentHost.orFallback(nullHost); }

PrintWindowHost* SetPrintWindowHost(PrintWindowHost* host) { return currentHost.replace(host); }

}  // namespace qlt
