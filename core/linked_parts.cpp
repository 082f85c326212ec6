#include "core/linked_parts.h"

#include <vector>

#include "core/document.h"
#include "core/document_edit.h"
#include "core/fixed_text.h"
#include "core/parts_list.h"
#include "core/parts_order.h"

namespace qlt {

void FindLinkedParts(const Document& doc, int16_t n, std::span<int16_t> flags) {
  const QString name = TrimNull(doc.part(n).sPartsName);
  if (name.isEmpty()) return;
  const int16_t count = CountParts(doc.partList());
  for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < flags.size(); ++i) {
    const PartsRec& part = doc.part(i);
    if (part.iDataMode != DataMode::kLinked) continue;
    for (const QString& source : part.sLinkName) {
      if (TrimNull(source) == name) {
        flags[static_cast<std::size_t>(i)] = 1;
        break;
      }
    }
  }
}


bool DeleteLinkedParts(const Document& doc, PartsEditor& edit, int16_t n) {
  const int16_t count = CountParts(doc.partList());
  std::vector<int16_t> flags(static_cast<std::size_t>(count) + 1, 0);
  FindLinkedParts(doc, n, flags);
  bool removed = false;
  const PartsCopy parts = edit.records();
  for (int16_t i = 0; i < count; ++i) {
    if (flags[static_cast<std::size_t>(i)] == 1) {
      parts[static_cast<std::size_t>(i)] = BlankPartsRec;
      removed = true;
    }
  }
  if (removed) edit.closeGaps();
  return removed;
}


}  // namespace qlt
