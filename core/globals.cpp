#include "core/globals.h"

namespace qlt {

void ResetGlobals() {
  DocNo = 0;
  LangFlag = 0;
  UnitFlag = 0;
  CustomDlgFlag = 0;
}

}  // namespace qlt
