#pragma once
// The documents of a running program by their slots: the part table, the clipboard and preview
// buffers, and the per-slot names of the documents' fields. Slots 0 to 9 hold open documents;
// slot 10 is the scratch slot of the open dialog's preview and is never given to a document
// window.
//
// One thread works on all of it, in place; nothing is locked.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_rec.h"
#include "core/parts_table.h"
#include "core/slot_array.h"

namespace qlt {

// Parts(slot, n). A document's list runs from part 0 up to, not including, its first record of
// kind 0; every record past the end is blank.
inline PartsTable Parts;

// The internal clipboard, empty until parts are copied: emptying it makes room for every part
// of the current document. Its list ends at the first record of kind 0.
inline std::vector<PartsRec> ClipParts;

// The read buffer of the open dialog's preview loader, empty until it reads.
inline std::vector<PartsRec> PreviewParts;

// Each slot's fields of its Document, by the slot (core/slot_array.h).
namespace slot_fields {
int16_t& ZoomRateOf(std::size_t slot);
int16_t& InUseOf(std::size_t slot);
QString& TitleOf(std::size_t slot);
QString& PathOf(std::size_t slot);
QString& CommentOf(std::size_t slot);
bool& ChangedOf(std::size_t slot);
DocFileInfoRec& FileInfoOf(std::size_t slot);
std::optional<DocFileRec>& FileOf(std::size_t slot);
}  // namespace slot_fields

// Per slot 0 to 9: 1 = the slot holds an open document, 0 = free.
inline constexpr SlotArray<int16_t, kDocumentSlots, slot_fields::InUseOf> DocInUse{};
// The window caption: the file title, or "form" and the slot number for a new document.
inline constexpr SlotArray<QString, kDocumentSlots, slot_fields::TitleOf> DocTitle{};
// The full path of the document file; empty = never saved.
inline constexpr SlotArray<QString, kDocumentSlots, slot_fields::PathOf> DocPath{};
inline constexpr SlotArray<QString, kDocumentSlots, slot_fields::CommentOf> DocComment{};
// Whether the slot's document holds changes its file does not (core/document_changes.h).
inline constexpr SlotArray<bool, kDocumentSlots, slot_fields::ChangedOf> DocChanged{};
inline constexpr SlotArray<DocFileInfoRec, kDocumentSlots, slot_fields::FileInfoOf> DocFileInfo{};
// The file a slot's document was last read from or written to.
inline constexpr SlotArray<std::optional<DocFileRec>, kDocumentSlots, slot_fields::FileOf> DocFile{};

// Zoom percent (25 to 600) of each slot 0 to 10; the slot's part geometry is held at it.
inline constexpr SlotArray<int16_t, kSlotCount, slot_fields::ZoomRateOf> ZoomRate{};

// The selection of the current document: -1 when part n is selected, 0 otherwise. Holds
// nothing itself: each call goes to CurrentDocument().selectFlag.
class CurrentSelection {
 public:
  constexpr CurrentSelection() = default;
  CurrentSelection(const CurrentSelection&) = delete;
  CurrentSelection& operator=(const CurrentSelection&) = delete;

  operator PartFlags&() const { return flags(); }
  int16_t& operator[](std::size_t n) const { return flags()[n]; }
  int16_t& at(std::size_t n) const { return flags().at(n); }
  void fill(int16_t flag) const { flags().fill(flag); }
  PartFlags::iterator begin() const { return flags().begin(); }
  PartFlags::iterator end() const { return flags().end(); }
  static constexpr std::size_t size() { return kMaxParts; }

 private:
  static PartFlags& flags();
};
inline constexpr CurrentSelection SelectFlag{};

// The start-up sizing: Parts, ClipParts and PreviewParts keep part index 0 only, with what it
// holds, where they hold records; what holds none stays without.
void InitPartsTables();

// Every slot's document and the buffers above back to their state when the program starts
// (tests call it).
void ResetDocumentSlots();

// The lowest slot 0 to 9 not in use, after marking it in use; -1 when all ten are in use.
int16_t GetFreeDocNo();

// -1 when any slot 0 to 9 is in use, else 0.
int16_t IsAnyDocFlag();

// Whether a slot 0 to 9 is free for another document.
bool HasFreeDocumentSlot();

// Whether `slot` is a slot 0 to 9 that holds an open document.
bool IsOpenDocumentSlot(int16_t slot);

}  // namespace qlt
