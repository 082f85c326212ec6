#include "editor/commands/undo_history.h"

#include <algorithm>
#include <utility>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/document_listener.h"
#include "core/parts_order.h"
#include "render/image_part_pictures.h"

namespace qlt {

// Hears one followed document's edits for the history.
class UndoHistory::Follower : public DocumentListener {
 public:
  Follower(UndoHistory& history, Document& doc)
      : history_(history), doc_(doc), subscription_(doc.subscribe(*this)) {}

  void partsEdited(const PartsEdit& edit) override { history_.hear(doc_, edit); }
  void stepsVoided() override { history_.forget(doc_); }
  bool keepsSteps() const override { return true; }
  // Whether the document is still there to be heard.
  bool hears() const { return subscription_.active(); }

 private:
  UndoHistory& history_;
  Document& doc_;
  DocumentSubscription subscription_;
};

namespace {

// Putting a part back into a list needs a free part number and a record past it for the end.
PartRoom RoomToInsertPart(Document& doc) {
  const int16_t count = CountParts(std::as_const(doc).partList());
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

// What a part gives the parts linked to it and takes from its sources: all of its record but its
// place and size and the pictures cached from its data.
PartsRec LinkedContent(PartsRec part) {
  for (double PartsRec::*field : {&PartsRec::dPosi_X, &PartsRec::dPosi_Y, &PartsRec::dPosi_X2, &PartsRec::dPosi_Y2,
                                  &PartsRec::dSize_W, &PartsRec::dSize_H, &PartsRec::dPrevPosi_X, &PartsRec::dPrevPosi_Y,
                                  &PartsRec::dPrevPosi_X2, &PartsRec::dPrevPosi_Y2}) {
    part.*field = 0;
  }
  part.sBarPicData.clear();
  part.sBar2DPicData.clear();
  part.iRedraw = 0;
  return part;
}

// Whether putting `record` in place of part n changes what any linked part shows: a part that
// only goes back to another place or size leaves the links as they stand, so that undoing a
// move leaves every other record as it was.
bool Relinks(const PartsEditor& edit, int16_t n, const PartsRec& record) {
  return LinkedContent(edit.part(n)) != LinkedContent(record);
}

// The parts linked to a part put back show the data it gives them now, and the order of
// drawing stays without gaps: a replayed step is not a step of its own.
void FinishReplay(PartsEditor& edit, bool relinks) {
  SetPartsOrder(edit.records());
  if (relinks) UpdateLinkedParts(edit.records(), LinkMode::kEditing);
}

void RebuildImageOf(Document& doc, int16_t n) {
  if (std::as_const(doc).part(n).iKind == PartKind::kImage) RebuildImageBitmap(doc, n);
}

// A record as a step holds it: no part is kind kAbsent, and the working copy of the geometry is
// left out.
PartsRec Snapshot(const PartsRec& record) {
  PartsRec held = record;
  if (held.iKind == PartKind::kEmpty) held.iKind = PartKind::kAbsent;
  held.dPrevPosi_X = 0;
  held.dPrevPosi_Y = 0;
  held.dPrevPosi_X2 = 0;
  held.dPrevPosi_Y2 = 0;
  return held;
}

}  // namespace

UndoHistory::UndoHistory(Windows windows) : windows_(std::move(windows)) {}

UndoHistory::~UndoHistory() = default;

void UndoHistory::follow(Document& doc) {
  // A document that went before it was unfollowed may leave its place to a new one.
  std::unique_ptr<Follower>& follower = followers_[&doc];
  if (!follower || !follower->hears()) follower = std::make_unique<Follower>(*this, doc);
}

void UndoHistory::unfollow(const Document& doc) {
  forget(doc);
  followers_.erase(&doc);
}

void UndoHistory::hear(Document& doc, const PartsEdit& edit) {
  for (const PartsStep& step : edit.steps) {
    switch (edit.undo) {
      case UndoChoice::kStep:
        open(doc, step);
        finish(doc, step);
        break;
      case UndoChoice::kOpenStep: open(doc, step); break;
      case UndoChoice::kFinishStep: finish(doc, step); break;
      case UndoChoice::kNoStep: break;
    }
  }
}

void UndoHistory::open(Document& doc, const PartsStep& part) {
  dropOpenStep();
  if (undone_ > 0) {
    // No branching history: the undone steps go.
    steps_.resize(steps_.size() - static_cast<std::size_t>(undone_));
    undone_ = 0;
  } else if (steps_.size() == kUndoSteps) {
    steps_.pop_front();
  }
  steps_.push_back({&doc, part.n, part.op, Snapshot(part.before), BlankPartsRec});
  toolsChanged();
}

void UndoHistory::finish(const Document& doc, const PartsStep& part) {
  if (!hasOpenStep() || steps_.back().document != &doc || steps_.back().n != part.n) return;
  Step& step = steps_.back();
  if (part.op == UndoOp::kDelete) {
    step.op = UndoOp::kDelete;
    step.after.iKind = PartKind::kAbsent;
  } else if (part.after.iKind == PartKind::kEmpty) {
    // Nothing was made after all: there is nothing to undo.
    steps_.pop_back();
    toolsChanged();
  } else {
    step.after = part.after;
  }
}

// A step still open is never replayed and never pairs with a later edit's after-state.
void UndoHistory::dropOpenStep() {
  if (!hasOpenStep()) return;
  steps_.pop_back();
  toolsChanged();
}

bool UndoHistory::hasOpenStep() const {
  return !steps_.empty() && steps_.back().after.iKind == PartKind::kEmpty;
}

PartRoom UndoHistory::undo() {
  dropOpenStep();
  if (!canUndo()) return PartRoom::kFree;
  Step& step = steps_[steps_.size() - static_cast<std::size_t>(undone_) - 1];
  Document& doc = *step.document;
  const bool created = step.before.iKind == PartKind::kAbsent;
  const bool deleted = !created && step.op == UndoOp::kDelete;
  if (deleted) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  bringToFront(doc);
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    bool relinks = true;
    if (created) {
      // Parts appended after the created one without a step of their own stay in the list.
      if (step.n < edit.count()) edit.remove(step.n);
    } else if (deleted) {
      // The part comes back at its number, or at the end of a list that has become shorter.
      step.n = InsertPart(edit, step.n, step.before);
    } else {
      relinks = Relinks(edit, step.n, step.before);
      edit.change(step.n) = step.before;
    }
    if (!created) PutSnapshotBack(edit.change(step.n));
    FinishReplay(edit, relinks);
  });
  if (!created) RebuildImageOf(doc, step.n);
  ++undone_;
  toolsChanged();
  return PartRoom::kFree;
}

