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

using SlotDocuments = std::array<std::unique_ptr<Document>, kSlotCount>;

SlotDocuments MakeSlotDocuments() {
  SlotDocuments documents;
  for (std::unique_ptr<Document>& document : documents) document = std::make_unique<Document>();
  return documents;
}

SlotDocuments& Slots() {
  static SlotDocuments documents = MakeSlotDocuments();
  return documents;
}

Document& Of(std::size_t slot) { return *Slots().at(slot); }

}  // namespace

Document& SlotDocument(int slot) { return Of(static_cast<std::size_t>(slot)); }

Document& CurrentDocument() { return SlotDocument(DocNo); }

int SlotOfDocument(const Document& doc) {
  const SlotDocuments& documents = Slots();
  for (std::size_t slot = 0; slot < documents.size(); ++slot) {
    if (documents[slot].get() == &doc) return static_cast<int>(slot);
  }
  return -1;
}

void ResetSlotDocuments() { Slots() = MakeSlotDocuments(); }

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
