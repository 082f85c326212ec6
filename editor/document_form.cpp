/*
 * Implements the document window: a corner square with orientation arrows, two rulers, and a
 * scrolling viewport that holds the layout canvas, all sized in pixels from twips. Canvas mouse
 * and key events are filtered, turned into twips at 100 % zoom and passed to MouseDown, MouseMove,
 * MouseUp, DblClick, KeyDown and KeyUp. Those handlers select parts, arm drawing tools, nudge
 * parts or run the shared edit commands. Every redraw paints the page frame, then parts in drawing
 * order, then the inverted parts, then the selection frames. Activation installs the window as the
 * one the part dialogs draw on; withdraw removes it.
 */
#include "editor/document_form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <utility>

#include "content/linked_data.h"
#include "core/document_changes.h"
#include "services/unsaved_changes.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/help_pages.h"
#include "services/manual_pages.h"
#include "core/messages.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/empty_document.h"
#include "core/vb_number.h"
#include "core/widgets/help_key.h"
#include "editor/canvas_extent.h"
#include "editor/bar_commands.h"
#include "editor/canvas_marks.h"
#include "editor/edit_command_hooks.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/menu_enabling.h"
#include "platform/mouse_pointer.h"
#include "editor/part_view.h"
#include "editor/redraw_lists.h"
#include "editor/ruler_bar.h"
#include "editor/selection_tools.h"
#include "editor/status_texts.h"
#include "editor/window_arrangement.h"
#include "dialogs/part_dialogs.h"
#include "dialogs/part_room.h"
#include "platform/message_box.h"
#include "platform/screen_metrics.h"
#include "print/widgets/direction_arrow.h"
#include "print/widgets/scrolling_viewport.h"

