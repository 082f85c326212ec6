#pragma once
// How a confirmed part dialog stores its part as one undo step and redraws what changed: the
// selection is cleared, the old pictures of an existing part and of the linked parts are
// erased (and, when the user agreed to it, the parts that link to the part are deleted), the
// undo snapshot is taken, the dialog writes the record, the parts linking to a link source are
// updated, the redo snapshot is taken, the part is selected, the drawing order renumbered and
// the flagged parts redrawn on the active document window.

#include <cstdint>
#include <functional>

namespace qlt {

struct PartCommit {
  int16_t partNo = -1;  // the part's slot: the edited part, or the free slot of a new part
  bool newPart = false;
  bool deleteLinked = false;  // DeleteLinkedFlag: remove the parts that link to the part
  bool linkSource = false;    // chkLinkSrc: the parts linking to it are updated afterwards
  // The edited part's old rectangle is marked with its own line width and number (the text
  // dialog); otherwise with no line width and no part (the barcode dialog).
  bool markWithOwnLine = true;
  // Writes the record of the part number it is given, between the undo and redo snapshots.
  std::function<void(int16_t partNo)> store;
};

// Runs the commit; returns the number the part has at its end (deleting linked parts may
// move it down the list).
int16_t CommitPart(const PartCommit& commit);

// The slot OK stores the part in: iPartsNum for an existing part, the first free slot for a new
// one, with room for the end marker after it. -1 after message 2 when the document has no room
// for another part (the dialog then closes without storing).
int16_t PartSlotForOk(int16_t iPartsNum);

}  // namespace qlt
