#pragma once
// frmDocument: the child window of the main window's workspace that holds one open document:
// the canvas (piclayout) in its scrolling viewport (viewLayout), the rulers (pctMemX, pctMemY)
// and in the corner between them the arrow of the print direction (picOrient(0) to (3)). It
// owns its document, which it keeps for every document it shows under its number (0 to 9). Its
// Tag is the number as text; closing it empties the document. It is the document window the
// part dialogs redraw through while it is the active one.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "core/document.h"
#include "dialogs/document_window.h"
#include "dialogs/window_edit_drawing.h"
#include "editor/canvas_input.h"
#include "render/symbol_cache.h"

class QLabel;

namespace qlt {

class LayoutCanvas;
class MainWindow;
class RulerBar;
class ScrollingViewport;

// The caption of a document window: the document's title, and " *" after it while the
// document holds changes its file does not.
QString DocumentCaption(const QString& title, bool changed);

class DocumentForm : public QWidget, public DocumentWindow, private DocumentListener {
 public:
  // The window of document number `number`, 0 to 9.
  DocumentForm(MainWindow& main, int16_t number);
  ~DocumentForm() override;

  // The document the window shows and its commands and dialogs act on.
  Document& document() override { return *document_; }
  const Document& document() const { return *document_; }
  // The number the main window gave the window: its "form<n>" title.
  int16_t number() const override { return number_; }

  // "0" to "9" once the main window has given the window its slot; empty before.
  QString tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  // The slot of the tag; -1 while it is empty.
  int16_t slot() const;
  // Whether the window shows an open document; false while it is free for a new one.
  bool showsOpenDocument() const { return showsOpen_; }
  void setShowsOpenDocument(bool open) { showsOpen_ = open; }

  LayoutCanvas& canvas() const { return *canvas_; }
  // The symbols the canvas draws and its parts are sized from, kept while their parts and data
  // stay as they were.
  SymbolCache& symbols() { return symbols_; }
  ScrollingViewport& view() const { return *view_; }
  // The zoom the canvas was last sized at, at which its scroll offsets were taken.
  int16_t canvasZoom() const;

  // The window is shown for its document: a canvas for its label at 100 % with the
  // label's outline, the rulers at that zoom, and the print-direction arrow.
  void Load();
  // The window became the active child window: the tools, the zoom box and the status bar show
  // its document, and it is the document window of the dialogs.
  void Activate();
  // Another window became active: the selection goes.
  void Deactivate();
  // The close request: Save, Don't save or Cancel when the document holds changes, else message
  // 120 when it holds parts; false when the user keeps the window.
  bool QueryUnload();
  // The window closed: its slot is freed and emptied; after the last document the document
  // tools are disabled.
  void Unload();

  // SetPicSize: the canvas and the scrollable area for the document's label at its zoom, the
  // scroll offsets (taken at zoom iMagni) brought to that zoom.
  void SetPicSize(int16_t iMagni);
  // VirtualLeft and VirtualTop: the scroll offsets in twips of the canvas.
  int32_t virtualLeft() const;
  int32_t virtualTop() const;
  // DrawMemX and DrawMemY: the rulers from the scroll offsets; both from the present ones.
  void DrawMemX(double dStartX);
  void DrawMemY(double dStartY);
  void drawRulers();
  // The arrow of the page record's print direction (an orientation of 0 becomes portrait).
  void showDirectionArrow();
  // Shows arrow `index` (0 up, 1 left, 2 down, 3 right) alone; -1 none.
  void showArrow(int index);

  // piclayout.Cls.
  void Cls();
  // DrawPageFrame on the canvas.
  void DrawPageFrame(int32_t colour);
  // RedrawLayout: the page frame, every part in drawing order, the inverted parts after them
  // and the selection marks, over what the canvas shows; the tools and status bar follow.
  void RedrawLayout();
  // StartAllSelect: every part selected and marked.
  void StartAllSelect();
  // DrawSelectFrames: frames and handles of every selected part.
  void DrawSelectFrames();

