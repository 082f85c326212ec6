#pragma once
// What the part dialogs use of the active document window of the editor: the document it
// shows, the size of its canvas (piclayout) and the scrolled origin of its view (viewLayout);
// and the erase-and-redraw routines of a window, which it runs for the edits its document
// announces (dialogs/window_edit_drawing.h). The editor installs its window; without one there
// is no canvas.
//
// Lengths are twips at 100 %. A flag list holds -1 for a flagged part.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "core/document.h"
#include "core/part_numbers.h"
#include "dialogs/part_dialog_memories.h"

namespace qlt {

class PartControlArrays;

class DocumentWindow {
 public:
  virtual ~DocumentWindow() = default;

  // The document the window shows, which its dialogs edit.
  virtual Document& document() = 0;
  // The window's number (0 to 9, its "form<n>" title), which names the pictures taken anew in
  // its document; 0 for a window of no number.
  virtual int16_t number() const { return 0; }

  // piclayout's Width and Height, in twips at 100 %.
  virtual QSizeF canvasSize() const = 0;
  // viewLayout's VirtualLeft and VirtualTop: the top-left corner of the visible part of the
  // canvas in twips at 100 % (0, 0 when it is not scrolled).
  virtual QPointF viewOrigin() const = 0;

  // With eraseFlag -1 erases the selection frames and handles of the selected parts; then every
  // SelectFlag becomes 0.
  virtual void ClearSelection(int16_t eraseFlag) = 0;
  // Paints white over the rectangle of every part flagged in the list: mode "BF" a filled box,
  // any other an outline.
  virtual void EraseMarkedParts(const PartFlags& flags, const QString& mode) = 0;
  // Draws once more every part of the current document whose BackMode is 2 (inverted).
  virtual void RedrawBackModeParts() = 0;
  // The page frame, the flagged parts in drawing order, the inverted parts, then the frames and
  // handles of the selected parts.
  virtual void RedrawAfterEdit(const PartFlags& redraw) = 0;
  // Draws part n on the canvas, making its barcode picture again when its data changed.
  virtual void Redraw1Parts(int16_t n) = 0;
  // What the part dialogs remember for the window's documents.
  virtual PartDialogMemories& dialogMemories() { return memories_; }
  // The window's picture controls of image parts (picDefImage, picDispImage), which a new image
  // part may need one more of; nullptr for a window that has none.
  virtual PartControlArrays* imageControls() { return nullptr; }

 private:
  PartDialogMemories memories_;
};

// No document window: a canvas of no size, nothing drawn, and an empty document of its own
// that nothing shows.
class NoDocumentWindow : public DocumentWindow {
 public:
  Document& document() override { return document_; }
  QSizeF canvasSize() const override { return {}; }
  QPointF viewOrigin() const override { return {}; }
  void ClearSelection(int16_t) override {}
  void EraseMarkedParts(const PartFlags&, const QString&) override {}
  void RedrawBackModeParts() override {}
  void RedrawAfterEdit(const PartFlags&) override {}
  void Redraw1Parts(int16_t) override {}

 private:
  Document document_;
};

// The active document window; never null.
DocumentWindow& ActiveDocumentWindow();

// Installs the active window (nullptr: none) and returns the one it replaces. The caller keeps
// ownership.
DocumentWindow* SetActiveDocumentWindow(DocumentWindow* window);

}  // namespace qlt
