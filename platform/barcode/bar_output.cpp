#include "platform/barcode/bar_output.h"

#include <QPainter>

namespace qlt {

BarOutput BarOutput::onPainter(QPainter& painter, int x, int y) {
  BarOutput output;
  output.painter_ = &painter;
  output.at_ = QPoint(x, y);
  return output;
}

bool BarPicture::put(const QImage& picture) const {
  if (picture_ == nullptr || picture.isNull()) return false;
  *picture_ = picture;
  return true;
}

BarOutput BarOutput::toPicture(int dpi, const BarPicture& picture) {
  BarOutput output;
  output.dpi_ = dpi > 0 ? dpi : 96;
  output.picture_ = picture;
  output.metrics_ = QImage(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(output.dpi_ / 0.0254);
  output.metrics_.setDotsPerMeterX(dotsPerMeter);
  output.metrics_.setDotsPerMeterY(dotsPerMeter);
  return output;
}

const QPaintDevice* BarOutput::metricsDevice() const {
  return painter_ != nullptr ? painter_->device() : &metrics_;
}

int BarOutput::put(const SymbolLayout& layout, int rotation, const BarColors& colors) const {
  if (painter_ != nullptr) {
    PaintSymbol(*painter_, at_, layout, rotation, colors);
    return kBarDrawn;
  }
  return picture_ && picture_->put(RenderSymbol(layout, rotation, colors, dpi_)) ? kBarDrawn : kBarBadSize;
}

}  // namespace qlt
