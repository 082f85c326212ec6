#include "core/undo_redo.h"

#include <algorithm>
#include <utility>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/redraw_marks.h"
#include "core/undo_host.h"

namespace qlt {

UndoHistory& SharedUndoHistory() {
  static UndoHistory history;
  return history;
}

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A creation is marked -1, never 0, so the first before-snapshot of kind 0 ends the history.
int RecordedSteps() {
  for (int i = 0; i < kUndoSteps; ++i) {
    if (std::as_const(SharedUndoHistory().undoParts)[At(i)].iKind == PartKind::kEmpty) return i;
  }
  return kUndoSteps;
}

// The newest step still waits for its after-state (a drawing that was started but not
// finished).
bool HasOpenStep(int recorded) {
  return recorded > 0 && std::as_const(SharedUndoHistory().redoParts)[At(recorded - 1)].iKind == PartKind::kEmpty;
}

void BlankStep(int i) {
  UndoHistory& history = SharedUndoHistory();
  history.undoParts[At(i)] = BlankPartsRec;
  history.redoParts[At(i)] = BlankPartsRec;
  history.entries[At(i)] = UndoEntryRow{};
}

// An unfinished step is never replayed and never pairs with a later after-state.
void DropOpenStep() {
  const int recorded = RecordedSteps();
  if (!HasOpenStep(recorded)) return;
  BlankStep(recorded - 1);
  CurrentUndoHost().setUndoEnabled(recorded - 1 - SharedUndoHistory().undoneCount > 0);
}

bool IsPartIndex(int16_t n) { return IsPartsTableNumber(n); }

// Putting a part back into a list needs a free part number and a record past it for the end.
PartRoom RoomToInsertPart(Document& doc) {
  const int16_t count = CountParts(doc.partList());
  if (count >= kMaxParts) return PartRoom::kFull;
  return GrowPartsTables(doc, count + 1) ? PartRoom::kFree : PartRoom::kNoMemory;
}

// Puts `record` at index n of the document's list, moving the parts from n on up by one, or at the
// end when the list has become shorter than n. Returns the index used.
int16_t InsertPart(Document& doc, int16_t n, const PartsRec& record) {
  const int16_t count = CountParts(doc.partList());
  if (count < n) {
    doc.part(count) = record;
    return count;
  }
  for (int k = count - 1; k >= n; --k) doc.part(k + 1) = std::move(doc.part(k));
  doc.part(n) = record;
  return n;
}

// Takes part n out of the document's list and closes the gap, so that parts after it stay in
// the list.
void RemovePart(Document& doc, int16_t n) {
  const int16_t count = CountParts(doc.partList());
  if (n >= count) return;
  doc.part(n) = BlankPartsRec;
  PackParts(doc, count);
}

void MarkAround(PartFlags& flags, const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  MarkPartsInRect(doc, flags, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
}

// A restored record's right and bottom edges and working copy (which the snapshot left out)
// follow its corner and size again, and its cached pictures are made stale (or rebuilt, for an
// image).
void PutSnapshotBack(Document& doc, int16_t n, PartFlags& redraw) {
  PartsRec& part = doc.part(n);
  SetGeometryFromSize(part);
  switch (part.iKind) {
    case PartKind::kText:
      if (part.iDotFont == 1) part.iRedraw = 1;
      break;
    case PartKind::kBarcode:
      part.sBarPicData.clear();
      break;
    case PartKind::kImage:
      CurrentUndoHost().rebuildImageBitmap(doc, n);
      break;
    case PartKind::kBar2D:
      part.sBar2DPicData.clear();
      break;
    default:
      break;
  }
  // A filled box or circle covers what lies under it: those parts are repainted with it.
  const PartsRec& restored = doc.part(n);
  if ((restored.iKind == PartKind::kBox || restored.iKind == PartKind::kCircle) && restored.iBackMode == 1) {
    MarkAround(redraw, doc, n);
  }
}

// The step's document is the one the user sees it replayed in.
void BringToFront(Document& doc) {
  UndoHost& host = CurrentUndoHost();
  host.clearSelection();
  host.bringToFront(doc);
}

// Only a document with a window that Undo can bring forward keeps steps.
bool KeepsSteps(const Document& doc) { return CurrentUndoHost().keepsSteps(doc); }

}  // namespace

void SaveUndo(Document& doc, int16_t n, int16_t op) {
  if (!IsPartIndex(n) || !KeepsSteps(doc)) return;
  UndoHistory& history = SharedUndoHistory();
  DropOpenStep();
  UndoHost& host = CurrentUndoHost();
  const int recorded = RecordedSteps();
  int i = recorded;
  if (history.undoneCount > 0) {
    // No branching history: the undone steps go and the new step takes the first of them.
    i = recorded - history.undoneCount;
    for (int k = i; k < kUndoSteps; ++k) BlankStep(k);
    history.undoneCount = 0;
    host.setRedoEnabled(false);
  } else if (recorded == kUndoSteps) {
    std::rotate(history.undoParts.begin(), history.undoParts.begin() + 1, history.undoParts.end());
    std::rotate(history.redoParts.begin(), history.redoParts.begin() + 1, history.redoParts.end());
    std::rotate(history.entries.begin(), history.entries.begin() + 1, history.entries.end());
    i = kUndoSteps - 1;
    BlankStep(i);
  }
  PartsRec& before = history.undoParts[At(i)];
  before = doc.part(n);
  if (before.iKind == PartKind::kEmpty) before.iKind = PartKind::kAbsent;
  before.dPrevPosi_X = 0;
  before.dPrevPosi_Y = 0;
  before.dPrevPosi_X2 = 0;
  before.dPrevPosi_Y2 = 0;
  UndoEntryRow& entry = history.entries[At(i)];
  entry.iPartsNo = n;
  entry.iOperation = op;
  entry.document = &doc;
  host.setUndoEnabled(true);
}

void SaveRedo(Document& doc, int16_t n, int16_t op) {
  UndoHistory& history = SharedUndoHistory();
  const int recorded = RecordedSteps();
  if (!HasOpenStep(recorded) || !IsPartIndex(n) || !KeepsSteps(doc)) return;
  const int i = recorded - 1;
  PartsRec& after = history.redoParts[At(i)];
  UndoEntryRow& entry = history.entries[At(i)];
  if (op == UndoOp::kDelete) {
    after = BlankPartsRec;
    after.iKind = PartKind::kAbsent;
    entry.iOperation = UndoOp::kDelete;
  } else if (doc.part(n).iKind == PartKind::kEmpty) {
    // Nothing was made after all: there is nothing to undo.
    BlankStep(i);
    CurrentUndoHost().setUndoEnabled(i - history.undoneCount > 0);
    return;
  } else {
    after = doc.part(n);
  }
  entry.document = &doc;
  MarkDocumentChanged(doc);
}

PartRoom DoUndo() {
  UndoHistory& history = SharedUndoHistory();
  DropOpenStep();
  const int recorded = RecordedSteps();
  if (recorded <= history.undoneCount) return PartRoom::kFree;
  const int i = recorded - history.undoneCount - 1;
  UndoEntryRow& entry = history.entries[At(i)];
  Document& doc = *entry.document;
  int16_t n = entry.iPartsNo;
  const bool created = history.undoParts[At(i)].iKind == PartKind::kAbsent;
  const bool deleted = !created && entry.iOperation == UndoOp::kDelete;
  if (deleted) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  UndoHost& host = CurrentUndoHost();
  BringToFront(doc);
  PartFlags redraw{};
  PartFlags erase{};
  if (!deleted) {
    MarkAround(redraw, doc, n);
    erase[At(n)] = -1;
    doc.announcePartsLeaving({.invertedBack = true, .erased = erase});
    ExpandRedrawList(doc, redraw, erase);
  }

  if (created) {
    // Parts appended after the created one without a step of their own stay in the list.
    RemovePart(doc, n);
  } else if (deleted) {
    // The part comes back at its number, or at the end of a list that has become shorter, and
    // is drawn above all others.
    const int16_t count = CountParts(doc.partList());
    n = InsertPart(doc, n, history.undoParts[At(i)]);
    entry.iPartsNo = n;
    doc.part(n).iOrder = count;
  } else {
    doc.part(n) = history.undoParts[At(i)];
  }
  redraw[At(n)] = -1;
  if (!created) PutSnapshotBack(doc, n, redraw);

  if (i == 0) host.setUndoEnabled(false);
  host.setRedoEnabled(true);
  ++history.undoneCount;
  SetPartsOrder(doc);
  // The parts linked to a part put back show the data it gives them now.
  host.refreshLinkedParts(redraw);
  doc.announcePartsChanged(redraw);
  MarkDocumentChanged(doc);
  return PartRoom::kFree;
}

PartRoom DoRedo() {
  UndoHistory& history = SharedUndoHistory();
  DropOpenStep();
  const int undone = history.undoneCount;
  if (undone <= 0) return PartRoom::kFree;
  const int i = RecordedSteps() - undone;
  UndoEntryRow& entry = history.entries[At(i)];
  Document& doc = *entry.document;
  int16_t n = entry.iPartsNo;
  const bool deletes = history.redoParts[At(i)].iKind == PartKind::kAbsent;
  const bool creates = !deletes && history.undoParts[At(i)].iKind == PartKind::kAbsent;
  if (creates) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  UndoHost& host = CurrentUndoHost();
  history.undoneCount = static_cast<int16_t>(undone - 1);
  BringToFront(doc);
  PartFlags redraw{};
  PartFlags erase{};
  // A created part whose number is held by a part appended since its undo comes back in front
  // of it: nothing of the created part is on the canvas to erase, and the area to repaint is
  // known only once it is back.
  const bool movesOthers = creates && n < CountParts(doc.partList());
  if (!movesOthers) {
    erase[At(n)] = -1;
    doc.announcePartsLeaving({.invertedBack = true, .erased = erase});
    MarkAround(redraw, doc, n);
    ExpandRedrawList(doc, redraw, erase);
  }

  if (deletes) {
    redraw[At(n)] = 0;
    doc.announcePartsChanged(redraw);
    const int16_t count = CountParts(doc.partList());
    doc.part(n) = BlankPartsRec;
    PackParts(doc, count);
  } else if (creates) {
    // Like a deleted part brought back, it is drawn above all others: the drawing order may
    // have changed since without a step.
    const int16_t count = CountParts(doc.partList());
    n = InsertPart(doc, n, history.redoParts[At(i)]);
    entry.iPartsNo = n;
    doc.part(n).iOrder = count;
    PutSnapshotBack(doc, n, redraw);
    if (movesOthers) {
      doc.announcePartsLeaving({.invertedBack = true});
      MarkAround(redraw, doc, n);
      ExpandRedrawList(doc, redraw, erase);
    }
  } else {
    doc.part(n) = history.redoParts[At(i)];
    PutSnapshotBack(doc, n, redraw);
  }

  if (history.undoneCount == 0) host.setRedoEnabled(false);
  host.setUndoEnabled(true);
  PackParts(doc, CountParts(doc.partList()));  // renumbers the drawing order only
  if (!deletes) {
    redraw[At(n)] = -1;
    SetPartsOrder(doc);
    host.refreshLinkedParts(redraw);
    doc.announcePartsChanged(redraw);
  }
  MarkDocumentChanged(doc);
  return PartRoom::kFree;
}

void ClearUndo() {
  ResetUndoHistory();
  UndoHost& host = CurrentUndoHost();
  host.setUndoEnabled(false);
  host.setRedoEnabled(false);
}

void ForgetDocumentUndo(const Document& doc) {
  UndoHistory& history = SharedUndoHistory();
  const int recorded = RecordedSteps();
  const int firstUndone = recorded - history.undoneCount;
  int kept = 0;
  int keptUndone = 0;
  for (int i = 0; i < recorded; ++i) {
    if (history.entries[At(i)].document == &doc) continue;
    if (kept != i) {
      history.undoParts[At(kept)] = std::move(history.undoParts[At(i)]);
      history.redoParts[At(kept)] = std::move(history.redoParts[At(i)]);
      history.entries[At(kept)] = history.entries[At(i)];
    }
    if (i >= firstUndone) ++keptUndone;
    ++kept;
  }
  if (kept == recorded) return;
  for (int k = kept; k < kUndoSteps; ++k) BlankStep(k);
  history.undoneCount = static_cast<int16_t>(keptUndone);
  UndoHost& host = CurrentUndoHost();
  host.setUndoEnabled(kept - keptUndone > 0);
  host.setRedoEnabled(keptUndone > 0);
}

void ResetUndoHistory() {
  UndoHistory& history = SharedUndoHistory();
  history.undoParts.fill(BlankPartsRec);
  history.redoParts.fill(BlankPartsRec);
  history.entries.fill(UndoEntryRow{});
  history.undoneCount = 0;
}

}  // namespace qlt