namespace qlt {

namespace {

// The document window the part dialogs draw on: the active one, installed by its activation.
DocumentForm* installedWindow = nullptr;

// Divides by the screen's twips per pixel on the given axis, where across means horizontal, and
// ToInt32 turns the quotient into an int.
int Pixels(double twips, bool across) {
  return ToInt32(twips / (across ? TwipsPerPixelX() : TwipsPerPixelY()));
}

// The places of the arrows in the corner square, in twips: up and down, left and right.
const QRect kUpDownArrow(30, 30, 280, 315);
const QRect kLeftRightArrow(30, 60, 315, 255);

// Each coordinate is converted on its own axis: x and width across, y and height down.
QRect InPixels(const QRect& twips) {
  return QRect(Pixels(twips.x(), true), Pixels(twips.y(), false), Pixels(twips.width(), true),
               Pixels(twips.height(), false));
}

}  // namespace

// The form owns its Document and makes it here. The canvas is a child of the viewport's content
// widget, so it scrolls with the view.
DocumentForm::DocumentForm(MainWindow& main, int16_t number)
    : main_(main),
      number_(number),
      document_(std::make_unique<Document>()),
      corner_(new QWidget(this)),
      rulerX_(new RulerBar(Qt::Horizontal, this)),
      rulerY_(new RulerBar(Qt::Vertical, this)),
      view_(new ScrollingViewport(this)),
      canvas_(new LayoutCanvas(view_->content())) {
  // The form and editDrawing_ each subscribe to the document, and both subscriptions are held as
  // members for as long as the form lives.
  subscription_ = document_->subscribe(*this);
  editSubscription_ = document_->subscribe(editDrawing_);
  setObjectName(QStringLiteral("frmDocument"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(colours);
  setMouseTracking(true);
  view_->setObjectName(QStringLiteral("viewLayout"));
  view_->setFrameShape(QFrame::NoFrame);
  view_->viewport()->setMouseTracking(true);
  // The form filters the viewport's, the canvas's and both rulers' events: canvas events go to
  // canvasEvent, and any mouse move over the others resets the pointer.
  view_->viewport()->installEventFilter(this);
  canvas_->installEventFilter(this);
  canvas_->setMouseTracking(true);
  rulerX_->installEventFilter(this);
  rulerY_->installEventFilter(this);
  // The corner square is one ruler thickness wide and high, at the top left, where the two rulers
  // meet.
  corner_->setGeometry(0, 0, Pixels(kRulerThickness, true), Pixels(kRulerThickness, false));
  static constexpr ArrowDirection kDirections[] = {ArrowDirection::kUp, ArrowDirection::kLeft, ArrowDirection::kDown,
                                                   ArrowDirection::kRight};
  // The four arrows go in the order up, left, down, right. Even indexes take the up/down rectangle
  // and odd ones the left/right rectangle, and showArrow picks one arrow by this index.
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    QLabel* arrow = new QLabel(corner_);
    arrow->setObjectName(QStringLiteral("picOrient(%1)").arg(i));
    arrow->setGeometry(InPixels(i % 2 == 0 ? kUpDownArrow : kLeftRightArrow));
    arrow->setAutoFillBackground(true);
    QPalette white = arrow->palette();
    white.setColor(QPalette::Window, Qt::white);
    arrow->setPalette(white);
    arrow->setPixmap(DirectionArrow(kDirections[i], arrow->size()));
    arrow->hide();
    arrows_.at(i) = arrow;
  }
  // The canvas, the rulers and the viewport stay hidden until the first layOut has given them
  // their sizes.
  for (QWidget* hidden : {static_cast<QWidget*>(canvas_), static_cast<QWidget*>(rulerX_),
                          static_cast<QWidget*>(rulerY_), static_cast<QWidget*>(view_)}) {
    hidden->hide();
  }
  // Any scroll, either way, redraws the ruler marks for the new offset.
  const auto scrolled = [this] { drawRulers(); };
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

// A window still installed when it is destroyed uninstalls itself, so the part dialogs and the
// active window pointer are not left pointing at it.
DocumentForm::~DocumentForm() { withdraw(); }

// The slot is the tag read as a number. A tag that is not a number, or that lies outside 0 to
// kDocumentSlots - 1, gives -1: tag "3" gives 3, tag "x" gives -1. QueryUnload, Unload, MouseDown
// and MouseHover treat -1 as a window without a slot.
int16_t DocumentForm::slot() const {
  bool ok = false;
  const int value = tag_.toInt(&ok);
  return ok && value >= 0 && value < kDocumentSlots ? static_cast<int16_t>(value) : int16_t{-1};
}

int16_t DocumentForm::canvasZoom() const { return canvas_->zoom(); }

// Scrolls back to the top left and resizes the canvas for the document's zoom, with 100 as the
// earlier magnification. It then clears the canvas and draws the frame. processEvents lets pending
// events, such as painting, run before the caller goes on.
void DocumentForm::Load() {
  view_->setScrollLeft(0);
  view_->setScrollTop(0);
  SetPicSize(100);
  Cls();
  DrawPageFrame(kFrameBlue);
  // A window shown again for its next document keeps its size: no resize draws the rulers for
  // the new document's zoom.
  drawRulers();
  showDirectionArrow();
  QCoreApplication::processEvents();
}

// Clears the pressed state, then shows this document's zoom, caption and printer status. It then
// installs this window for the part dialogs and as the active document window, and finally enables
// the menus for its document.
void DocumentForm::Activate() {
  input_.mouseDownFlag = 0;
  MainBar& bar = main_.bar();
  Document& doc = document();
  bar.setComboText(QStringLiteral("miZoom"), QString::number(doc.zoomRate()) + QLatin1Char('%'));
  canvas_->setFocus();
  setWindowTitle(DocumentCaption(doc.title(), doc.isChanged()));
  SetPrinterStatus(main_.status(), document());
  // With flag 0 only the selection marks are dropped; no frame is drawn on the canvas.
  ClearSelection(0);
  showDirectionArrow();
  installedWindow = this;
  SetActiveDocumentWindow(this);
  QCoreApplication::processEvents();
  StartMenuEnabled(bar, document(), main_.clipboard());
}

// A changed document shows its title followed by " *"; an unchanged one shows the title alone.
QString DocumentCaption(const QString& title, bool changed) {
  return changed ? title + QStringLiteral(" *") : title;
}

void DocumentForm::changedMarkSet(bool changed) { setWindowTitle(DocumentCaption(document().title(), changed)); }

// With -1, each selected frame is drawn again, which takes it off the canvas, as the part is
// deselected.
void DocumentForm::Deactivate() { ClearSelection(-1); }

// Only the installed window uninstalls itself, so a window that goes after another has been
// activated leaves that other one installed.
void DocumentForm::withdraw() {
  if (installedWindow != this) return;
  installedWindow = nullptr;
  SetActiveDocumentWindow(nullptr);
}

// A window without a slot closes at once. If GetFreePartsNo gives 0, an unchanged document closes
// without a question; otherwise message 120 must be answered OK.
bool DocumentForm::QueryUnload() {
  if (slot() < 0) return true;
  // A changed document is offered for saving; an unchanged one asks, as ever, before its parts go.
  if (DocumentChanged(document())) return AskToSaveChanges(document());
  if (GetFreePartsNo(document()) == 0) return true;
  return ShowMessage(120, kButtonsOkCancel) == kAnswerOk;
}

// The title is cleared and the document emptied, so Load can show the window again for another
// document. When no document stays open, the zoom box goes back to 100 %, the clipboard is cleared
// for this document and the menus are disabled.
void DocumentForm::Unload() {
  if (slot() < 0) return;
  withdraw();
  showsOpen_ = false;
  document().setTitle({});
  EmptyDocument(document());
  if (!main_.openDocuments().empty()) return;
  main_.bar().setComboText(QStringLiteral("miZoom"), QStringLiteral("100%"));
  main_.clipboard().clear(document());
  SetMenuEnabled(main_.bar(), 0, nullptr);
}

// A refusal from QueryUnload ignores the close, so the window stays open; otherwise the close is
// accepted and the document unloaded.
void DocumentForm::closeEvent(QCloseEvent* event) {
  if (!QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  Unload();
}

// Sizes the canvas and the scrollable area from the screen size, the label size and the zoom. It
// then scrolls to the offsets RescaledScrollOffset gives for iMagni and the zoom, from the offsets
// read before the resize.
void DocumentForm::SetPicSize(int16_t iMagni) {
  const PageInfo& page = document().pageInfo();
  const int16_t zoom = document().zoomRate();
  const ScreenTwips screen = ScreenSizeTwips();
  const CanvasExtent extent = CanvasExtentFor(screen.width, screen.height, page.lLabelSize_W, page.lLabelSize_H, zoom);
  // The offsets are read before resizeCanvas and setVirtualSize, which could move the scroll bars.
  const int32_t top = virtualTop();
  const int32_t left = virtualLeft();
  canvas_->resizeCanvas(QSizeF(extent.width, extent.height), zoom);
  view_->setVirtualSize(QSize(Pixels(extent.scrollWidth, true), Pixels(extent.scrollHeight, false)));
  view_->setScrollTop(Pixels(RescaledScrollOffset(top, iMagni, zoom), false));
  view_->setScrollLeft(Pixels(RescaledScrollOffset(left, iMagni, zoom), true));
}

// The scroll offset in pixels times twips per pixel: the offset in twips at the current zoom.
int32_t DocumentForm::virtualLeft() const { return ToInt32(view_->scrollLeft() * static_cast<double>(TwipsPerPixelX())); }
int32_t DocumentForm::virtualTop() const { return ToInt32(view_->scrollTop() * static_cast<double>(TwipsPerPixelY())); }

// The ruler's marks start at dStartX and reach as far as the viewport's width plus the whole
// scrollable width, in twips.
void DocumentForm::DrawMemX(double dStartX) {
  const double reach = (view_->viewport()->width() + view_->virtualSize().width()) * static_cast<double>(TwipsPerPixelX());
  rulerX_->showMarks(RulerMarks(UnitFlag, document().zoomRate(), dStartX, reach));
}

void DocumentForm::DrawMemY(double dStartY) {
  const double reach =
      (view_->viewport()->height() + view_->virtualSize().height()) * static_cast<double>(TwipsPerPixelY());
  rulerY_->showMarks(RulerMarks(UnitFlag, document().zoomRate(), dStartY, reach));
}

void DocumentForm::drawRulers() {
  DrawMemX(virtualLeft());
  DrawMemY(virtualTop());
}

// A page with orientation 0 is first set to 1 through EditPageInfo. Orientation 1 or 2 picks arrow
// 0 or 1, or arrow 2 or 3 when iReversal is set: orientation 2 reversed gives 2 + 2 - 1 = 3, the
// right arrow. Any other orientation gives -1, and no arrow shows.
void DocumentForm::showDirectionArrow() {
  if (document().pageInfo().iOrientation == 0) {
    EditPageInfo(document(), [](PageInfo& upright) { upright.iOrientation = 1; });
  }
  const PageInfo& page = document().pageInfo();
  const int turned = page.iReversal != 0 ? 2 : 0;
  showArrow(page.iOrientation == 1 || page.iOrientation == 2 ? turned + page.iOrientation - 1 : -1);
}

// Hides all four arrows, then shows the one at index if it is in range.
void DocumentForm::showArrow(int index) {
  for (QLabel* arrow : arrows_) arrow->hide();
  if (index >= 0 && index < static_cast<int>(arrows_.size())) arrows_.at(static_cast<std::size_t>(index))->show();
}

void DocumentForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void DocumentForm::layOut() {
  const int thickX = Pixels(kRulerThickness, true);
  const int thickY = Pixels(kRulerThickness, false);
  // The rulers and the viewport fill the window beside the corner square; a window too small
  // for them keeps their sizes.
  const int w = width() - thickX;
  const int h = height() - thickY;
  rulerX_->move(thickX, 0);
  rulerY_->move(0, thickY);
  view_->move(thickX, thickY);
  if (w >= 0) {
    rulerX_->resize(w, thickY);
    // Only the width changes here; the height is set below, so a window with room in one direction
    // is still resized in that one.
    view_->resize(w, view_->height());
  }
  if (h >= 0) {
    rulerY_->resize(thickX, h);
    view_->resize(view_->width(), h);
  }
  drawRulers();
  // The first layOut shows the widgets the constructor hid, now that they have their sizes.
  if (!shown_) {
    shown_ = true;
    for (QWidget* widget : {static_cast<QWidget*>(canvas_), static_cast<QWidget*>(rulerX_),
                            static_cast<QWidget*>(rulerY_), static_cast<QWidget*>(view_)}) {
      widget->show();
    }
  }
}

// Canvas events that canvasEvent does not take go to the default filter. Over the viewport and the
// rulers, any mouse move sets the default pointer and the event still goes on.
bool DocumentForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_) return canvasEvent(event) || QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) SetDefaultPointer();
  return QWidget::eventFilter(watched, event);
}

void DocumentForm::Cls() { canvas_->Cls(); }

void DocumentForm::DrawPageFrame(int32_t colour) { qlt::DrawPageFrame(*canvas_, document(), colour); }

// Does nothing while oleInPlace_ is set. Otherwise every part's picture is prepared first, then
// the parts are painted in drawing order and the inverted parts after them.
void DocumentForm::RedrawLayout() {
  if (oleInPlace_) return;
  SetBusyPointer();
  DrawPageFrame(kFrameBlue);
  const int16_t count = CountParts(std::as_const(document()).partList());
  for (int16_t n = 0; n < count; ++n) PreparePartPicture(document(), n, symbols_);
  {
    // The painter lives only in this block, so it is gone before the selection frames are drawn.
    CanvasPartPainter painter(*canvas_, document(), symbols_);
    const PartList parts = std::as_const(document()).partList();
    for (const int16_t n : PartsInDrawingOrder(parts)) painter.draw(n);
    for (const int16_t n : InvertParts(parts)) painter.draw(n);
  }
  drawSelectedFrames();
  StartMenuEnabled(main_.bar(), document(), main_.clipboard());
  SetPartsStatus(main_.status(), document());
  SetDefaultPointer();
}

void DocumentForm::RedrawAfterEdit(const PartFlags& redraw) {
  // The frame and the no-print bands go back where parts were painted white, and only there.
  canvas_->setClip(canvas_->takeErased());
  DrawPageFrame(kFrameBlue);
  canvas_->setClip(std::nullopt);
  const PartList parts = std::as_const(document()).partList();
  const std::vector<int16_t> order = PartsInDrawingOrder(parts);
  // Only parts flagged -1 in redraw get a new picture and are painted, in drawing order; every
  // inverted part is painted again after them.
  for (const int16_t n : order) {
    if (redraw.at(static_cast<std::size_t>(n)) == -1) PreparePartPicture(document(), n, symbols_);
  }
  {
    CanvasPartPainter painter(*canvas_, document(), symbols_);
    for (const int16_t n : order) {
      if (redraw.at(static_cast<std::size_t>(n)) == -1) painter.draw(n);
    }
    for (const int16_t n : InvertParts(parts)) painter.draw(n);
  }
  drawSelectedFrames();
  // Undo, redo and the dialogs end here too: the position and size shown follow their edit, and
  // the text tools show the one part selected, such as a part a dialog has just made or changed.
  SetPartsStatus(main_.status(), document());
  if (GetSingleSelect(document()) >= 0) SetPartsToBarInf(main_.bar(), document());
}

// Paints the inverted parts again over what is on the canvas, and does nothing when there are
// none.
void DocumentForm::RedrawBackModeParts() {
  const std::vector<int16_t> inverted = InvertParts(std::as_const(document()).partList());
  if (inverted.empty()) return;
  CanvasPartPainter painter(*canvas_, document(), symbols_);
  for (const int16_t n : inverted) painter.draw(n);
}

// Makes part n's picture again and paints that part alone, without the frame or the other parts.
void DocumentForm::Redraw1Parts(int16_t n) {
  PreparePartPicture(document(), n, symbols_);
  CanvasPartPainter(*canvas_, document(), symbols_).draw(n);
}

// Drawing a frame inverts it on the canvas, so drawing it a second time takes it off.
// ClearSelection(-1), toggleFrame and StartDrawParts all rely on this.
void DocumentForm::drawSelectedFrames() {
  const int16_t count = CountParts(std::as_const(document()).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!document().isSelected(n)) continue;
    const PartsRec& part = std::as_const(document()).part(n);
    DrawSelectFrame(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X + part.dSize_W, part.dPosi_Y + part.dSize_H, n,
                    1);
  }
}

