#include "content/linked_gs1_faults.h"

#include <algorithm>

#include "content/linked_data.h"
#include "content/part_gs1_data.h"
#include "content/symbol_data_text.h"
#include "core/fixed_text.h"
#include "core/user_language_text.h"

namespace qlt {

namespace {

QString ErrorName(const PartsRec& part, int16_t n) {
  const QString name = TrimNull(part.sPartsName);
  return name.isEmpty() ? QString::number(n + 1) : name;
}

bool Links(const PartsRec& part, const QString& sourceName) {
  return part.iDataMode == DataMode::kLinked &&
         std::any_of(part.sLinkName.begin(), part.sLinkName.end(),
                     [&sourceName](const QString& entry) { return TrimNull(entry) == sourceName; });
}

}  // namespace

std::vector<PartsRec> LinkedWith(PartList parts, int16_t n, const PartsRec& changed) {
  const int16_t count = CountParts(parts);
  std::vector<PartsRec> joined(parts.begin(), parts.begin() + count);
  joined.push_back(BlankPartsRec);
  PartAt(PartsCopy(joined), n) = changed;
  UpdateLinkedParts(joined, LinkMode::kPrinting);
  return joined;
}

std::optional<LinkedGs1Fault> FindLinkedGs1Fault(PartList joined, const QString& sourceName) {
  const QString name = TrimNull(sourceName);
  const int16_t count = CountParts(joined);
  for (int16_t t = 0; t < count; ++t) {
    const PartsRec& part = joined[static_cast<std::size_t>(t)];
    if (name.isEmpty() || !Links(part, name)) continue;
    const std::optional<BarDataFault> fault = FindPartGs1Fault(part, SymbolDataText(part));
    if (!fault) continue;
    return LinkedGs1Fault{t, {fault->message, UserText(u"リンクしている部品「%1」: %2", u"the part \"%1\" that links it: %2")
                                                  .arg(ErrorName(part, t), fault->reason)}};
  }
  return std::nullopt;
}

QString LinkSourceRefusalReason(PartList parts, int16_t n, const PartsRec& changed, const LinkSourceRefusal& refusal) {
  // A GS1 symbol says which identifier's data it cannot carry, and why.
  if (const std::optional<LinkedGs1Fault> gs1 = FindLinkedGs1Fault(LinkedWith(parts, n, changed), TrimNull(changed.sPartsName))) {
    return gs1->fault.reason;
  }
  const QString linked = ErrorName(PartAt(parts, refusal.target), refusal.target);
  if (refusal.character.isEmpty()) {
    return UserText(u"リンクしている部品「%1」はこのデータを表せません", u"the part \"%1\" that links it cannot carry this data")
        .arg(linked);
  }
  return UserText(u"リンクしている部品「%1」は「%2」を表せません", u"the part \"%1\" that links it cannot carry \"%2\"")
      .arg(linked, refusal.character);
}

}  // namespace qlt
