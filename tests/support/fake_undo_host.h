#pragma once
// The undo host of the tests: records which window was brought to the front, the state of the
// Undo and Redo tools, the redraw lists and the rebuilt images. Installs itself for its
// lifetime.

#include <vector>

#include "core/document.h"
#include "core/document_slots.h"
#include "core/undo_host.h"

namespace qlt::test {

class FakeUndoHost : public UndoHost {
 public:
  FakeUndoHost() : previous_(SetUndoHost(this)) {}
  ~FakeUndoHost() override { SetUndoHost(previous_); }
  FakeUndoHost(const FakeUndoHost&) = delete;
  FakeUndoHost& operator=(const FakeUndoHost&) = delete;

  void clearSelection() override {
    ++selectionClears;
    SelectFlag.fill(0);
  }
  void bringToFront(Document& doc) override {
    frontDocuments.push_back(&doc);
    frontSlots.push_back(static_cast<int16_t>(SlotOfDocument(doc)));
  }
  void markPartsInRect(PartFlags&, double, double, double, double, double, int16_t) override {}
  void redrawBackModeParts() override {}
  void eraseMarkedParts(const PartFlags& flags) override { erased.push_back(flags); }
  void expandRedrawList(PartFlags&, PartFlags&) override {}
  void redrawAfterEdit(const PartFlags& redraw) override { redrawn.push_back(redraw); }
  void refreshLinkedParts(PartFlags&) override { ++linkedRefreshes; }
  void rebuildImageBitmap(Document&, int16_t partNo) override { rebuiltImages.push_back(partNo); }
  void setUndoEnabled(bool enabled) override { undoEnabled = enabled; }
  void setRedoEnabled(bool enabled) override { redoEnabled = enabled; }

  bool undoEnabled = false;
  bool redoEnabled = false;
  int selectionClears = 0;
  int linkedRefreshes = 0;
  std::vector<Document*> frontDocuments;
  // The slots of frontDocuments, -1 for a document no slot holds.
  std::vector<int16_t> frontSlots;
  std::vector<PartFlags> erased;
  std::vector<PartFlags> redrawn;
  std::vector<int16_t> rebuiltImages;

 private:
  UndoHost* previous_;
};

}  // namespace qlt::test