void DocumentForm::DrawSelectFrames() { drawSelectedFrames(); }

// The old frames come off first; otherwise the frames already shown would be inverted back off
// when every part's frame is drawn.
void DocumentForm::StartAllSelect() {
  ClearSelection(-1);
  const int16_t count = CountParts(std::as_const(document()).partList());
  for (int16_t n = 0; n < count; ++n) document().setSelected(n, true);
  DrawSelectFrames();
  StartMenuEnabled(main_.bar(), document(), main_.clipboard());
}

QSize DocumentForm::sizeHint() const { return OwnWindowSize(*main_.workspace()); }

// Both sizes are in twips at 100 %: at zoom 200, a canvas 20000 twips wide is given as 10000.
QSizeF DocumentForm::canvasSize() const { return canvas_->sizeInTwips() * (100.0 / document().zoomRate()); }

QPointF DocumentForm::viewOrigin() const {
  return QPointF(virtualLeft(), virtualTop()) * (100.0 / document().zoomRate());
}

// An eraseFlag of -1 takes each selected frame off the canvas as its part is deselected; any other
// value only deselects.
void DocumentForm::ClearSelection(int16_t eraseFlag) {
  const int16_t count = CountParts(std::as_const(document()).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!document().isSelected(n)) continue;
    if (eraseFlag == -1) {
      const PartsRec& part = std::as_const(document()).part(n);
      DrawSelectFrame(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X + part.dSize_W, part.dPosi_Y + part.dSize_H,
                      n, 1);
    }
    document().setSelected(n, false);
  }
}

