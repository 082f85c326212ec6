#include "symbology/code128/code128_escape_sets.h"

#include "core/bar_types.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/escapes/escape_faults.h"

namespace qlt {

int16_t GetCodeSet(QStringView text, int16_t n) {
  int16_t set = -1;
  const qsizetype limit = qMin<qsizetype>(n, text.size());
  // i is 0-based; an escape at i ends within the first n characters when i + 4 <= n.
  qsizetype i = 0;
  while (i < limit) {
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] == u'@') {
      i += 2;  // a literal "@" starts no escape
      continue;
    }
    if (text[i] == u'@' && i + 4 <= n && i + 4 <= text.size()) {
      const QStringView item = text.sliced(i, 4);
      for (int16_t s = 0; s <= CodeSet::kC; ++s) {
        if (item == CtrlCodeTable[kCtrlCodeSetARow + s].escape) set = s;
      }
    }
    ++i;
  }
  return set;
}

int16_t CheckEscapeItem(QStringView text, qsizetype position, int16_t& set) {
  return EscapeItemLength(text, position, set, EscapedSymbol::kCode128);
}

}  // namespace qlt
