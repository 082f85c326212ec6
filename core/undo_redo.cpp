#include "core/undo_redo.h"

#include <algorithm>
#include <utility>

#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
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

// Puts `record` at index n of the edited list, moving the parts from n on up by one, or at the
// end when the list has become shorter than n, drawn above all others. Returns the index used.
int16_t InsertPart(PartsEditor& edit, int16_t n, const PartsRec& record) {
  const int16_t count = edit.count();
  const int16_t at = std::min(n, count);
  for (int k = count - 1; k >= at; --k) edit.change(static_cast<int16_t>(k + 1)) = edit.part(static_cast<int16_t>(k));
  PartsRec& inserted = edit.change(at);
  inserted = record;
  inserted.iOrder = count;
  return at;
}

// A restored record's right and bottom edges and working copy (which the snapshot left out)
// follow its corner and size again, and its cached pictures are made stale (an image's picture
// is made again once it is back).
void PutSnapshotBack(PartsRec& part) {
  SetGeometryFromSize(part);
  switch (part.iKind) {
    case PartKind::kText:
      if (part.iDotFont == 1) part.iRedraw = 1;
      break;
    case PartKind::kBarcode:
      part.sBarPicData.clear();
      break;
    case PartKind::kBar2D:
      part.sBar2DPicData.clear();
      break;
    default:
      break;
  }
}

void RebuildImageOf(Document& doc, int16_t n) {
  if (doc.part(n).iKind == PartKind::kImage) CurrentUndoHost().rebuildImageBitmap(doc, n);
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
  const PartsRec& before = std::as_const(history.undoParts)[At(i)];
  const bool created = before.iKind == PartKind::kAbsent;
  const bool deleted = !created && entry.iOperation == UndoOp::kDelete;
  if (deleted) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  UndoHost& host = CurrentUndoHost();
  BringToFront(doc);
  // A replayed step is not a step of its own.
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    if (created) {
      // Parts appended after the created one without a step of their own stay in the list.
      if (n < edit.count()) edit.remove(n);
    } else if (deleted) {
      // The part comes back at its number, or at the end of a list that has become shorter.
      n = InsertPart(edit, n, before);
      entry.iPartsNo = n;
    } else {
      edit.change(n) = before;
    }
    if (!created) PutSnapshotBack(edit.change(n));
    SetPartsOrder(edit.records());
    // The parts linked to a part put back show the data it gives them now.
    host.refreshLinkedParts(edit.records());
  });
  if (!created) RebuildImageOf(doc, n);

  if (i == 0) host.setUndoEnabled(false);
  host.setRedoEnabled(true);
  ++history.undoneCount;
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
  const PartsRec& after = std::as_const(history.redoParts)[At(i)];
  const bool deletes = after.iKind == PartKind::kAbsent;
  const bool creates = !deletes && std::as_const(history.undoParts)[At(i)].iKind == PartKind::kAbsent;
  if (creates) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  UndoHost& host = CurrentUndoHost();
  history.undoneCount = static_cast<int16_t>(undone - 1);
  BringToFront(doc);
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    if (deletes) {
      if (n < edit.count()) edit.remove(n);
      return;
    }
    if (creates) {
      // Like a deleted part brought back, it is drawn above all others: the drawing order may
      // have changed since without a step.
      n = InsertPart(edit, n, after);
      entry.iPartsNo = n;
    } else {
      edit.change(n) = after;
    }
    PutSnapshotBack(edit.change(n));
    PackParts(edit.records(), edit.count());  // renumbers the drawing order only
    SetPartsOrder(edit.records());
    host.refreshLinkedParts(edit.records());
  });
  if (!deletes) RebuildImageOf(doc, n);

  if (history.undoneCount == 0) host.setRedoEnabled(false);
  host.setUndoEnabled(true);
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
