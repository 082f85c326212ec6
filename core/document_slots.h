#pragma once
// The documents of a running program: the part table, the clipboard and preview buffers, and
// the per-slot arrays beside them. Slots 0 to 9 hold open documents; slot 10 is the scratch
// slot of the open dialog's preview and is never given to a document window.
//
// One thread works on all of it, in place; nothing is locked.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/globals.h"
#include "core/parts_rec.h"
#include "core/parts_table.h"
#include "platform/regular_file.h"

namespace qlt {

// Parts(slot, n). A document's list runs from part 0 up to, not including, its first record of
// kind 0; every record past the end is blank.
inline PartsTable Parts;

// The internal clipboard, empty until parts are copied: emptying it makes room for every part
// of the current document. Its list ends at the first record of kind 0.
inline std::vector<PartsRec> ClipParts;

// The read buffer of the open dialog's preview loader, empty until it reads.
inline std::vector<PartsRec> PreviewParts;

// What the file-information box shows of a slot's document.
struct DocFileInfoRec {
  QString sVersion;       // the version text of the file (a new document: the program's own)
  float fFileLength = 0;  // bytes
  QString sFileDateTime;  // empty for a document never read or written
  bool operator==(const DocFileInfoRec&) const = default;
};

// Per slot 0 to 9: 1 = the slot holds an open document, 0 = free.
inline std::array<int16_t, kDocumentSlots> DocInUse{};
// The window caption: the file title, or "form" and the slot number for a new document.
inline std::array<QString, kDocumentSlots> DocTitle{};
// The full path of the document file; empty = never saved.
inline std::array<QString, kDocumentSlots> DocPath{};
inline std::array<QString, kDocumentSlots> DocComment{};
// Whether the slot's document holds changes its file does not (core/document_changes.h).
inline std::array<bool, kDocumentSlots> DocChanged{};
inline std::array<DocFileInfoRec, kDocumentSlots> DocFileInfo{};

// The file a slot's document was last read from or written to: its name and which file stood
// under it, so that a Save by that name writes only while the name is still that file.
struct DocFileRec {
  QString path;
  FileIdentity file;
  bool operator==(const DocFileRec&) const = default;
};
inline std::array<std::optional<DocFileRec>, kDocumentSlots> DocFile{};

// Zoom percent (25 to 600) of each slot 0 to 10; the slot's part geometry is held at it.
inline constexpr int16_t kDefaultZoom = 100;
inline std::array<int16_t, kSlotCount> ZoomRate = [] {
  std::array<int16_t, kSlotCount> rates{};
  rates.fill(kDefaultZoom);
  return rates;
}();

// -1 when part n of the current document is selected, 0 otherwise.
inline std::array<int16_t, kMaxParts> SelectFlag{};

// The start-up sizing: Parts, ClipParts and PreviewParts keep part index 0 only, with what it
// holds, where they hold records; what holds none stays without.
void InitPartsTables();

// Everything above back to its state when the program starts (tests call it).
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
