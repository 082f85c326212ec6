#pragma once
// How a confirmed part dialog stores its part as one undo step: the selection is cleared, the
// parts that link to the part are deleted first when the user agreed to it, then one edit takes
// the record the dialog writes, updates the parts linking to a link source, renumbers the
// drawing order and selects the part. The window that shows the document erases and redraws
// what the edits touch (core/document_listener.h).

#include <cstdint>
#include <functional>

#include "core/parts_rec.h"

class QDialog;

namespace qlt {

class Document;

struct PartCommit {
  int16_t partNo = -1;  // the part's slot: the edited part, or the free slot of a new part
  bool newPart = false;
  bool deleteLinked = false;  // DeleteLinkedFlag: remove the parts that link to the part
  bool linkSource = false;    // chkLinkSrc: the parts linking to it are updated afterwards
  // Writes the part's record, staged by the edit, as the dialog leaves it; partNo is the number
  // the part has in the edit.
  std::function<void(PartsRec& part, int16_t partNo)> store;
};

// Runs the commit on `doc`; returns the number the part has at its end (deleting linked parts
// may move it down the list).
int16_t CommitPart(Document& doc, const PartCommit& commit);

// What OK of the text, barcode and 2D-code dialogs does once every check has passed: the part
// of slot partNo (new when iPartsNum is -1) is committed, its linked parts deleted first when deleteLinkedFlag is 1 and
// updated after when it is a link source; then the dialog closes.
void CommitDataPart(QDialog& dialog, Document& doc, int16_t partNo, int16_t iPartsNum, int16_t deleteLinkedFlag, bool linkSource,
                    std::function<void(PartsRec& part, int16_t partNo)> store);

// The slot OK stores the part in: iPartsNum for an existing part, the first free slot for a new
// one, with room for the end marker after it. -1 after message 2 when the document has no room
// for another part (the dialog then closes without storing).
int16_t PartSlotForOk(Document& doc, int16_t iPartsNum);

}  // namespace qlt
