#include "symbology/databar/databar_fnc1.h"

namespace qlt {

namespace {

constexpr QStringView kFnc1Escape = u"@<FNC1>";

}  // namespace

QString ReplaceFnc1(QStringView text, QStringView replacement) {
  QString result;
  result.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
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
  return ReplaceFnc1(text, u"0").contains(u'@') ? -1 : 0;
}

}  // namespace qlt
