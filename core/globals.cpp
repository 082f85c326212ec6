#include "core/globals.h"

#include "core/messages.h"
#include "core/startup_defaults.h"
#include "platform/reset_with_globals.h"

namespace qlt {

void ResetGlobals() {
  LangFlag = 0;
  UnitFlag = 0;
  CustomDlgFlag = 0;
  FileLoading = 0;
  ResetStartupDefaults();
  MessageTexts = {};
  RunResetsWithGlobals();
}

}  // namespace qlt