// A mode of "BF" is passed on as true, any other mode as false.
void DocumentForm::EraseMarkedParts(const PartFlags& flags, const QString& mode) {
  qlt::EraseMarkedParts(*canvas_, document(), flags, mode == QLatin1String("BF"));
}

namespace {

// Ctrl with Shift gives kShift | kCtrl, which matches none of MouseDown's tests for Shift, Alt or
// Ctrl alone, so it is handled as a plain press.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ShiftState::kShift;
  if (modifiers & Qt::ControlModifier) shift |= ShiftState::kCtrl;
  if (modifiers & Qt::AltModifier) shift |= ShiftState::kAlt;
  return shift;
}

// Buttons other than these three give 0.
int16_t ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::kLeft;
    case Qt::RightButton: return MouseButton::kRight;
    case Qt::MiddleButton: return MouseButton::kMiddle;
    default: return 0;
  }
}

// Pointer values with no shape of their own show the arrow.
Qt::CursorShape CursorOf(int16_t pointer) {
  switch (pointer) {
    case CanvasPointer::kArmed: return Qt::CrossCursor;
    case CanvasPointer::kOverPart: return Qt::SizeAllCursor;
    case CanvasPointer::kNorthEast: return Qt::SizeBDiagCursor;
    case CanvasPointer::kNorthSouth: return Qt::SizeVerCursor;
    case CanvasPointer::kNorthWest: return Qt::SizeFDiagCursor;
    case CanvasPointer::kWestEast: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
  }
}

