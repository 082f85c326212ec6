#pragma once
// The one way a document's parts change. An edit is written against a copy of the parts (a
// PartsEditor); when it returns, the document writes the records it changed, closes the gaps
// that removed parts left, marks itself changed and tells its views which parts changed, before
// the records change and after, with the undo steps it asked for (core/document_listener.h: the
// editor's undo history is one of the views). Whether an edit takes undo steps is the caller's
// stated choice.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt {

class Document;

// Whether an edit stands in the undo history.
enum class UndoChoice : uint8_t {
  // One step for every part the edit names (changes, makes or removes), in the order it named
  // them, as the commands, dialogs and paste take them.
  kStep,
  // No step, on purpose: the nudge of the arrow keys, the numbers a print moves on, the data a
  // print stores, a step being undone or redone, the library's edits, a document being built.
  kNoStep,
  // A step begun and left open for each named part: its state before is recorded, its state
  // after waits for a kFinishStep edit (a drawing tool's part, armed before it is drawn). Any
  // other step, undo or redo drops a step still open.
  kOpenStep,
  // The open step finished with each named part as the edit leaves it; a part left blank drops
  // it, and without an open step none is taken.
  kFinishStep,
};

// The operation of an undo step.
namespace UndoOp {
inline constexpr int16_t kChange = 0;  // the part was created or changed
inline constexpr int16_t kDelete = 1;  // the part was deleted
}  // namespace UndoOp

// One part an edit that takes steps named: its number in the list before the edit, what was
// done to it and its record before and after (a blank record where there was or is no part).
// An edit that opens a step gives the record it leaves as `after` too; the history keeps only
// `before` until the step is finished.
struct PartsStep {
  int16_t n = 0;
  int16_t op = UndoOp::kChange;
  PartsRec before;
  PartsRec after;
};

// The parts an edit is about to change, or has changed: what a view needs to take off what it
// shows of them and draw them again. Numbers are part numbers of the list before the edit
// (`before`: records that change or go) and after it (`after`: records that changed or came).
// An edit that takes, opens or finishes steps (`undo`) lists them, in the order it named the
// parts, for the undo history; they are filled in by the time the edit is heard as done, and
// left out when the list closed up behind parts that went without steps.
struct PartsEdit {
  UndoChoice undo = UndoChoice::kNoStep;
  std::vector<int16_t> before;
  std::vector<int16_t> after;
  std::vector<PartsStep> steps;
};

// A copy of a document's parts an edit works on. Records named through change() or remove()
// take an undo step each when the edit takes steps; records changed through records() (the
// linked parts that follow a source, the drawing order) take none.
class PartsEditor {
 public:
  explicit PartsEditor(const Document& doc);

  // Record n as the edit leaves it so far; a blank record past the document's room.
  const PartsRec& part(int16_t n) const;
  // The number of parts of the copy (its first empty record).
  int16_t count() const { return CountParts(records()); }

  // Record n to change (a blank record at the end of the list makes a part). The document must
  // have room for it (CheckPartsNo); a number past it throws std::out_of_range.
  PartsRec& change(int16_t n);
  // Part n goes; the list closes up behind it, with the selection, when the edit ends.
  void remove(int16_t n);
  // The list closes up, with the selection, behind records blanked through records() when the
  // edit ends: parts that go without a step of their own. The document's undo steps go then too
  // (DocumentListener::stepsVoided), since the part numbers they hold would name other parts.
  void closeGaps() {
    removes_ = true;
    gapsWithoutSteps_ = true;
  }
  // Every record of the copy, for routines that work on a whole list.
  PartsCopy records() {
    wholeList_ = true;
    return {records_.data(), records_.size()};
  }
  PartList records() const { return {records_.data(), records_.size()}; }
  // The edit changed nothing the document's file holds (a print's working copies of data): the
  // changed mark stays as it is.
  void keepChangedMark() { marksChanged_ = false; }

 private:
  friend class Document;
  struct Named {
    int16_t n;
    int16_t op;
  };
  void name(int16_t n, int16_t op);

  std::vector<PartsRec> records_;
  std::vector<Named> named_;
  // Whether records() was handed out: only then may records the edit did not name differ.
  bool wholeList_ = false;
  bool removes_ = false;
  bool gapsWithoutSteps_ = false;
  bool marksChanged_ = true;
};

}  // namespace qlt
