#pragma once
// One undo history of at most ten steps for all open documents together. A step records one
// part of one document: its whole record before a change and after it. Commands record one
// step per part they change (one that would record more than the history holds asks first,
// editor/commands/undo_reach.h); Undo and Redo replay one step at a time in the step's document,
// bringing its window to the front first. A step names its document by its address, so a
// document's steps are forgotten before it goes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt {

class Document;

inline constexpr int kUndoSteps = 10;

// The operation of a step.
namespace UndoOp {
inline constexpr int16_t kChange = 0;  // the part was created or changed
inline constexpr int16_t kDelete = 1;  // the part was deleted
}  // namespace UndoOp

// What a step is about. A row with all fields 0 (and no document) is the blank row.
struct UndoEntryRow {
  int16_t iPartsNo = 0;          // the part's index in its document's list when the step was recorded
  int16_t iOperation = 0;        // UndoOp
  Document* document = nullptr;  // the document the part belongs to
  int16_t iSpare = 0;
  bool operator==(const UndoEntryRow&) const = default;
};

// The part records of the ten steps, made when a step is first written: a program that has
// recorded no step holds none. Read from a const object, a record never made reads blank.
class StepRecords {
 public:
  using Records = std::array<PartsRec, kUndoSteps>;

  PartsRec& operator[](std::size_t i) { return records()[i]; }
  const PartsRec& operator[](std::size_t i) const { return held_ ? (*held_)[i] : BlankPartsRec; }
  PartsRec& at(std::size_t i) { return records().at(i); }
  Records::iterator begin() { return records().begin(); }
  Records::iterator end() { return records().end(); }
  static constexpr std::size_t size() { return kUndoSteps; }
  // Whether the records are made.
  bool isMade() const { return held_ != nullptr; }
  // Every record becomes `record`; records never made stay unmade when it is blank.
  void fill(const PartsRec& record) {
    if (held_ || record != BlankPartsRec) records().fill(record);
  }

 private:
  Records& records() {
    if (!held_) held_ = std::make_unique<Records>();
    return *held_;
  }
  std::unique_ptr<Records> held_;
};

// The history shared by the open documents. Index i of the three arrays is step i, the oldest
// at 0. The number of recorded steps is the index of the first undoParts entry of kind 0.
class UndoHistory {
 public:
  // Before-snapshots; kind -1 marks a step that created its part.
  StepRecords undoParts;
  // After-snapshots; kind -1 (and nothing else) marks a step that deleted its part.
  StepRecords redoParts;
  std::array<UndoEntryRow, kUndoSteps> entries{};
  // How many of the newest steps are undone (and can be redone).
  int16_t undoneCount = 0;
};

// The program's history.
UndoHistory& SharedUndoHistory();

// Records the state of part n of the document
// before a change (op 0) or a deletion (op 1), as a new step. Steps that were undone are
// dropped; with ten steps held the oldest is. A step still waiting for its after-state is
// dropped first. A document the undo host has no window for records no step.
void SaveUndo(Document& doc, int16_t n, int16_t op);

// Records the state of part n after the change as the other half of the step SaveUndo opened. A change that left no part there drops the step; without an
// open step nothing happens.
void SaveRedo(Document& doc, int16_t n, int16_t op);

// Undoes the newest step that is not undone; nothing when none is left. kFull or kNoMemory,
// and nothing done, when the step's part cannot be put back into its document (the caller says
// why); kFree otherwise.
PartRoom DoUndo();

// Redoes the most recently undone step; nothing when none is undone. kFull or kNoMemory as
// DoUndo.
PartRoom DoRedo();

// Forgets every step and disables both tools.
void ClearUndo();

// Forgets the steps of one document, keeping the others in order.
// Called when the document's parts are removed without a step (closing it, removing linked
// parts): the part numbers of its steps would name other parts, or parts of another document.
void ForgetDocumentUndo(const Document& doc);

// The history back to its start-up state without touching the tools (tests call it).
void ResetUndoHistory();

}  // namespace qlt