  // The canvas's mouse and keys: the press (button 1 left, 2 right, 4 middle; shift state 1
  // Shift, 2 Ctrl, 4 Alt; the point in twips), the hover, the double click (at the point of its
  // second click; it opens the part at the press point), and the keys by their key codes.
  void MouseDown(int16_t button, int16_t shift, float x, float y);
  void MouseHover(float x, float y);
  // The pointer's movement (the buttons held as a set of button numbers) and the release of a
  // button: with the left button alone held, the feedback of the drag the press began (drawing
  // a new shape, moving the selection or a band), and on its release the commit.
  void MouseMove(int16_t buttons, float x, float y);
  void MouseUp(int16_t button, float x, float y);
  void DblClick(float x, float y);
  void KeyDown(int16_t keyCode, int16_t shift);
  void KeyUp();
  // StartDrawParts: a new line, box or circle (kind 6, 7 or 8) appended at once, drawn by the
  // next drag on the canvas; chosen again before that drag, the armed part takes the new kind.
  // Message 2 and nothing armed when the document holds as many parts as it can.
  void StartDrawParts(int16_t iParts);
  // StartMoveParts: the selected unlocked parts moved by a step (NudgeStep) to the arrow's
  // side (37 left, 38 up, 39 right, 40 down), without an undo step.
  void StartMoveParts(int16_t keyCode, int16_t shift);
  const CanvasInput& input() const { return input_; }
  // The canvas pointer shape (CanvasPointer), which the hover sets.
  void setCanvasPointer(int16_t pointer);

  // The size the window has of its own in the workspace, when it is not maximised: what Window >
  // Cascade and a restore give it until the user sizes it (editor/window_arrangement.h).
  QSize sizeHint() const override;

  // What the part dialogs use.
  QSizeF canvasSize() const override;
  QPointF viewOrigin() const override;
  void ClearSelection(int16_t eraseFlag) override;
  void EraseMarkedParts(const PartFlags& flags, const QString& mode) override;
  void RedrawBackModeParts() override;
  void RedrawAfterEdit(const PartFlags& redraw) override;
  void Redraw1Parts(int16_t n) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOut();
  void drawSelectedFrames();
  // The part's frame and handles drawn again (shown or removed) as at rest.
  void toggleFrame(int16_t n);
  // Every selected part deselected in index order, its frame removed.
  void deselectAll();
  void popUp();
  bool canvasEvent(QEvent* event);
  void moveFeedback(float x, float y);
  void moveCommit(float x, float y);
  void bandFeedback(float x, float y);
  // Stretching the single selected part by the handle the hover found.
  void resizeFeedback(float x, float y);
  void resizeCommit(float x, float y);
  void bandCommit();
  // The rubber line or box of a drawing, shown or removed.
  void invertRubber();
  void drawFeedback(float x, float y);
  void drawCommit();
  // The drawing tool put down: its appended part goes again.
  void disarmDrawing();
  // Esc while a drawing tool is armed.
  void cancelDrawing();
  // The window of the dialogs is this one no more.
  void withdraw();

  // What the document says of its changes: its mark in the caption.
  void changedMarkSet(bool changed) override;

  MainWindow& main_;
  int16_t number_;
  std::unique_ptr<Document> document_;
  DocumentSubscription subscription_;
  // The edits the document announces, drawn on this window.
  WindowEditDrawing editDrawing_{*this};
  DocumentSubscription editSubscription_;
  QString tag_;
  bool showsOpen_ = false;
  QWidget* corner_;
  std::array<QLabel*, 4> arrows_{};
  RulerBar* rulerX_;
  RulerBar* rulerY_;
  ScrollingViewport* view_;
  LayoutCanvas* canvas_;
  SymbolCache symbols_;
  CanvasInput input_;
  bool shown_ = false;
  bool oleInPlace_ = false;
};

}  // namespace qlt
