#include "editor/layout_canvas.h"

#include <QPaintEvent>

#include "core/vb_number.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

// The surface of `pixels` whose twips are those at 100 % of a canvas at the zoom.
DrawingSurface SurfaceAt(QSize pixels, int16_t zoom) {
  const float scale = 100.0f / static_cast<float>(zoom);
  return DrawingSurface(pixels, TwipsPerPixelX() * scale, TwipsPerPixelY() * scale);
}

}  // namespace

LayoutCanvas::LayoutCanvas(QWidget* parent)
    : QWidget(parent), surface_(QSize(1, 1), 15.0f, 15.0f), twipsPerPixelX_(TwipsPerPixelX()),
      twipsPerPixelY_(TwipsPerPixelY()) {
  setObjectName(QStringLiteral("piclayout"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void LayoutCanvas::resizeCanvas(QSizeF twips, int16_t zoom) {
  twips_ = twips;
  zoom_ = zoom > 0 ? zoom : int16_t{100};
  twipsPerPixelX_ = TwipsPerPixelX();
  twipsPerPixelY_ = TwipsPerPixelY();
  const QSize pixels(std::max(1, ToInt32(twips.width() / twipsPerPixelX_)),
                     std::max(1, ToInt32(twips.height() / twipsPerPixelY_)));
  // A picture of the same size and scale is only made white again; another is made when it
  // is first drawn on: a new one of a few megabytes costs a fault a page, and a window sized
  // again before it draws (a document opened into it) never needs it.
  const DrawingSurface scale = SurfaceAt(QSize(), zoom_);
  if (!pending_ && pixels == surface_.image().size() && scale.twipsPerPixelX() == surface_.twipsPerPixelX() &&
      scale.twipsPerPixelY() == surface_.twipsPerPixelY()) {
    surface_.restart();
  } else {
    pending_ = pixels;
  }
  resize(pixels);
  update();
}

DrawingSurface& LayoutCanvas::surface() {
  if (pending_) {
    surface_ = SurfaceAt(*pending_, zoom_);
    pending_.reset();
  }
  return surface_;
}

const QImage& LayoutCanvas::image() { return surface().image(); }

void LayoutCanvas::Cls() {
  // A picture still to be made is white when it is.
  if (!pending_) surface_.clear();
  erased_ = QRegion();
  update();
}

int LayoutCanvas::pixelX(double twips) const { return ToInt32(twips / twipsPerPixelX_); }
int LayoutCanvas::pixelY(double twips) const { return ToInt32(twips / twipsPerPixelY_); }
double LayoutCanvas::pixelsX(double twips) const { return twips / twipsPerPixelX_; }

QRect LayoutCanvas::pixelRect(double x1, double y1, double x2, double y2) const {
  return QRect(QPoint(pixelX(std::min(x1, x2)), pixelY(std::min(y1, y2))),
               QPoint(pixelX(std::max(x1, x2)), pixelY(std::max(y1, y2))));
}

void LayoutCanvas::paintPixels(const std::function<void(QPainter&)>& draw) {
  surface().drawOnDevice([&](const DeviceContext& device) {
    if (clip_) device.painter->setClipRegion(*clip_);
    draw(*device.painter);
  });
  update();
}

void LayoutCanvas::maskPixels(const QRect& pixels, const QColor& colour) {
  if (!clip_) {
    surface().maskRect(pixels, colour.rgb());
  } else {
    for (const QRect& part : *clip_ & pixels) surface().maskRect(part, colour.rgb());
  }
  update();
}

void LayoutCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  if (!pending_) painter.drawImage(event->rect().topLeft(), surface_.image(), event->rect());
}

}  // namespace qlt
