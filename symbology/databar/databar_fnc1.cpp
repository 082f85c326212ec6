/*
 * Rewrites and tests the FNC1 escapes of DataBar text, reading "@@" as one unit so a literal "@"
 * never starts an escape.
 */
#include "symbology/databar/databar_fnc1.h"

#include "symbology/escapes/fnc1_escape.h"
#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

QString ReplaceFnc1(QStringView text, QStringView replacement) {
  QString result;
  result.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    // "@@" is copied whole, so "@@" followed by escape text keeps that text literal.
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] == u'@') {
      result += QStringLiteral("@@");
      i += 2;
    } else if (text.sliced(i).startsWith(kFnc1Escape)) {
      result += replacement;
      i += kFnc1Escape.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

int16_t HasRssEscape(QStringView text) {
  // Any position of a stray "@" becomes -1.
  return FirstAtOutsideFnc1(text) >= 0 ? -1 : 0;
}

}  // namespace qlt
