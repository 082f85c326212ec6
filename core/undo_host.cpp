/*
 * Keeps the installed undo host in a named service slot, and falls back to the do-nothing host
 * while none is installed.
 */
#include "core/undo_host.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NullUndoHost nullHost;
ServiceSlot<UndoHost> currentHost("undoHost");

}  // namespace

UndoHost& CurrentUndoHost() { return currentHost.orFallback(nullHost); }

UndoHost* SetUndoHost(UndoHost* host) {
  return currentHost.replace(host);
}

}  // namespace qlt
