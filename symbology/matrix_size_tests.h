#pragma once
// Whether the DataMatrix and PDF417 libraries can encode a data text, as the property dialogs,
// the multi-line editor and the print window ask before they accept it.

#include <QString>
#include <cstdint>

namespace qlt {

// -1 when the data encodes as DataMatrix of rows x columns (0 and 0: the automatic square size),
// else 0. Data that the Japanese code page cannot hold cannot be encoded; with `gs1` (a part's
// FNC1 flag) it is GS1 DataMatrix data (datamatrix/datamatrix_gs1_data.h), which the one check of
// GS1 data must take first.
int16_t TestMatrixSize(const QString& data, int32_t rows, int32_t columns, bool gs1 = false);

// -1 when the data encodes as PDF417 (truncated when truncated is not 0) with exactly the fixed
// columns and rows asked (0: free) at the error-correction level, else 0.
int16_t TestPdfSize(const QString& data, int16_t truncated, int16_t columns, int16_t rows,
                    int16_t level);

}  // namespace qlt
