#include "symbology/two_of_five/itf_encoder.h"

#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/two_of_five/two_of_five_digits.h"

namespace qlt {

std::optional<EncodedSymbol> EncodeItf(QStringView data, bool check) {
  if (!IsDigitText(data)) return std::nullopt;
  QString digits = data.toString();
  EncodedSymbol symbol;
  symbol.dataText = digits;
  if (check) {
    symbol.checkText = Gs1CheckDigit(digits);
    digits += symbol.checkText;
  }
  if (digits.size() % 2 != 0) return std::nullopt;
  symbol.pattern.addNarrowWide(u"nnnn", true);
  for (qsizetype i = 0; i < digits.size(); i += 2) {
    const char16_t* bars = kTwoOfFiveDigits[digits[i].unicode() - u'0'];
    const char16_t* spaces = kTwoOfFiveDigits[digits[i + 1].unicode() - u'0'];
    QString pair;
    for (int k = 0; k < 5; ++k) {
      pair += QChar(bars[k]);
      pair += QChar(spaces[k]);
    }
    symbol.pattern.addNarrowWide(pair, true);
  }
  symbol.pattern.addNarrowWide(u"wnn", true);
  return symbol;
}

}  // namespace qlt