// KeyDown compares these codes, and upper-case letters such as 'N', with the code CanvasKeyCode
// gives for the pressed key.
constexpr int16_t kKeyF1 = 112;
constexpr int16_t kKeyF4 = 115;
constexpr int16_t kKeyLeft = 37;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;
constexpr int16_t kKeyDelete = 46;
constexpr int16_t kKeyEscape = 27;
constexpr double kDrawnLineWidth = 3;  // printer dots

}  // namespace

// Each handled event returns true, so it goes no further; every other type returns false and goes
// to the default filter.
bool DocumentForm::canvasEvent(QEvent* event) {
  // A point of the canvas in the document's twips at 100 %.
  const double toFull = 100.0 / document().zoomRate();
  // At zoom 200, a point 100 pixels across becomes 100 × TwipsPerPixelX × 0.5 twips.
  const auto twips = [toFull](const QPointF& pixels) {
    return QPointF(pixels.x() * TwipsPerPixelX() * toFull, pixels.y() * TwipsPerPixelY() * toFull);
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = twips(mouse->position());
      MouseDown(ButtonOf(mouse->button()), ShiftOf(mouse->modifiers()), static_cast<float>(at.x()),
                static_cast<float>(at.y()));
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = twips(mouse->position());
      // The buttons held during the move are gathered into one mask of MouseButton values.
      int16_t buttons = 0;
      for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (mouse->buttons() & button) buttons |= ButtonOf(button);
      }
      MouseMove(buttons, static_cast<float>(at.x()), static_cast<float>(at.y()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = twips(mouse->position());
      MouseUp(ButtonOf(mouse->button()), static_cast<float>(at.x()), static_cast<float>(at.y()));
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      const QPointF at = twips(static_cast<QMouseEvent*>(event)->position());
      DblClick(static_cast<float>(at.x()), static_cast<float>(at.y()));
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      KeyDown(CanvasKeyCode(key->key()), ShiftOf(key->modifiers()));
      return true;
    }
    case QEvent::KeyRelease:
      KeyUp();
      return true;
    default:
      return false;
  }
}

