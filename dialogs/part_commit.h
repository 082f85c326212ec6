#pragma once
// How a confirmed part dialog stores its part as one undo step and redraws what changed: the
// selection is cleared, the old pictures of an existing part and of the linked parts are
// erased (and, when the user agreed to it, the parts that link to the part are deleted), the
// undo snapshot is taken, the dialog writes the record, the parts linking to a link source are
// updated, the redo snapshot is taken, the part is selected, the drawing order renumbered and
// the flagged parts redrawn. What is erased and redrawn is said through the document
// (core/document_listener.h), for the window that shows it.

#include <cstdint>
#include <functional>

class QDialog;

namespace qlt {

class Document;

struct PartCommit {
  int16_t partNo = -1;  // the part's slot: the edited part, or the free slot of a new part
  bool newPart = false;
  bool deleteLinked = false;  // DeleteLinkedFlag: remove the parts that link to the part
  bool linkSource = false;    // chkLinkSrc: the parts linking to it are updated afterwards
  // The edited part's old rectangle is marked with its own line width and number (the text,
  // line, box and circle dialogs); otherwise with no line width and no part (the barcode,
  // 2D-code and image dialogs).
  bool markWithOwnLine = true;
  // An existing part: the parts with linked data are marked for redrawing too (the dialogs of
  // parts with data), and the marks spread to every part they meet (all but the line, box and
  // circle dialogs).
  bool markLinkedParts = true;
  bool spreadMarks = true;
  // Writes the record of the part number it is given, between the undo and redo snapshots.
  std::function<void(int16_t partNo)> store;
};

// Runs the commit on `doc`; returns the number the part has at its end (deleting linked parts
// may move it down the list).
int16_t CommitPart(Document& doc, const PartCommit& commit);

// What OK of the text, barcode and 2D-code dialogs does once every check has passed: the part
// of slot partNo (new when iPartsNum is -1) is committed, its linked parts deleted first when
// deleteLinkedFlag is 1 and updated after when it is a link source; then the dialog closes.
void CommitDataPart(QDialog& dialog, Document& doc, int16_t partNo, int16_t iPartsNum, int16_t deleteLinkedFlag, bool linkSource,
                    bool markWithOwnLine, std::function<void(int16_t partNo)> store);

// The slot OK stores the part in: iPartsNum for an existing part, the first free slot for a new
// one, with room for the end marker after it. -1 after message 2 when the document has no room
// for another part (the dialog then closes without storing).
int16_t PartSlotForOk(Document& doc, int16_t iPartsNum);

}  // namespace qlt
