#include "symbology/code128/code128_escape_sets.h"

#include "core/bar_types.h"
#include "symbology/bar_type_descriptor.h"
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

int16_t CodeSetAtEndOf(QStringView data, int16_t chosen) {
  const int16_t set = GetCodeSet(data, static_cast<int16_t>(qMin<qsizetype>(data.size(), 32767)));
  return set < 0 ? chosen : set;
}

}  // namespace qlt
