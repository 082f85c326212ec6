#include "symbology/picture_surface.h"

#include <algorithm>
#include <cmath>

#include "core/vb_number.h"
#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

int ToPixels(double twips, float twipsPerPixel) {
  return static_cast<int>(RoundHalfEven(twips / static_cast<double>(twipsPerPixel)));
}

}  // namespace

int PictureSurfaceDotsPerMetre(float twipsPerPixel) {
  constexpr double kTwipsPerMetre = 1440.0 / 0.0254;
  return static_cast<int>(std::lround(kTwipsPerMetre / static_cast<double>(twipsPerPixel)));
}

QSize PictureSurfaceSize(const PictureSurface& surface, double widthTwips, double heightTwips) {
  if (!(surface.twipsPerPixelX > 0) || !(surface.twipsPerPixelY > 0)) return {};
  const double width = std::max(1.0, RoundHalfEven(widthTwips / static_cast<double>(surface.twipsPerPixelX)));
  const double height = std::max(1.0, RoundHalfEven(heightTwips / static_cast<double>(surface.twipsPerPixelY)));
  // Judged before any memory is asked for it, as every other picture is.
  if (!(width <= kMaxPictureSide) || !(height <= kMaxPictureSide) ||
      !PictureSizeAllowed(static_cast<int64_t>(width), static_cast<int64_t>(height))) {
    return {};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

bool SizePictureSurface(PictureSurface& surface, double widthTwips, double heightTwips) {
  const QSize size = PictureSurfaceSize(surface, widthTwips, heightTwips);
  if (size.isEmpty()) return false;
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.setDotsPerMeterX(PictureSurfaceDotsPerMetre(surface.twipsPerPixelX));
  image.setDotsPerMeterY(PictureSurfaceDotsPerMetre(surface.twipsPerPixelY));
  surface.image = std::move(image);
  ClearPictureSurface(surface);
  return true;
}

void ClearPictureSurface(PictureSurface& surface) {
  if (!surface.image.isNull()) surface.image.fill(Qt::white);
}

void FillTwipsBox(const PictureSurface& surface, QPainter& painter, double x, double y, double w,
                  double h, const QColor& colour) {
  const int left = ToPixels(x, surface.twipsPerPixelX);
  const int top = ToPixels(y, surface.twipsPerPixelY);
  const int right = ToPixels(x + w, surface.twipsPerPixelX);
  const int bottom = ToPixels(y + h, surface.twipsPerPixelY);
  painter.fillRect(QRect(left, top, right - left, bottom - top), colour);
}

}  // namespace qlt
