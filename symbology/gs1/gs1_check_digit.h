#pragma once
// The modulus 10 check digit of EAN/UPC, ITF and SSCC: weights 3 and 1 from the right.

#include <QStringView>

namespace qlt {

// The check digit of a text of digits, as a character "0" to "9".
QChar Gs1CheckDigit(QStringView digits);

// True when the text is not empty and holds only "0" to "9".
bool IsDigitText(QStringView text);

}  // namespace qlt
