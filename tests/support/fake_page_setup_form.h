#pragma once
// The page set-up dialog as the page routines see it: entry boxes and captions held as texts,
// a printer and paper choice, and a preview picture that records what is drawn on it in twips.

#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "core/page_setup_form.h"
#include "tests/support/recording_paint_device.h"

namespace qlt::test {

class FakePageSetupForm : public PageSetupForm {
 public:
  QString text(PageBox box) const override { return boxes.value(box); }
  void setText(PageBox box, const QString& value) override { boxes[box] = value; }
  QString caption(PageCaption label) const override { return captions.value(label); }
  void setCaption(PageCaption label, const QString& value) override { captions[label] = value; }
  const PrinterSetup& printer() const override { return printerSetup; }
  int16_t paperNumber() const override { return paper; }
  int paperSizeCheck() const override { return userSizeCheck; }
  QSizeF previewFrameSize() const override { return frame; }
  QPaintDevice& resetPreview(const QRectF& place) override {
    placed = place;
    preview.clear();
    return preview;
  }

  QMap<PageBox, QString> boxes;
  QMap<PageCaption, QString> captions;
  PrinterSetup printerSetup;
  int16_t paper = 0;
  int userSizeCheck = 0;
  QSizeF frame{4000, 3315};
  std::optional<QRectF> placed;  // where the picture was put last, twips in the frame
  RecordingPaintDevice preview;  // 1440 dpi: one unit is one twip
};

}  // namespace qlt::test
