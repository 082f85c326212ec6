#pragma once
// The data of a barcode part as its symbol is drawn, picture and print alike: ITF gets the
// leading "0" that makes its digit count even with the check digit, and Code 128 and EAN-128
// in code set C get the extra check digit the part asks for.

#include <QString>

#include "core/parts_rec.h"

namespace qlt {

// ITF (type 7): "0" in front unless the data is even without a check digit (iCheckOpt 0) or
// odd with one. Types 9 and 17 in set C (iCode128Set 2), by iCheckOpt: 1 nothing added; 2 and
// 3 the modulus 10 weight 2 digit, 4 and 5 the Luhn digit, 6 and 7 the modulus 10 weight 3
// digit, computed over the data and appended; data of an even length gets "@<A>" (2, 4, 6) or
// "@<B>" (3, 5, 7) before the digit, so that the digit is encoded in that set. Other data
// comes back as it is.
QString PrepareBarcodeData(const PartsRec& part, const QString& data);

}  // namespace qlt
