#include "symbology/code128/code128_auto_sets.h"

#include "symbology/escapes/escape_notation.h"

namespace qlt {

namespace {

// True when the text ends with an "@G" whose "@" is not the second half of a literal "@@".
bool EndsWithInternalFnc1(QStringView text) {
  if (!text.endsWith(u"@G")) return false;
  qsizetype ats = 0;
  for (qsizetype i = text.size() - 2; i >= 0 && text[i] == u'@'; --i) ++ats;
  return ats % 2 != 0;
}

}  // namespace

Code128Choice SelectCode128Sets(QStringView data, int16_t barType) {
  QStringView kept = data;
  if (barType == BarType::kEan128 && EndsWithInternalFnc1(kept)) kept.chop(2);
  Code128Choice choice = ChooseCode128Sets(EscapeToCtrlChar(kept), barType);
  choice.text = CtrlCharToEscape(choice.text);
  return choice;
}

}  // namespace qlt
