#pragma once
// UPC-E numbers and the UPC-A numbers they stand for. A UPC-E symbol is a short form of a UPC-A
// number with many zeros; each such UPC-A number has exactly one UPC-E form, the one written
// here, and a UPC-E number of another form would stand for a number that has its own.

#include <QString>
#include <QStringView>

namespace qlt {

// The eleven UPC-A digits (without the check digit) that a UPC-E number stands for: its number
// system ("0" or "1") and its six digits.
QString ExpandUpcE(QStringView numberSystemAndSix);

// The UPC-E number (number system and six digits) of eleven UPC-A digits (without the check
// digit); empty when the number has no UPC-E form or its number system is not 0 or 1.
QString CompressToUpcE(QStringView upcA);

}  // namespace qlt