// MouseDown, MouseHover and DblClick test input_.pointer, so the stored value and the cursor are
// changed together.
void DocumentForm::setCanvasPointer(int16_t pointer) {
  input_.pointer = pointer;
  canvas_->setCursor(CursorOf(pointer));
}

void DocumentForm::toggleFrame(int16_t n) {
  const PartsRec& part = std::as_const(document()).part(n);
  DrawSelectFrame(*canvas_, document(), part.dPosi_X, part.dPosi_Y, part.dPosi_X + part.dSize_W, part.dPosi_Y + part.dSize_H, n, 1);
}

// Each selected part is deselected and its frame taken off the canvas; unselected parts are left
// alone.
void DocumentForm::deselectAll() {
  const int16_t count = CountParts(std::as_const(document()).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!document().isSelected(n)) continue;
    document().setSelected(n, false);
    toggleFrame(n);
  }
}

// The bar's pop-up menu opens where the mouse pointer is.
void DocumentForm::popUp() { main_.bar().popup()->popup(QCursor::pos()); }

void DocumentForm::MouseDown(int16_t button, int16_t shift, float x, float y) {
  // Only the window whose document the tools act on answers.
  if (slot() < 0 || main_.currentDocument() != this) return;
  // -1 marks a press in progress. A right click, or a Ctrl-click that deselects, sets it back to
  // 0.
  input_.mouseDownFlag = -1;
  // An armed drawing tool only records where the drag starts and ends, both at the press point;
  // with no armed part it does nothing.
  if (input_.pointer == CanvasPointer::kArmed) {
    if (input_.armedPart < 0) return;
    input_.drawStart = input_.drawEnd = QPointF(x, y);
    return;
  }
  // A press while the pointer shows a resize handle, kNorthEast to kWestEast, returns here with
  // only the flag set.
  if (input_.pointer >= CanvasPointer::kNorthEast && input_.pointer <= CanvasPointer::kWestEast) return;
  input_.editStart = QPointF(x, y);
  const int16_t n = HitTestParts(document(), x, y);
  MainBar& bar = main_.bar();
  // A press on empty canvas drops the selection and starts a band, with bandSelect -1. The right
  // button instead sets bandSelect to 0, keeps the point for RightClickPoint and opens the menu.
  if (n == -1) {
    deselectAll();
    SetPosStatus(main_.status());
    input_.bandEnd = QPointF();
    input_.bandSelect = -1;
    StartMenuEnabled(bar, document(), main_.clipboard());
    if (button == MouseButton::kRight) {
      input_.mouseDownFlag = 0;
      input_.bandSelect = 0;
      input_.rightClickPoint = QPointF(x, y);
      popUp();
    }
    return;
  }
  input_.bandSelect = 0;
  if (shift == ShiftState::kShift || shift == ShiftState::kAlt) {
    // The selection stays: a drag moves the parts already selected.
  } else if (shift == ShiftState::kCtrl) {
    // Ctrl with the left button adds the part to the selection or takes it out; taking it out also
    // ends the press.
    if (button == MouseButton::kLeft) {
      document().setSelected(n, !document().isSelected(n));
      toggleFrame(n);
      if (!document().isSelected(n)) input_.mouseDownFlag = 0;
    }
  } else if (!document().isSelected(n)) {
    // A plain press on an unselected part selects it alone. A press on a part already selected
    // keeps the selection for a drag.
    deselectAll();
    toggleFrame(n);
    document().setSelected(n, true);
  }
  SetPartsToBarInf(bar, document());
  StartMenuEnabled(bar, document(), main_.clipboard());
  SetPartsStatus(main_.status(), document());
  // A right click on a part opens the menu and ends the press, so no drag follows.
  if (button == MouseButton::kRight) {
    ChgRightActBar(bar, document());
    input_.mouseDownFlag = 0;
    popUp();
  }
}

