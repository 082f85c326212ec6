#pragma once
// Draws on a document window what its document says of its edits (core/document_listener.h):
// the selection frames taken off, and for every edit of parts the places of the parts it
// touches, and of the parts near them, painted white and drawn again, with the window's own
// routines. What to erase and redraw is worked out here from the parts the edit names: commands,
// dialogs and undo only change the document.

#include <vector>

#include "core/document_listener.h"
#include "core/redraw_marks.h"

namespace qlt {

class DocumentWindow;

class WindowEditDrawing : public DocumentListener {
 public:
  explicit WindowEditDrawing(DocumentWindow& window) : window_(window) {}

  void selectionClearing() override;
  void partsChanging(const PartsEdit& edit) override;
  void partsEdited(const PartsEdit& edit) override;

 private:
  DocumentWindow& window_;
  // The places painted white before the edit changed the records.
  std::vector<PartPlace> erased_;
};

}  // namespace qlt
