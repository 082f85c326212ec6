#pragma once
// The ISO codes GS1 data refers to (gs1_iso_codes.txt, whose header names its source and
// version): countries by their ISO 3166-1 numeric and alpha-2 codes, currencies by their ISO 4217
// numeric codes.

#include <QStringView>

namespace qlt {

bool IsIsoCountryNumber(QStringView threeDigits);
bool IsIsoCountryAlpha2(QStringView twoLetters);
bool IsIsoCurrencyNumber(QStringView threeDigits);

}  // namespace qlt