void DocumentForm::MouseHover(float x, float y) {
  // Only the window whose document the tools act on answers.
  if (slot() < 0 || main_.currentDocument() != this) return;
  // An armed drawing tool keeps its crosshair, and the end of a band keeps the pointer once.
  if (input_.pointer == CanvasPointer::kArmed || input_.bandSelect == -1) {
    input_.bandSelect = 0;
    return;
  }
  const int16_t single = GetSingleSelect(document());
  int16_t pointer = CanvasPointer::kIdle;
  int16_t handle = input_.handleNo;
  // If one part is selected alone and HitHandle gives -1, the pointer and handle number come from
  // the handle hit. Otherwise a part under the point shows the move pointer, and empty canvas the
  // idle one.
  if (single >= 0 && HitHandle(document(), single, x, y, pointer, handle) == -1) {
    input_.handleNo = handle;
  } else if (HitTestParts(document(), x, y) >= 0) {
    pointer = CanvasPointer::kOverPart;
  }
  setCanvasPointer(pointer);
  input_.bandSelect = 0;
}

void DocumentForm::DblClick(float x, float y) {
  // The pointer's shape says what lies under it only once the pointer has moved there: a click
  // where the pointer already stood (a window opened under it, a dialog closed over it) would
  // find the shape of the last hover. What lies under the click is looked at where it is.
  MouseHover(x, y);
  if (input_.pointer != CanvasPointer::kOverPart) return;
  // The part is looked for at editStart, the point of the last press, not at the double click's
  // own point.
  const int16_t n = HitTestParts(document(), static_cast<float>(input_.editStart.x()), static_cast<float>(input_.editStart.y()));
  if (n == -1) return;
  input_.bandSelect = 0;
  setCanvasPointer(CanvasPointer::kIdle);
  StartPartsDisp(*this, n);
}

