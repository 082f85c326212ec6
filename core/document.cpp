#include "core/document.h"

#include <array>
#include <memory>
#include <utility>

#include "core/document_slots.h"
#include "core/globals.h"

namespace qlt {

void Document::reserve(int upper) {
  checkPart(upper);
  // Room for a whole document at once: the records never move, so that a record asked for
  // stays where it is while others are made.
  if (records_.capacity() <= static_cast<std::size_t>(upper)) records_.reserve(static_cast<std::size_t>(kMaxParts) + 1);
}

void Document::grow(int upper) {
  if (upper <= upperBound()) return;
  reserve(upper);
  records_.resize(static_cast<std::size_t>(upper) + 1);
}

void Document::adopt(PartRecords&& records) {
  checkPart(static_cast<int>(records.size()));
  records.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  records.emplace_back();
  records_ = std::move(records);
}

void Document::keepFirstOnly() {
  if (records_.size() > 1) records_.resize(1);
}

namespace {

// A slot's own document, and the document an owner lent it for a while (ScopedSlotDocument).
struct SlotEntry {
  std::unique_ptr<Document> own = std::make_unique<Document>();
  Document* lent = nullptr;
};
using SlotDocuments = std::array<SlotEntry, kSlotCount>;

SlotDocuments& Slots() {
  static SlotDocuments documents;
  return documents;
}

Document& Of(std::size_t slot) {
  SlotEntry& entry = Slots().at(slot);
  return entry.lent != nullptr ? *entry.lent : *entry.own;
}

}  // namespace

Document& SlotDocument(int slot) { return Of(static_cast<std::size_t>(slot)); }

Document& CurrentDocument() { return SlotDocument(DocNo); }

int SlotOfDocument(const Document& doc) {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    if (&Of(slot) == &doc) return static_cast<int>(slot);
  }
  return -1;
}

void ResetSlotDocuments() {
  for (SlotEntry& entry : Slots()) entry.own = std::make_unique<Document>();
}

ScopedSlotDocument::ScopedSlotDocument(int slot, Document& doc)
    : slot_(slot), before_(Slots().at(static_cast<std::size_t>(slot)).lent) {
  Slots()[static_cast<std::size_t>(slot)].lent = &doc;
}

ScopedSlotDocument::~ScopedSlotDocument() { Slots()[static_cast<std::size_t>(slot_)].lent = before_; }

// The per-slot names find their fields here.
namespace slot_fields {

PageInfo& PageInfoOf(std::size_t slot) { return Of(slot).pageInfo; }
int16_t& ZoomRateOf(std::size_t slot) { return Of(slot).zoomRate; }
int16_t& InUseOf(std::size_t slot) { return Of(slot).inUse; }
QString& TitleOf(std::size_t slot) { return Of(slot).title; }
QString& PathOf(std::size_t slot) { return Of(slot).path; }
QString& CommentOf(std::size_t slot) { return Of(slot).comment; }
bool& ChangedOf(std::size_t slot) { return Of(slot).changed; }
DocFileInfoRec& FileInfoOf(std::size_t slot) { return Of(slot).fileInfo; }
std::optional<DocFileRec>& FileOf(std::size_t slot) { return Of(slot).file; }
BarFontSettingRec& BarFontSettingOf(std::size_t slot) { return Of(slot).barFontSetting; }
LastTextFontRec& LastTextFontOf(std::size_t slot) { return Of(slot).lastTextFont; }

}  // namespace slot_fields

PartFlags& CurrentSelection::flags() { return CurrentDocument().selectFlag; }

}  // namespace qlt
