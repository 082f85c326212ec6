#include "symbology/code128/code128_auto_sets.h"

#include "symbology/code128/gs1_128_fnc1.h"
#include "symbology/escapes/escape_notation.h"

namespace qlt {

Code128Choice SelectCode128Sets(QStringView data, int16_t barType) {
  QStringView kept = data;
  // A final FNC1 separates nothing: in the internal form "@G", or as its escape.
  for (const QStringView fnc1 : {QStringView(u"@G"), kFnc1Escape}) {
    if (barType == BarType::kEan128 && EndsWithEscaped(kept, fnc1)) kept.chop(fnc1.size());
  }
  Code128Choice choice = ChooseCode128Sets(EscapeToCtrlChar(kept), barType);
  choice.text = CtrlCharToEscape(choice.text);
  return choice;
}

}  // namespace qlt
