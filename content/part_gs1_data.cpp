#include "content/part_gs1_data.h"

#include <algorithm>

#include "content/barcode_print_data.h"
#include "core/bar_types.h"
#include "core/fixed_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/removed_separators.h"

namespace qlt {

namespace {

std::optional<Gs1Fault> Gs1FaultOf(const PartsRec& part, const QString& data) {
  if (part.iKind == PartKind::kBarcode) {
    const BarTypeDescriptor* type = FindBarType(part.iBarType);
    if (type == nullptr || type->gs1Fault == nullptr) return std::nullopt;
    return type->gs1Fault(part, BarcodeSymbolData(part, data));
  }
  if (part.iKind == PartKind::kBar2D && part.iDmFunc == 1 && Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix)) {
    return FindDataMatrixGs1Fault(RemovePartSeparators(part, data));
  }
  return std::nullopt;
}

// A part whose data is nothing but element strings.
bool HoldsElementStrings(const PartsRec& part) {
  if (part.iKind == PartKind::kBarcode) {
    return part.iBarType == BarType::kEan128 || part.iBarType == BarType::kDataBarExpanded;
  }
  return part.iKind == PartKind::kBar2D && part.iDmFunc == 1 && Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix);
}

}  // namespace

std::optional<BarDataFault> FindPartGs1Fault(const PartsRec& part, const QString& data) {
  if (data.isEmpty()) return std::nullopt;
  const std::optional<Gs1Fault> fault = Gs1FaultOf(part, data);
  if (!fault) return std::nullopt;
  const bool dataBar = part.iKind == PartKind::kBarcode && BarTypeHas(part.iBarType, BarCap::kDataBar);
  return BarDataFault{dataBar ? BarDataFault::kRssEncoding : BarDataFault::kWrongData, fault->reason};
}

QString StandInData(const PartsRec& part, int16_t length) {
  if (!HoldsElementStrings(part)) return MakeZeroStr(length);
  constexpr int kSsccCharacters = 20;
  constexpr int kMostSsccs = 3;
  const int ssccs = std::clamp((length + kSsccCharacters - 1) / kSsccCharacters, 1, kMostSsccs);
  return QString(ssccs * kSsccCharacters, u'0');
}

}  // namespace qlt
