#pragma once
// JAN, EAN and UPC data as a part holds it: the main digits, with or without their check digit
// (UPC-E: six digits, seven with their check digit, eight with the number system 0 or 1 in front
// too), then the add-on's two or five digits. A check digit in the data must be the right one,
// and a UPC-E number must be the UPC-E form of its UPC-A number.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace qlt {

// The digits of a JAN, EAN or UPC type.
struct EanUpcForm {
  int mainDigits;   // without the check digit (UPC-E: without the number system)
  int addOnDigits;  // 0, 2 or 5
  bool upcE;
};

// Nothing for another type.
std::optional<EanUpcForm> EanUpcFormOf(int16_t barType);

// The words of the faults that data of digits shares, in the language of LangFlag.
QString DigitsOnlyReason(QChar refused);
QString CheckDigitReason(QChar expected, QChar given);
QString NumberedCheckDigitReason(qsizetype digitsWithout);

// Why the data of a JAN, EAN or UPC type makes no symbol, in the language of LangFlag; nothing
// when it makes one (and for every other type). numbered: the part's numbering changes the data
// on every label, so that a check digit typed would be wrong on the next.
std::optional<QString> FindEanUpcFault(int16_t barType, QStringView data, bool numbered);

}  // namespace qlt
