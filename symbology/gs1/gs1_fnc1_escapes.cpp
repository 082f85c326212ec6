/*
 * Helpers for the FNC1 escape in GS1 data: finding a stray "@", taking the one leading escape a
 * symbol supplies itself, and chopping a final FNC1 mark.
 */
#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

qsizetype FirstAtOutsideFnc1(QStringView data) {
  qsizetype i = 0;
  while (i < data.size()) {
    // An escape is skipped whole, so its own "@" is never reported.
    if (data.sliced(i).startsWith(kFnc1Escape)) {
      i += kFnc1Escape.size();
      continue;
    }
    if (data[i] == u'@') return i;
    ++i;
  }
  return -1;
}

QStringView WithoutLeadingFnc1(QStringView data) {
  return data.startsWith(kFnc1Escape) ? data.sliced(kFnc1Escape.size()) : data;
}

std::optional<Gs1Fault> TakeLeadingFnc1(QStringView& data) {
  data = WithoutLeadingFnc1(data);
  if (data.startsWith(kFnc1Escape)) return DoubledLeadingFnc1Fault();
  return std::nullopt;
}

void DropEndingFnc1(QString& elements, QChar mark) {
  if (elements.endsWith(mark)) elements.chop(1);
}

}  // namespace qlt
