#include "print/widgets/preview_picture.h"

#include <QPainter>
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
}

}  // namespace qlt
