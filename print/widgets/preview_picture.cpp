/*
 * Keeps a white RGB32 image that callers draw on after reset and paints it at the widget's corner.
 * When a printable rectangle is set, the part of the widget outside it is hatched in grey.
 */
#include "print/widgets/preview_picture.h"

#include <QPainter>
#include <QRegion>
#include <cmath>

#include "print/widgets/dialog_geometry.h"

namespace qlt {

namespace {

// Dots per metre of a picture laid out at kTwipsPerPixel.
const int kDotsPerMetre = static_cast<int>(std::lround(1440.0 / kTwipsPerPixel / 0.0254));

}  // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {}

QImage& PreviewPicture::reset(const QSize& pixels) {
  resize(pixels);
  image_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // At 15 twips per pixel this gives 1440 / 15 = 96 dots per inch, and 96 / 0.0254 ≈ 3779.5, which
  // is rounded to 3780.
  image_.setDotsPerMeterX(kDotsPerMetre);
  image_.setDotsPerMeterY(kDotsPerMetre);
  image_.fill(Qt::white);
  update();
  return image_;
}

void PreviewPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, image_);
  if (printable_.isNull()) return;
  QRegion margins(rect());
  margins -= printable_;
  painter.setClipRegion(margins);
  painter.fillRect(rect(), QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
}

void PreviewPicture::setPrintable(const QRect& pixels) {
  // A rectangle equal to the whole widget is stored as null, so paintEvent draws no hatching.
  printable_ = pixels == rect() ? QRect() : pixels;
  update();
}

}  // namespace qlt
