#include "symbology/two_of_five/industrial25_encoder.h"

#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/two_of_five/two_of_five_digits.h"

namespace qlt {
namespace {

// Bars only, each followed by a narrow space except the last.
void AddBars(BarPattern& pattern, QStringView bars) {
  for (qsizetype k = 0; k < bars.size(); ++k) {
    if (k > 0) pattern.addSpace(RunWidth::Narrow);
    pattern.addBar(bars[k] == u'w' ? RunWidth::Wide : RunWidth::Narrow);
  }
}

}  // namespace

std::optional<EncodedSymbol> EncodeIndustrial25(QStringView data) {
  if (!IsDigitText(data)) return std::nullopt;
  EncodedSymbol symbol;
  symbol.dataText = data.toString();
  AddBars(symbol.pattern, u"wwn");
  for (QChar digit : data) {
    symbol.pattern.addSpace(RunWidth::Gap);
    AddBars(symbol.pattern, kTwoOfFiveDigits[digit.unicode() - u'0']);
  }
  symbol.pattern.addSpace(RunWidth::Gap);
  AddBars(symbol.pattern, u"wnw");
  return symbol;
}

}  // namespace qlt
