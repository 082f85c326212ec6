#pragma once
// Draws on a document window what its document says of its edits (core/document_listener.h):
// the selection frames taken off, the places of the parts an edit touches painted white, and
// the parts drawn again after it, with the window's own routines. A window subscribes one of
// these to the document it shows; commands, dialogs and undo only say what they change.

#include "core/document_listener.h"

namespace qlt {

class DocumentWindow;

class WindowEditDrawing : public DocumentListener {
 public:
  explicit WindowEditDrawing(DocumentWindow& window) : window_(window) {}

  void selectionClearing() override;
  void partsLeaving(const PartsLeaving& leaving) override;
  void partsChanged(const PartFlags& redraw) override;

 private:
  DocumentWindow& window_;
};

}  // namespace qlt
