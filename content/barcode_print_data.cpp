#include "content/barcode_print_data.h"

#include "symbology/bar_type_descriptor.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr int16_t kWeight2 = 0;  // weight flag + 2 is the weight
constexpr int16_t kWeight3 = 1;

QString ItfData(const PartsRec& part, const QString& data) {
  const bool even = data.size() % 2 == 0;
  const bool keep = part.iCheckOpt == 0 ? even : !even;
  return keep ? data : QStringLiteral("0") + data;
}

QString SetCData(int16_t checkOpt, const QString& data) {
  int16_t digit = 0;
  switch (checkOpt) {
    case 2:
    case 3: digit = Mod10WeightCheck(data, kWeight2); break;
    case 4:
    case 5: digit = LuhnCheck(data); break;
    case 6:
    case 7: digit = Mod10WeightCheck(data, kWeight3); break;
    default: return data;
  }
  const bool setA = checkOpt % 2 == 0;
  const QString change = data.size() % 2 == 0 ? (setA ? QStringLiteral("@<A>") : QStringLiteral("@<B>")) : QString();
  return data + change + QString::number(digit);
}

}  // namespace

QString PrepareBarcodeData(const PartsRec& part, const QString& data) {
  if (part.iBarType == BarType::kItf) return ItfData(part, data);
  if (BarTypeHas(part.iBarType, BarCap::kCodeSets) && part.iCode128Set == CodeSet::kC) {
    return SetCData(part.iCheckOpt, data);
  }
  return data;
}

}  // namespace qlt
