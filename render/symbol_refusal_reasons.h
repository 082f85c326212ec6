#pragma once
// Why a part's symbol cannot be made of the data it holds, where that can be told: a print that
// stops on it says so beside the part's name, as the print-data grid and the library do where
// the data is given.

#include <QString>
#include <optional>

#include "core/parts_rec.h"

namespace qlt {

// Why the symbol of the part's data cannot be made: data no symbol of its kind holds (with how
// many characters were given and the most it takes where the kind counts them), data a DataMatrix
// of its fixed size does not hold, data its barcode type refuses; nothing when no reason is known.
std::optional<QString> SymbolRefusalReason(const PartsRec& part);

// Why a DataMatrix part cannot hold the data at its size: more than the largest symbol holds, or
// more than the symbol of its fixed size holds; nothing when it holds it or is no DataMatrix.
std::optional<QString> MatrixSizeReason(const PartsRec& part, const QString& data);

}  // namespace qlt
