/*
 * Builds and runs the preview dialog: the zoom list, the Close and Save buttons, four hidden
 * direction arrows, and a scrolling viewport that holds a grey sheet with the picture on it. The
 * first showing after construction or after done runs Load. Load sets up the document's printer
 * and then fills the zoom list, which ends in zoomChosen. zoomChosen sizes the sheet and printable
 * area from the printer (SetPreviewZoom) and then draws the page into the picture (ReDrawPreview);
 * every later zoom choice takes the same path. A drawing error closes the window through a queued
 * reject.
 */
#include "print/widgets/preview_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <optional>

#include "content/dot_font.h"
#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/printer_query.h"
#include "core/vb_number.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/window_placement.h"
#include "platform/file_dialogs.h"
#include "platform/screen_metrics.h"
#include "print/widgets/dialog_geometry.h"
#include "print/widgets/direction_arrow.h"
#include "print/widgets/preview_picture.h"
#include "print/widgets/scrolling_viewport.h"
#include "render/preview_page_renderer.h"

namespace qlt {

namespace {

// The window as designed, in twips.
constexpr int kDesignLeft = 165;
constexpr int kDesignTop = 345;
constexpr int kDesignWidth = 9195;
constexpr int kDesignHeight = 6585;
// What the viewport leaves of the window below and to its right.
constexpr int kBottomMargin = 390;
// Both margins are subtracted from the window's outer frame size in resizeEvent.
constexpr int kRightMargin = 100;

constexpr int kPaperGrey = 224;

// A length of the scrolled view in screen pixels.
int PixelsAcross(double twips) { return ToInt32(twips / TwipsPerPixelX()); }
// Each axis is divided by its own twips-per-pixel figure.
int PixelsDown(double twips) { return ToInt32(twips / TwipsPerPixelY()); }

}  // namespace

PreviewWindow::PreviewWindow(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("frmPreview"));
  setFont(InterfaceFont(LangFlag));
  setWindowTitle(QStringLiteral("プレビュー"));
  resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));

  struct ArrowDesign {
    ArrowDirection direction;
    int width;
    int height;
  };
  // The order is relied on: showDirectionArrow shows index 0 or 1 for an upright page and 2 or 3
  // for a turned page, picking by orientation 1 or 2.
  const std::array<ArrowDesign, 4> arrows = {ArrowDesign{ArrowDirection::kUp, 280, 315},
                                             ArrowDesign{ArrowDirection::kLeft, 315, 255},
                                             ArrowDesign{ArrowDirection::kDown, 280, 315},
                                             ArrowDesign{ArrowDirection::kRight, 315, 255}};
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    const QString name = QStringLiteral("picOrient(%1)").arg(i);
    QLabel* arrow = Make<QLabel>(this, name, 60, 60, arrows[i].width, arrows[i].height);
    arrow->setPixmap(DirectionArrow(arrows[i].direction, arrow->size()));
    arrow->hide();
    picOrient_[i] = arrow;
  }
  cmdCancel_ = Make<QPushButton>(this, QStringLiteral("cmdCancel"), 420, 60, 1035, 315);
  // With autoDefault off, a focused button does not become the dialog's default, so Enter does not
  // press Close or Save.
  cmdCancel_->setAutoDefault(false);
  cmbMag_ = Make<QComboBox>(this, QStringLiteral("cmbMag"), 1560, 60, 915, 300);
  cmbMag_->setEditable(false);
  cmdSave_ = Make<QPushButton>(this, QStringLiteral("cmdSave"), 2580, 60, 1755, 315);
  cmdSave_->setAutoDefault(false);

  // The viewport and everything in it stay hidden until the first resizeEvent has fitted the
  // viewport to the window.
  viewLayout_ = Make<ScrollingViewport>(this, QStringLiteral("viewLayout"), 0, 420, 9195, 5175);
  viewLayout_->hide();
  PicPaper_ = new QWidget(viewLayout_->content());
  PicPaper_->setObjectName(QStringLiteral("PicPaper"));
  // The viewport's own background role (white) would pass to the sheet.
  PicPaper_->setBackgroundRole(QPalette::Window);
  PicPaper_->setAutoFillBackground(true);
  QPalette grey = PicPaper_->palette();
  grey.setColor(QPalette::Window, QColor(kPaperGrey, kPaperGrey, kPaperGrey));
  PicPaper_->setPalette(grey);
  // These sizes are provisional; SetPreviewZoom replaces both geometries from the printer's paper
  // at the chosen zoom.
  PicPaper_->setGeometry(0, 0, TwipsToPixels(4695), TwipsToPixels(3135));
  PicPaper_->hide();
  // The printable area lies on the sheet.
  piclayout_ = new PreviewPicture(PicPaper_);
  piclayout_->setObjectName(QStringLiteral("piclayout"));
  piclayout_->setGeometry(0, 0, TwipsToPixels(4000), TwipsToPixels(3000));
  piclayout_->hide();

  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSave_, &QPushButton::clicked, this, &PreviewWindow::saveClicked);
  // FillMagList blocks this signal while it rebuilds the list, so only later index changes arrive
  // here.
  connect(cmbMag_, &QComboBox::currentIndexChanged, this, &PreviewWindow::zoomChosen);
  // Page Up and Page Down scroll the sheet wherever the keyboard is in the window.
  new QShortcut(QKeySequence(Qt::Key_PageUp), this, [this] { viewLayout_->scrollByPages(-1); });
  new QShortcut(QKeySequence(Qt::Key_PageDown), this, [this] { viewLayout_->scrollByPages(1); });
}

