#include "core/undo_host.h"

namespace qlt {

namespace {

NullUndoHost nullHost;
UndoHost* currentHost = nullptr;

}  // namespace

UndoHost& CurrentUndoHost() { return currentHost != nullptr ? *currentHost : nullHost; }

UndoHost* SetUndoHost(UndoHost* host) {
  UndoHost* previous = currentHost;
  currentHost = host;
  return previous;
}

}  // namespace qlt
