#include "content/label_gs1_pairing.h"

#include <vector>

#include "content/linked_data.h"
#include "content/part_gs1_data.h"
#include "content/symbol_data_text.h"
#include "core/fixed_text.h"
#include "core/user_language_text.h"
#include "platform/message_box.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

namespace {

// The part as the warning names it: by its name; the unnamed part whose data is being typed as
// the part at hand, as the dialog's and the grid's other words about it take it; another unnamed
// part by its number from 1, as the print errors name it.
QString PartShown(const PartsRec& part, int16_t n, bool typed) {
  const QString name = TrimNull(part.sPartsName);
  if (name.isEmpty() && typed) return UserText(u"この部品", u"this part");
  return UserText(u"部品「%1」", u"part \"%1\"").arg(name.isEmpty() ? QString::number(n + 1) : name);
}

}  // namespace

std::optional<QString> FindLabelGs1PairingWarning(PartList parts, int16_t n, const PartsRec* changed,
                                                  const QString& data) {
  std::vector<Gs1Element> elements;
  std::vector<QString> owners;  // the part shown for each element
  const auto add = [&](const PartsRec& part, int16_t t, const QString& text, bool typed) {
    for (Gs1Element& element : PartGs1Elements(part, text)) {
      elements.push_back(std::move(element));
      owners.push_back(PartShown(part, t, typed));
    }
  };
  const int16_t count = CountParts(parts);
  for (int16_t t = 0; t < count; ++t) {
    if (t == n) continue;
    const PartsRec& part = PartAt(parts, t);
    add(part, t, SymbolDataText(part), false);
  }
  if (changed != nullptr) add(*changed, n >= 0 ? n : count, data, true);
  const std::optional<Gs1Fault> fault = CheckGs1Pairing(elements);
  if (!fault) return std::nullopt;
  QString owner;
  for (std::size_t i = 0; i < elements.size() && owner.isEmpty(); ++i) {
    if (elements[i].identifier == fault->identifier) owner = owners[i];
  }
  return UserText(u"GS1 の組み合わせ（ラベルのすべてのシンボルで見ます）: %1: %2。データはそのまま印刷します",
                  u"GS1 pairing (judged over all the symbols of the label): %1: %2. The data is kept and "
                  u"prints as it is")
      .arg(owner, fault->reason);
}

std::optional<QString> FindPrintedLabelGs1PairingWarning(PartList parts) {
  std::vector<PartsRec> joined(parts.begin(), parts.begin() + CountParts(parts));
  joined.push_back(BlankPartsRec);
  UpdateLinkedParts(joined, LinkMode::kPrinting);
  return FindLabelGs1PairingWarning(joined);
}

void WarnOfLabelGs1Pairing(PartList parts, int16_t n, const PartsRec* changed, const QString& data) {
  if (const std::optional<QString> warning = FindLabelGs1PairingWarning(parts, n, changed, data)) ShowWarningBox(*warning);
}

}  // namespace qlt
