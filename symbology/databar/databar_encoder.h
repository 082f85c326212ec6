#pragma once
// GS1 DataBar symbols through libzint, from the rendering library's kind numbers and data
// notation: the GS character stands for FNC1 (no GS1 data holds it, so no character typed can
// pass for one), and the data of a composite component follows the linear data after a
// vertical bar ("linear|composite"). The data is checked before it comes here (the one check of
// GS1 data, gs1_element_check.h): libzint is not asked to judge it again.

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "symbology/matrix/module_matrix.h"

namespace qlt {

// The rendering library's kinds. Expanded with segments per row is Expanded Stacked.
enum class DataBarKind : int16_t {
  Omnidirectional = 1,
  Truncated = 2,
  Stacked = 3,
  StackedOmnidirectional = 4,
  Limited = 5,
  Expanded = 6,
};

// FNC1 in the data.
inline constexpr char16_t kDataBarFnc1 = 0x1D;

enum class DataBarRow { Composite, Separator, Linear };

struct DataBarSymbol {
  ModuleMatrix matrix;  // empty when the data cannot be encoded
  std::vector<DataBarRow> rows;
};

// kind 1 to 6 (any other value cannot be encoded). The linear data of kinds 1 to 5 is the item
// number as digits (a leading "01" of a 16-digit number and every FNC1 are dropped); Expanded
// data and composite data are GS1 element strings. segments: for Expanded, the segments per row
// (2 to 22, in pairs); 0 keeps one row.
DataBarSymbol EncodeDataBar(int16_t kind, const QByteArray& data, int16_t segments);

}  // namespace qlt
