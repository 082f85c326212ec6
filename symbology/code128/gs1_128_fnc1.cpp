/*
 * Tells whether data ends in an escape, not a literal "@@": "x@@<FNC1>" has two "@" there, so it
 * does not.
 */
#include "symbology/code128/gs1_128_fnc1.h"

namespace qlt {

bool EndsWithEscaped(QStringView data, QStringView ending) {
  if (!data.endsWith(ending)) return false;
  qsizetype ats = 0;
  for (qsizetype i = data.size() - ending.size(); i >= 0 && data[i] == u'@'; --i) ++ats;
  return ats % 2 != 0;
}

}  // namespace qlt
