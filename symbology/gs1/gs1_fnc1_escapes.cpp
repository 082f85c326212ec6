#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

qsizetype FirstAtOutsideFnc1(QStringView data) {
  qsizetype i = 0;
  while (i < data.size()) {
    if (data.sliced(i).startsWith(kGs1Fnc1Escape)) {
      i += kGs1Fnc1Escape.size();
      continue;
    }
    if (data[i] == u'@') return i;
    ++i;
  }
  return -1;
}

}  // namespace qlt
