#include "core/globals.h"

namespace qlt {

void ResetGlobals() {
  LangFlag = 0;
  UnitFlag = 0;
  CustomDlgFlag = 0;
}

}  // namespace qlt