int16_t PreviewWindow::zoom() const { return PreviewZoom(cmbMag_->currentText()); }

const QImage& PreviewWindow::page() const { return piclayout_->image(); }

void PreviewWindow::setVisible(bool visible) {
  // Load runs once per showing, not on every setVisible(true); done clears loaded_ so that the
  // next showing loads again.
  if (visible && !loaded_) {
    loaded_ = true;
    Load();
  }
  QDialog::setVisible(visible);
  // A drawing that failed inside Load did so before the window was visible, so the close is queued
  // here, after the window is shown.
  if (visible && drawFailed_) endAfterFailure();
}

void PreviewWindow::Load() {
  failure_.clear();
  // The printer must be set up before FillMagList, because its zoomChosen reads printer_ for the
  // page size and margins.
  printer_ = ShownDocumentPrinter(doc_);
  SetDotFontRedraw(doc_);
  SizePreviewWindow(this);
  move(openAt.value_or(QPoint(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop))));
  FillMagList();
  SetPreviewTexts(LangFlag);
  showDirectionArrow();
  // Runs the events the steps above queued, such as paints, before setVisible goes on.
  QCoreApplication::processEvents();
}

void PreviewWindow::FillMagList() {
  {
    // Signals are blocked so that clearing, refilling and selecting do not each call zoomChosen.
    // zoomChosen is then called exactly once below, even when the selected index did not change.
    const QSignalBlocker quiet(cmbMag_);
    cmbMag_->clear();
    for (const char* entry : {"600%", "500%", "450%", "400%", "350%", "300%", "250%", "200%", "175%", "150%",
                              "125%", "100%", "75%", "50%", "25%"}) {
      cmbMag_->addItem(QString::fromLatin1(entry));
    }
    cmbMag_->setCurrentIndex(firstZoomEntry);
  }
  zoomChosen();
}

void PreviewWindow::SetPreviewTexts(int16_t langFlag) {
  // Here only langFlag 1 gives English.
  const bool english = langFlag == 1;
  const QString title = english ? QStringLiteral("Preview") : QStringLiteral("プレビュー");
  // The labels are shown on the paper the read took in place of the document's: both are named.
  const std::optional<PaperSwap> swap = SwapInForce(doc_);
  // While a paper swap is in force, the title gets the swap's short note after a dash and the
  // tooltip carries the full text; otherwise the tooltip is cleared.
  setWindowTitle(swap ? title + QStringLiteral(" \u2014 ") + PaperSwapNote(*swap, english ? 1 : 0) : title);
  setToolTip(swap ? PaperSwapText(*swap, english ? 1 : 0) : QString());
  cmdCancel_->setText(english ? QStringLiteral("Close") : QStringLiteral("閉じる"));
  cmdSave_->setText(english ? QStringLiteral("Save Preview") : QStringLiteral("プレビューを保存"));
}

void PreviewWindow::showDirectionArrow() {
  for (QLabel* arrow : picOrient_) arrow->hide();
  const PageInfo& page = doc_.pageInfo();
  // For example, iOrientation 2 with iReversal set shows index 3, the right arrow. An orientation
  // other than 1 or 2 shows no arrow.
  const std::size_t turned = page.iReversal != 0 ? 2 : 0;
  if (page.iOrientation == 1) picOrient_[turned]->show();
  if (page.iOrientation == 2) picOrient_[turned + 1]->show();
}

