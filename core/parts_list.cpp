#include "core/parts_list.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/picture_store.h"

namespace qlt {

namespace {

PartsGrowthProbe& GrowthProbe() {
  static PartsGrowthProbe probe;
  return probe;
}

int16_t CountWhere(const Document& doc, auto&& matches) {
  const PartList parts = doc.partList();
  const int16_t count = CountParts(parts);
  int16_t found = 0;
  for (int16_t n = 0; n < count; ++n) {
    if (matches(parts[static_cast<std::size_t>(n)])) ++found;
  }
  return found;
}

// Runs `change`, which changes the part table all or nothing; false when memory runs out.
bool ChangePartsTable(const Document& document, int upper, auto&& change) {
  try {
    if (const PartsGrowthProbe& probe = GrowthProbe()) probe(document, upper);
    change();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

const PartsRec& PartAt(PartList parts, int16_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= parts.size()) throw std::out_of_range("part number");
  return parts[static_cast<std::size_t>(n)];
}

PartsRec& PartAt(PartsCopy parts, int16_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= parts.size()) throw std::out_of_range("part number");
  return parts[static_cast<std::size_t>(n)];
}

int16_t CountParts(PartList parts) {
  const std::size_t size = std::min(parts.size(), static_cast<std::size_t>(kMaxParts) + 1);
  for (std::size_t n = 0; n < size; ++n) {
    if (parts[n].iKind == PartKind::kEmpty) return static_cast<int16_t>(n);
  }
  return static_cast<int16_t>(size);
}

int16_t GetFreePartsNo(const Document& doc) {
  const int16_t count = CountParts(doc.partList());
  return count >= kMaxParts ? int16_t{-1} : count;
}

PartsGrowthProbe SetPartsGrowthProbe(PartsGrowthProbe probe) { return std::exchange(GrowthProbe(), std::move(probe)); }

bool GrowPartsTables(Document& doc, int upper) {
  if (upper <= doc.upperBound()) return true;
  // Room is reserved first, so growing allocates nothing: the list grows or stays as it was.
  return ChangePartsTable(doc, upper, [&] {
    doc.reserve(upper);
    doc.grow(upper);
  });
}

bool AdoptPartsTable(Document& doc, PartRecords&& parts) {
  const auto upper = static_cast<int>(parts.size());
  return ChangePartsTable(doc, upper, [&] { doc.adopt(std::move(parts)); });
}

PartRoom CheckPartsNo(Document& doc, int16_t n) {
  if (n < 0 || n > kLastPartNo) return PartRoom::kFull;
  return GrowPartsTables(doc, n + 1) ? PartRoom::kFree : PartRoom::kNoMemory;
}

int16_t CountImageParts(const Document& doc) {
  return CountWhere(doc, [](const PartsRec& part) { return part.iKind == PartKind::kImage; });
}

int16_t CountOleParts(const Document& doc) {
  return CountWhere(doc, [](const PartsRec& part) { return part.iKind == PartKind::kOle; });
}

int16_t CountInputParts(const Document& doc) {
  return CountWhere(doc, [](const PartsRec& part) { return part.iDataMode == DataMode::kVariable; });
}

int16_t IsUniquePartsName(PartList parts, int16_t n, const QString& name) {
  const int16_t count = CountParts(parts);
  for (int16_t i = 0; i < count; ++i) {
    if (i != n && TrimNull(parts[static_cast<std::size_t>(i)].sPartsName) == name) return 0;
  }
  return -1;
}

int16_t IsUniquePartsName(const Document& doc, int16_t n, const QString& name) {
  return IsUniquePartsName(doc.partList(), n, name);
}

void ClearAllParts(Document& doc) {
  doc.adopt({});
  doc.pictures.clear();
  doc.voidSteps();
}

}  // namespace qlt
