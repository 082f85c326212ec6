#pragma once
// The data a two-dimensional code part's symbol is made of, and its DataMatrix or PDF417 symbol
// as the module matrix the picture makers and the printer routines share.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/matrix/module_matrix.h"

namespace qlt {

// The data as the symbol libraries take it: linked data (data mode 2) of a part with bDelChar 1
// without the characters bDelCharKind chooses, the escape notation turned into the characters
// it stands for ("@<FNC1>" into "@G"), in the Japanese code page. Nothing when a character has
// no form there.
std::optional<QByteArray> TwoDSymbolData(const PartsRec& part, const QString& data);

// The DataMatrix symbol of the part's data, a GS1 DataMatrix when iDmFunc is 1 or the data begins
// with "~1" (its element
// strings held to the one check of GS1 data, symbology/datamatrix/datamatrix_gs1_data.h): at the
// size lDmSize_C x lDmSize_R, or the automatic size when their product is 0. Nothing when the
// data has no symbol of that size.
std::optional<ModuleMatrix> DataMatrixModules(const PartsRec& part, const QString& data);

// Whether the part is a DataMatrix of the automatic size whose data, every character of it held
// by the Japanese code page, is more than even the largest symbol holds.
bool DataMatrixPastLargestSymbol(const PartsRec& part, const QString& data);

// The PDF417 symbol of the part with its fixed columns and rows (0: free) and error-correction
// level. Nothing when the data has no such symbol.
std::optional<ModuleMatrix> Pdf417Modules(const PartsRec& part, const QString& data);

}  // namespace qlt