void PreviewWindow::zoomChosen() {
  // zoomBusy() reads -1 for the whole change, including the pending events run below, and 0 once
  // the drawing is done.
  iZoomBusy_ = -1;
  SetPreviewZoom();
  QCoreApplication::processEvents();
  ReDrawPreview();
  iZoomBusy_ = 0;
}

void PreviewWindow::SetPreviewZoom() {
  const int16_t z = zoom();
  geometry_ = PreviewZoomGeometry(z, PrinterPageSize(printer_), PrinterMargins(printer_));
  const QSize sheet(PixelsAcross(geometry_.paper.width()), PixelsDown(geometry_.paper.height()));
  PicPaper_->setGeometry(QRect(QPoint(0, 0), sheet));
  // Labels are laid out from the sheet's corner, as printed; the margins are shown shaded.
  piclayout_->setGeometry(QRect(QPoint(0, 0), sheet));
  const QRectF printable = geometry_.printable;
  piclayout_->setPrintable(QRect(QPoint(PixelsAcross(printable.left()), PixelsDown(printable.top())),
                                 QPoint(PixelsAcross(printable.right()), PixelsDown(printable.bottom())) - QPoint(1, 1)));
  viewLayout_->setVirtualSize(
      QSize(PixelsAcross(geometry_.virtualSize.width()), PixelsDown(geometry_.virtualSize.height())));
  // The scroll positions are read before they change and scaled from iLastZoom_, the previous zoom
  // (0 before the first change), to the new zoom.
  const int32_t top = ScrollAtZoom(viewLayout_->scrollTop(), iLastZoom_, z);
  const int32_t left = ScrollAtZoom(viewLayout_->scrollLeft(), iLastZoom_, z);
  viewLayout_->setScrollTop(top);
  viewLayout_->setScrollLeft(left);
  iLastZoom_ = z;
}

void PreviewWindow::ReDrawPreview() {
  // The picture's size has just been set by SetPreviewZoom; it is at least 1 × 1.
  const QSize pixels = piclayout_->size().expandedTo(QSize(1, 1));
  QString error;
  // qlt:: is needed to reach the drawing function of the same name, because an unqualified call
  // would find this member. reset sizes and clears the picture, and the drawn image then replaces
  // it.
  piclayout_->reset(pixels) = qlt::ReDrawPreview(doc_, pixels, zoom(), plPrintCnt, &error);
  if (error.isEmpty()) return;
  // A page short of a part is never shown as the label: the preview ends with the error that
  // names the part, as a print run does.
  ShowErrorBox(error);
  failure_ = error;
  drawFailed_ = true;
  // If the window is not visible yet, setVisible queues the close once it has been shown.
  if (isVisible()) endAfterFailure();
}

void PreviewWindow::endAfterFailure() {
  // From the event loop that runs the window, once it is shown.
  QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QRect window = frameGeometry();
  // The viewport's bottom stops kBottomMargin above the frame's bottom. A negative result leaves
  // that dimension as it was.
  const int height = window.height() - TwipsToPixels(kBottomMargin) - viewLayout_->y();
  if (height >= 0) viewLayout_->resize(viewLayout_->width(), height);
  const int width = window.width() - TwipsToPixels(kRightMargin);
  if (width >= 0) viewLayout_->resize(width, viewLayout_->height());
  // The first resize shows the widgets the constructor kept hidden.
  piclayout_->show();
  PicPaper_->show();
  viewLayout_->show();
}

void PreviewWindow::saveClicked() {
  FileDialogRequest request;
  request.filter = QStringLiteral("Bitmap(*.bmp)|*.bmp");
  request.flags = kFileDialogHideReadOnly;
  const std::optional<QString> path = CurrentFileDialogs().showSave(request);
  if (!path) return;
  // A cancelled dialog gives no path, so nothing is saved. The bitmap is made from the document at
  // the current zoom, not from the picture on screen.
  SavePreviewBitmap(doc_, *path, zoom());
}

void PreviewWindow::done(int result) {
  // Resets the state for the next showing: the whole page again, Load runs again, and no pending
  // close. failure_ is kept for the caller.
  plPrintCnt = 0;
  loaded_ = false;
  drawFailed_ = false;
  QDialog::done(result);
}

}  // namespace qlt
