#pragma once
// The undo host of the tests: records which window was brought to the front, the state of the
// Undo and Redo tools, the erase and redraw lists the documents it brought to the front
// announced since, and the rebuilt images. Every document has a window unless the test lists it
// in `withoutWindow`. Installs itself for its lifetime.

#include <map>
#include <set>
#include <vector>

#include "core/document.h"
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
    if (current != nullptr) current->setSelectFlag({});
  }
  void bringToFront(Document& doc) override {
    frontDocuments.push_back(&doc);
    current = &doc;
    DocumentSubscription& subscription = subscriptions_[&doc];
    if (!subscription.active()) subscription = doc.subscribe(drawing_);
  }
  bool keepsSteps(const Document& doc) const override { return !withoutWindow.contains(&doc); }
  void refreshLinkedParts(PartsCopy) override { ++linkedRefreshes; }
  void rebuildImageBitmap(Document&, int16_t partNo) override { rebuiltImages.push_back(partNo); }
  void setUndoEnabled(bool enabled) override { undoEnabled = enabled; }
  void setRedoEnabled(bool enabled) override { redoEnabled = enabled; }

  bool undoEnabled = false;
  bool redoEnabled = false;
  int selectionClears = 0;
  int linkedRefreshes = 0;
  // The document of the active window: the test's, until one is brought to the front.
  Document* current = nullptr;
  std::vector<Document*> frontDocuments;
  std::set<const Document*> withoutWindow;
  std::vector<PartFlags> erased;
  std::vector<PartFlags> redrawn;
  std::vector<int16_t> rebuiltImages;

 private:
  struct Drawing : DocumentListener {
    explicit Drawing(FakeUndoHost& owner) : host(owner) {}
    // An edit names its parts; heard as flag lists.
    void partsChanging(const PartsEdit& edit) override { host.erased.push_back(Flags(edit.before)); }
    void partsEdited(const PartsEdit& edit) override { host.redrawn.push_back(Flags(edit.after)); }
    static PartFlags Flags(const std::vector<int16_t>& parts) {
      PartFlags flags{};
      for (const int16_t n : parts) flags.at(static_cast<std::size_t>(n)) = -1;
      return flags;
    }
    FakeUndoHost& host;
  };
  Drawing drawing_{*this};
  std::map<const Document*, DocumentSubscription> subscriptions_;
  UndoHost* previous_;
};

}  // namespace qlt::test
