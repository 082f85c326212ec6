#pragma once
// The editor's undo history following the documents a test gives it, as if a window showed each:
// records the documents whose windows it brought to the front, how often it cleared the
// selection of the window in front first, and the state of the Undo and Redo tools. The window
// in front is the test's `current` document until one is brought to the front.

#include <initializer_list>
#include <vector>

#include "core/document.h"
#include "editor/commands/undo_history.h"

namespace qlt::test {

class RecordingUndoHistory : public UndoHistory {
 public:
  explicit RecordingUndoHistory(std::initializer_list<Document*> followed = {})
      : UndoHistory({.bringToFront = [this](Document& doc) { front(doc); },
                     .toolsChanged =
                         [this](bool undo, bool redo) {
                           undoEnabled = undo;
                           redoEnabled = redo;
                         }}) {
    for (Document* doc : followed) follow(*doc);
  }

  bool undoEnabled = false;
  bool redoEnabled = false;
  int selectionClears = 0;
  Document* current = nullptr;
  std::vector<Document*> frontDocuments;

 private:
  void front(Document& doc) {
    ++selectionClears;
    if (current != nullptr) current->clearSelection();
    frontDocuments.push_back(&doc);
    current = &doc;
  }
};

}  // namespace qlt::test
