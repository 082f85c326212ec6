#pragma once
// The preview window (frmPreview): the first printed page of a document at a zoom
// chosen from a fixed list, on a grey sheet of the printer's paper, with the print-direction
// arrow, and the export of label 1 as a bitmap file. Shown modally; a caller that wants only
// the first N labels sets plPrintCnt before showing it, and closing sets it back to 0.
//
// Opening sets up the document's printer with its paper and orientation, on which the sheet is
// shown. The page is drawn into a picture when the window opens and at every zoom change (ReDrawPreview);
// repainting the window only shows that picture again.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/printer_setup.h"
#include "print/preview_geometry.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qlt {

class Document;
class PreviewPicture;
class ScrollingViewport;

class PreviewWindow : public QDialog {
 public:
  static constexpr int kFirstZoomEntry = 11;  // "100%"

  // The preview of `doc`, which stays the caller's and outlives the window.
  explicit PreviewWindow(Document& doc, QWidget* parent = nullptr);
  // Labels to show; 0 shows the whole first page.
  int32_t plPrintCnt = 0;
  // What a caller may choose before showing the window: the entry of the zoom list selected
  // when it opens (0 "600%" to 14 "25%"; 11 is "100%") and where it opens, in pixels of the
  // screen (the designed place when not given).
  int firstZoomEntry = kFirstZoomEntry;
  std::optional<QPoint> openAt;

  // Draws the first page anew at the zoom of cmbMag on piclayout, ending after plPrintCnt
  // labels when that is above 0. The document is left as it was. A part that cannot be drawn
  // shows the error that names it and closes the window.
  void ReDrawPreview();

  // Handlers, also what choosing a zoom and clicking Save do.
  void zoomChosen();
  void saveClicked();

  // The zoom percent of the selected cmbMag entry.
  int16_t zoom() const;
  int16_t zoomBusy() const { return iZoomBusy_; }
  // The document's printer as the window set it up when it opened.
  const PrinterSetup& printer() const { return printer_; }
  // The sheet and printable area as the last zoom change set them, in twips.
  const PreviewGeometry& zoomGeometry() const { return geometry_; }
  // The page as last drawn.
  const QImage& page() const;
  // The error that ended the last showing at once (a part that could not be drawn), kept after
  // the window has closed; empty when it showed its page.
  const QString& failure() const { return failure_; }

 protected:
  // The window's Load runs before it is first shown (again after it was closed).
  void setVisible(bool visible) override;
  void resizeEvent(QResizeEvent* event) override;
  // Unload: Esc, Close and the close box all come here.
  void done(int result) override;

 private:
  void Load();
  void SetPreviewZoom();
  void FillMagList();
  void SetPreviewTexts(int16_t langFlag);
  void showDirectionArrow();
  // Closes the window from its event loop: a drawing met a part it could not make.
  void endAfterFailure();

  std::array<QLabel*, 4> picOrient_{};
  Document& doc_;
  QPushButton* cmdCancel_;
  QComboBox* cmbMag_;
  QPushButton* cmdSave_;
  ScrollingViewport* viewLayout_;
  QWidget* PicPaper_;
  PreviewPicture* piclayout_;

  int16_t iZoomBusy_ = 0;
  int16_t iLastZoom_ = 0;
  bool loaded_ = false;
  bool drawFailed_ = false;
  QString failure_;
  PreviewGeometry geometry_;
  PrinterSetup printer_;  // the document's, as the window opened
};

}  // namespace qlt
