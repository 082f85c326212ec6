#include "platform/reset_with_globals.h"

#include <vector>

namespace qlt {

namespace {

// Filled while the program's static objects are made, before main runs.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

ResetWithGlobals::ResetWithGlobals(void (*reset)()) { Resets().push_back(reset); }

void RunResetsWithGlobals() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace qlt