// F1, F4, Escape and Delete act whatever the modifiers. F4 redoes and Ctrl+Z undoes, and
// TellPartRoom reports either one's PartRoom answer.
void DocumentForm::KeyDown(int16_t keyCode, int16_t shift) {
  if (keyCode == kKeyF1) OpenManualPage(HelpPageOfWidget(this));
  if (keyCode == kKeyF4) TellPartRoom(main_.undoHistory().redo());
  if (keyCode == kKeyEscape) cancelDrawing();
  if (keyCode == kKeyDelete) RunEditCommand(EditCommandTable().DeleteParts, *this);
  // shiftKeyFlag is set only when Shift is held alone; KeyUp clears it on any key's release.
  if (shift == ShiftState::kShift) input_.shiftKeyFlag = -1;
  // Every shortcut below needs Ctrl, held with or without other modifiers.
  if ((shift & ShiftState::kCtrl) == 0) return;
  switch (keyCode) {
    case 'N': main_.NewDocument(true); break;
    case 'O': BarToolClick(main_, QStringLiteral("miFileOpen")); break;
    case 'C': RunEditCommand(EditCommandTable().CopyCutParts, *this, int16_t{0}); break;
    case 'X': RunEditCommand(EditCommandTable().CopyCutParts, *this, int16_t{1}); break;
    case 'V': RunEditCommand(EditCommandTable().PasteParts, *this, int16_t{0}); break;
    case 'Z': TellPartRoom(main_.undoHistory().undo()); break;
    case 'A': StartAllSelect(); break;
    // Ctrl+T and Ctrl+E both start a new text part, passing 0 and 1 as the last argument.
    case 'T': StartNewPartsDisp(*this, PartKind::kText, 0); break;
    case 'E': StartNewPartsDisp(*this, PartKind::kText, 1); break;
    case 'B': StartNewPartsDisp(*this, PartKind::kBarcode); break;
    case 'I': StartNewPartsDisp(*this, PartKind::kImage); break;
    case 'Q': StartNewPartsDisp(*this, PartKind::kBar2D); break;
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown: StartMoveParts(keyCode, shift); break;
    default: break;
  }
}

void DocumentForm::KeyUp() { input_.shiftKeyFlag = 0; }

namespace {

// A blank part of `kind`, drawn above the others, of the width the drawing tools draw with.
void ArmPart(PartsRec& part, int16_t kind, int16_t n) {
  // Every field not set below comes from BlankPartsRec, so nothing of the part that stood at this
  // number stays.
  part = BlankPartsRec;
  part.iKind = kind;
  part.iOrder = n;
  part.dLineWidth = kDrawnLineWidth;
}

}  // namespace

// n is the first free part number; a negative n is handled as a full document.
void DocumentForm::StartDrawParts(int16_t iParts) {
  const int16_t n = GetFreePartsNo(document());
  // The armed part is no change of the document until it is drawn.
  if (input_.pointer == CanvasPointer::kArmed && n > 0 && n - 1 == input_.armedPart) {
    const int16_t armed = input_.armedPart;
    DrawSelectFrames();
    document().editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
      ArmPart(edit.change(armed), iParts, armed);
      edit.keepChangedMark();
    });
    return;
  }
  // A full document is refused before the undo step, so that the refusal leaves no step behind.
  if (!HasRoomForPart(document(), n < 0 ? int16_t{kMaxParts} : static_cast<int16_t>(n + 1))) return;
  // The selection stays until the part is drawn, which selects it alone: a drawing given up
  // leaves it as it was. The step opened here is finished when the part is drawn, and dropped
  // when it is not. The selection's frames, which the edit inverts again as it ends, come off
  // first, so that they stay shown while the tool is armed.
  DrawSelectFrames();
  document().editParts(UndoChoice::kOpenStep, [&](PartsEditor& edit) {
    ArmPart(edit.change(n), iParts, n);
    edit.keepChangedMark();
  });
  // MouseDown takes the drag start only while armedPart is not negative.
  input_.armedPart = n;
  setCanvasPointer(CanvasPointer::kArmed);
}

// Moves each selected, unlocked part by NudgeStep(shift) in the arrow's direction, then calls
// SetGeometryFromSize on the moved part.
void DocumentForm::StartMoveParts(int16_t keyCode, int16_t shift) {
  const double step = NudgeStep(shift);
  const Document& doc = document();
  // The nudge takes no step, but it is a change of the document.
  document().editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      // doc reads the selection and the lock while edit changes the parts; a selected part with
      // iLock non-zero stays where it is.
      if (!doc.isSelected(n) || doc.part(n).iLock != 0) continue;
      PartsRec& part = edit.change(n);
      if (keyCode == kKeyLeft) part.dPosi_X -= step;
      if (keyCode == kKeyRight) part.dPosi_X += step;
      if (keyCode == kKeyUp) part.dPosi_Y -= step;
      if (keyCode == kKeyDown) part.dPosi_Y += step;
      SetGeometryFromSize(part);
    }
  });
}

}  // namespace qlt
