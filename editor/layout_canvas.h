#pragma once
// piclayout: the canvas of a document window. It keeps one picture of what the label shows,
// at the screen's resolution, which the parts, the page frame and the selection marks are
// painted on with raster operations and which the widget copies to the screen. Lengths given
// to it are twips of the canvas at the document's zoom (atZoom takes the document's twips
// there); the drawing surface it lends the label painters counts twips at 100 %, so that parts
// land where they lie at the zoom.

#include <QImage>
#include <QRegion>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/drawing_surface.h"

namespace qlt {

class LayoutCanvas : public QWidget {
 public:
  explicit LayoutCanvas(QWidget* parent = nullptr);

  // A new white picture of `twips` at `zoom` percent, made when it is first drawn on; the
  // widget takes its size in pixels.
  void resizeCanvas(QSizeF twips, int16_t zoom);
  QSizeF sizeInTwips() const { return twips_; }
  int16_t zoom() const { return zoom_; }

  // The picture as the painters of the label draw on it (twips at 100 %).
  DrawingSurface& surface();
  const QImage& image();

  // Cls: all white.
  void Cls();

  // The pixel at which a canvas position in twips lies: halves to even.
  int pixelX(double twips) const;
  int pixelY(double twips) const;
  QRect pixelRect(double x1, double y1, double x2, double y2) const;
  // A length of twips in pixels, unrounded.
  double pixelsX(double twips) const;
  // A length or position of the document (twips at 100 %) in twips of the canvas at its zoom.
  double atZoom(double twips) const { return (zoom_ * twips) / 100; }
  // pixelRect of a rectangle of the document.
  QRect documentRect(double x1, double y1, double x2, double y2) const {
    return pixelRect(atZoom(x1), atZoom(y1), atZoom(x2), atZoom(y2));
  }

  // Draws on the picture's pixels (antialiasing off) and shows the result.
  void paintPixels(const std::function<void(QPainter&)>& draw);
  // ANDs the picture's pixels in `pixels` with a colour, as a mask pen does, and shows the
  // result.
  void maskPixels(const QRect& pixels, const QColor& colour);
  // Shows what the painters drew on the surface.
  void changed() { update(); }

  // While a clip is set, paintPixels and maskPixels touch nothing outside it.
  void setClip(const std::optional<QRegion>& clip) { clip_ = clip; }
  // The places painted white since they were last taken, for the page's frame and bands to be
  // drawn there alone: drawn over the whole canvas, they would darken the parts left standing.
  void noteErased(const QRegion& erased) { erased_ += erased; }
  QRegion takeErased() { return std::exchange(erased_, QRegion()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawingSurface surface_;
  // The size of the picture to be made in place of surface_, until it is drawn on.
  std::optional<QSize> pending_;
  std::optional<QRegion> clip_;
  QRegion erased_;
  QSizeF twips_;
  int16_t zoom_ = 100;
  float twipsPerPixelX_;
  float twipsPerPixelY_;
};

}  // namespace qlt
