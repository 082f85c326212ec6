/*
 * Computes the GS1 modulus 10 check digit, and tests that a text is made of digits only.
 */
#include "symbology/gs1/gs1_check_digit.h"

namespace qlt {

QChar Gs1CheckDigit(QStringView digits) {
  int sum = 0;
  int weight = 3;
  // Weights alternate 3, 1, 3, … from the rightmost digit. For "12": 2×3 + 1×1 = 7, giving (10 −
  // 7) % 10 = 3. The outer % 10 turns a sum that is a multiple of 10 into "0".
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    sum += (digits[i].unicode() - u'0') * weight;
    weight = 4 - weight;
  }
  return QChar(u'0' + (10 - sum % 10) % 10);
}

bool IsDigitText(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace qlt
