#include "content/part_gs1_data.h"

#include <algorithm>

#include "content/barcode_print_data.h"
#include "core/fixed_text.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/removed_separators.h"

namespace qlt {

namespace {

// The GS1 data the part's symbol carries, read and checked as one symbol's; nothing read for a
// symbol that carries none.
Gs1Reading Gs1ReadingOf(const PartsRec& part, const QString& data) {
  if (data.isEmpty()) return {};
  if (part.iKind == PartKind::kBarcode) {
    const BarTypeDescriptor* type = FindBarType(part.iBarType);
    // An unknown bar type, or one without a reader, counts as carrying no GS1 data rather than as
    // a fault.
    if (type == nullptr || type->gs1Reading == nullptr) return {};
    return type->gs1Reading(part, BarcodeSymbolData(part, data));
  }
  const QString kept = RemovePartSeparators(part, data);
  if (DataMatrixHoldsGs1(part, kept)) return ReadDataMatrixGs1Data(kept);
  return {};
}

// A part whose data is nothing but element strings.
bool HoldsElementStrings(const PartsRec& part) {
  if (part.iKind == PartKind::kBarcode) {
    const BarTypeDescriptor* type = FindBarType(part.iBarType);
    return type != nullptr && type->holdsElementStrings;
  }
  return DataMatrixHoldsGs1(part, QString());
}

}  // namespace

std::optional<BarDataFault> FindPartGs1Fault(const PartsRec& part, const QString& data) {
  const std::optional<Gs1Fault> fault = Gs1ReadingOf(part, data).fault;
  if (!fault) return std::nullopt;
  // Only a barcode whose type has the DataBar capability gets kRssEncoding; every other barcode
  // and every non-barcode part gets kWrongData.
  const bool dataBar = part.iKind == PartKind::kBarcode && BarTypeHas(part.iBarType, BarCap::kDataBar);
  return BarDataFault{dataBar ? BarDataFault::kRssEncoding : BarDataFault::kWrongData, fault->reason};
}

std::vector<Gs1Element> PartGs1Elements(const PartsRec& part, const QString& data) {
  Gs1Reading reading = Gs1ReadingOf(part, data);
  if (reading.fault) return {};
  return std::move(reading.elements);
}

QString StandInData(const PartsRec& part, int16_t length) {
  if (!HoldsElementStrings(part)) return MakeZeroStr(length);
  constexpr int kSsccCharacters = 20;
  constexpr int kMostSsccs = 3;
  // Rounds up to whole 20-character blocks and clamps the count to 1 to 3. For example, length 0
  // gives (0+19)/20 = 0, raised to 1 (20 zeros); 21 gives 2 (40 zeros); 70 gives 89/20 = 4, cut to
  // 3 (60 zeros); a negative length such as -5 gives 0, raised to 1.
  const int ssccs = std::clamp((length + kSsccCharacters - 1) / kSsccCharacters, 1, kMostSsccs);
  return QString(ssccs * kSsccCharacters, u'0');
}

}  // namespace qlt