PartRoom UndoHistory::redo() {
  dropOpenStep();
  if (!canRedo()) return PartRoom::kFree;
  Step& step = steps_[steps_.size() - static_cast<std::size_t>(undone_)];
  Document& doc = *step.document;
  const bool deletes = step.after.iKind == PartKind::kAbsent;
  const bool creates = !deletes && step.before.iKind == PartKind::kAbsent;
  if (creates) {
    if (const PartRoom room = RoomToInsertPart(doc); room != PartRoom::kFree) return room;
  }

  --undone_;
  bringToFront(doc);
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    if (deletes) {
      if (step.n < edit.count()) edit.remove(step.n);
      return;
    }
    bool relinks = true;
    if (creates) {
      // Like a deleted part brought back, it is drawn above all others: the drawing order may
      // have changed since without a step.
      step.n = InsertPart(edit, step.n, step.after);
    } else {
      relinks = Relinks(edit, step.n, step.after);
      edit.change(step.n) = step.after;
    }
    PutSnapshotBack(edit.change(step.n));
    PackParts(edit.records(), edit.count());  // renumbers the drawing order only
    FinishReplay(edit, relinks);
  });
  if (!deletes) RebuildImageOf(doc, step.n);
  toolsChanged();
  return PartRoom::kFree;
}

void UndoHistory::clear() {
  steps_.clear();
  undone_ = 0;
  toolsChanged();
}

// The steps of the other documents stay in their order.
void UndoHistory::forget(const Document& doc) {
  const auto firstUndone = steps_.end() - undone_;
  const auto undoneOfDoc = std::count_if(firstUndone, steps_.end(), [&doc](const Step& step) { return step.document == &doc; });
  const auto gone = std::remove_if(steps_.begin(), steps_.end(), [&doc](const Step& step) { return step.document == &doc; });
  if (gone == steps_.end()) return;
  steps_.erase(gone, steps_.end());
  undone_ -= static_cast<int>(undoneOfDoc);
  toolsChanged();
}

void UndoHistory::toolsChanged() const {
  if (windows_.toolsChanged) windows_.toolsChanged(canUndo(), canRedo());
}

void UndoHistory::bringToFront(Document& doc) const {
  if (windows_.bringToFront) windows_.bringToFront(doc);
}

}  // namespace qlt
