#pragma once
// What undo and redo need of the editor around them: the selection marks, the document
// windows, the linked parts shown, the image pictures and the Undo and Redo tools. The layout
// editor implements it; without one installed nothing is switched. What a step erases and
// redraws is said through its document (core/document_listener.h).

#include <cstdint>

#include "core/part_numbers.h"
#include "core/parts_list.h"

namespace qlt {

class Document;

class UndoHost {
 public:
  virtual ~UndoHost() = default;

  // ClearSelection(-1): erases the selection frames of the current document and sets every
  // SelectFlag to 0.
  virtual void clearSelection() = 0;
  // Brings the window of the document to the front; it becomes the active window, and its
  // document the one the other calls act on.
  virtual void bringToFront(Document& doc) = 0;
  // Whether the document is shown by one of the host's windows, which Undo can bring forward;
  // changes to any other document record no step.
  virtual bool keepsSteps(const Document& doc) const = 0;

  // The linked parts among the records of an edit take their data from their sources again.
  virtual void refreshLinkedParts(PartsCopy parts) = 0;

  // RebuildImageBitmap: rebuilds the displayed picture of image part n of the document.
  virtual void rebuildImageBitmap(Document& doc, int16_t partNo) = 0;

  // The Enabled state of the tools miEditUndo and miEditRedo.
  virtual void setUndoEnabled(bool enabled) = 0;
  virtual void setRedoEnabled(bool enabled) = 0;
};

// Does nothing: the host in force until an editor installs its own.
class NullUndoHost : public UndoHost {
 public:
  void clearSelection() override {}
  void bringToFront(Document&) override {}
  bool keepsSteps(const Document&) const override { return false; }
  void refreshLinkedParts(PartsCopy) override {}
  void rebuildImageBitmap(Document&, int16_t) override {}
  void setUndoEnabled(bool) override {}
  void setRedoEnabled(bool) override {}
};

// The host in force; never null.
UndoHost& CurrentUndoHost();

// Installs a host (nullptr restores the one that does nothing) and returns the one it
// replaces. The caller keeps ownership.
UndoHost* SetUndoHost(UndoHost* host);

}  // namespace qlt
