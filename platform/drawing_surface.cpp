#include "platform/drawing_surface.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/color_ref.h"

namespace qlt {

namespace {

// Pixel coordinates are held within this distance of the raster: anything beyond lies far off
// every page, and the painter's arithmetic stays exact.
constexpr double kPixelLimit = 1 << 22;

double ClampPixels(double value) {
  if (std::isnan(value)) return -kPixelLimit;
  return std::clamp(value, -kPixelLimit, kPixelLimit);
}

int NearestPixel(float value) { return static_cast<int>(std::nearbyint(ClampPixels(static_cast<double>(value)))); }

// A pen is at least one pixel wide, and never wider than the distance pixels are held within.
constexpr int kWidestPen = 1 << 20;
int PenWidth(int32_t drawWidth) { return std::clamp(drawWidth, 1, kWidestPen); }

QColor Colour(int32_t colorRef) { return ColorFromColorRef(colorRef); }

QRgb Combine(QRgb pen, QRgb page, int16_t drawMode) {
  if (drawMode == DrawMode::kNotMergePen) return 0xFF000000u | (~(pen | page) & 0xFFFFFFu);
  return 0xFF000000u | (pen & 0xFFFFFFu);
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

DrawingSurface::DrawingSurface(QSize pixels, float twipsPerPixelX, float twipsPerPixelY)
    : image_(pixels, QImage::Format_RGB32), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {
  clear();
}

void DrawingSurface::clear() { image_.fill(Qt::white); }

float DrawingSurface::pixelsX(double twips) const { return static_cast<float>(twips) / twipsPerPixelX_; }
float DrawingSurface::pixelsY(double twips) const { return static_cast<float>(twips) / twipsPerPixelY_; }

int DrawingSurface::dotX(double x) const { return NearestPixel(pixelsX(x - static_cast<double>(scaleLeft))); }
int DrawingSurface::dotY(double y) const { return NearestPixel(pixelsY(y - static_cast<double>(scaleTop))); }

QRect DrawingSurface::shapeArea(double left, double top, double right, double bottom) const {
  const int margin = PenWidth(drawWidth) + 1;
  const QRect area(QPoint(static_cast<int>(std::floor(ClampPixels(left))) - margin,
                          static_cast<int>(std::floor(ClampPixels(top))) - margin),
                   QPoint(static_cast<int>(std::ceil(ClampPixels(right))) + margin,
                          static_cast<int>(std::ceil(ClampPixels(bottom))) + margin));
  return area.intersected(image_.rect());
}

void DrawingSurface::drawLayer(const QRect& area, const std::function<void(QPainter&)>& paint) {
  if (area.isEmpty()) return;
  QImage layer(area.size(), QImage::Format_ARGB32);
  if (layer.isNull()) return;
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-area.topLeft());
    paint(painter);
  }
  for (int y = 0; y < area.height(); ++y) {
    const auto* pen = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* page = reinterpret_cast<QRgb*>(image_.scanLine(area.top() + y)) + area.left();
    for (int x = 0; x < area.width(); ++x) {
      if (qAlpha(pen[x]) != 0) page[x] = Combine(pen[x], page[x], drawMode);
    }
  }
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour) {
  const QPoint from(dotX(x1), dotY(y1));
  const QPoint to(dotX(x2), dotY(y2));
  const int width = PenWidth(drawWidth);
  const QRect area = shapeArea(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
                               std::max(from.y(), to.y()));
  const QColor pen = Colour(colour.value_or(foreColor));
  drawLayer(area, [&](QPainter& painter) {
    if (width == 1) {
      painter.setPen(QPen(pen, 0));
    } else {
      painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (from == to) {
      painter.drawPoint(from);
    } else {
      painter.drawLine(from, to);
    }
  });
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, std::optional<int32_t> colour) {
  const int left = std::min(dotX(x1), dotX(x2));
  const int right = std::max(dotX(x1), dotX(x2));
  const int top = std::min(dotY(y1), dotY(y2));
  const int bottom = std::max(dotY(y1), dotY(y2));
  // A pen of w pixels covers w pixels across each edge, the odd one to the outside.
  const int width = PenWidth(drawWidth);
  const int outside = (width - 1) / 2;
  const int inside = width - 1 - outside;
  const QRect outer(QPoint(left - outside, top - outside), QPoint(right + inside, bottom + inside));
  const QRect inner(QPoint(left + inside + 1, top + inside + 1), QPoint(right - outside - 1, bottom - outside - 1));
  const QColor pen = Colour(colour.value_or(foreColor));
  const bool filled = fillStyle == FillStyle::kSolid;
  drawLayer(outer.intersected(image_.rect()), [&](QPainter& painter) {
    painter.fillRect(outer, pen);
    if (inner.isValid()) painter.fillRect(inner, filled ? Colour(fillColor) : QColor(Qt::transparent));
  });
}

void DrawingSurface::circle(double x, double y, double radius, std::optional<int32_t> colour, double aspect) {
  aspect = std::abs(aspect);
  if (!std::isfinite(aspect) || !std::isfinite(radius) || aspect == 0) return;
  radius = std::abs(radius);
  const double radiusX = aspect < 1 ? radius : radius / aspect;
  const double radiusY = aspect < 1 ? radius * aspect : radius;
  const QPointF centre(ClampPixels(pixelsX(x - static_cast<double>(scaleLeft))),
                       ClampPixels(pixelsY(y - static_cast<double>(scaleTop))));
  const double rx = ClampPixels(pixelsX(radiusX));
  const double ry = ClampPixels(pixelsY(radiusY));
  const QRect area = shapeArea(centre.x() - rx, centre.y() - ry, centre.x() + rx, centre.y() + ry);
  const int width = PenWidth(drawWidth);
  const QColor pen = Colour(colour.value_or(foreColor));
  const bool filled = fillStyle == FillStyle::kSolid;
  drawLayer(area, [&](QPainter& painter) {
    painter.setPen(QPen(pen, width == 1 ? 0 : width));
    painter.setBrush(filled ? QBrush(Colour(fillColor)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, rx, ry);
  });
}

void DrawingSurface::arc(double x, double y, double radius, std::optional<int32_t> colour, double start, double end) {
  if (!std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(end)) return;
  radius = std::abs(radius);
  const QPointF centre(ClampPixels(pixelsX(x - static_cast<double>(scaleLeft))),
                       ClampPixels(pixelsY(y - static_cast<double>(scaleTop))));
  const double rx = ClampPixels(pixelsX(radius));
  const double ry = ClampPixels(pixelsY(radius));
  double span = end - start;
  if (span < 0) span += 2 * std::numbers::pi;
  const QRect area = shapeArea(centre.x() - rx, centre.y() - ry, centre.x() + rx, centre.y() + ry);
  const int width = PenWidth(drawWidth);
  const QColor pen = Colour(colour.value_or(foreColor));
  drawLayer(area, [&](QPainter& painter) {
    painter.setPen(QPen(pen, width == 1 ? 0 : width));
    painter.drawArc(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry),
                    static_cast<int>(std::lround(Degrees(start) * 16)),
                    static_cast<int>(std::lround(Degrees(span) * 16)));
  });
}

void DrawingSurface::roundedBox(double x1, double y1, double x2, double y2, double radius,
                                std::optional<int32_t> colour) {
  const int left = std::min(dotX(x1), dotX(x2));
  const int right = std::max(dotX(x1), dotX(x2));
  const int top = std::min(dotY(y1), dotY(y2));
  const int bottom = std::max(dotY(y1), dotY(y2));
  const double rx = std::isfinite(radius) ? ClampPixels(std::abs(pixelsX(radius))) : 0;
  const double ry = std::isfinite(radius) ? ClampPixels(std::abs(pixelsY(radius))) : 0;
  const int width = PenWidth(drawWidth);
  const bool filled = fillStyle == FillStyle::kSolid;
  drawLayer(shapeArea(left, top, right, bottom), [&](QPainter& painter) {
    painter.setPen(colour ? QPen(Colour(*colour), width == 1 ? 0 : width) : QPen(Qt::NoPen));
    painter.setBrush(filled ? QBrush(Colour(fillColor)) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(QRectF(left, top, right - left, bottom - top), rx, ry);
  });
}

void DrawingSurface::paintPicture(const QImage& picture, const QRect& target, PictureRop rop,
                                  std::optional<QRect> source) {
  const QRect from = source.value_or(picture.rect());
  if (picture.isNull() || target.width() <= 0 || target.height() <= 0 || from.width() <= 0 || from.height() <= 0) {
    return;
  }
  // What a picture leaves transparent is white.
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, picture);

  const QRect visible = target.intersected(image_.rect());
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const long long sy = from.top() + static_cast<long long>(y - target.top()) * from.height() / target.height();
    const bool rowInside = sy >= 0 && sy < opaque.height();
    const auto* row = rowInside ? reinterpret_cast<const QRgb*>(opaque.constScanLine(static_cast<int>(sy))) : nullptr;
    auto* page = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = visible.left(); x <= visible.right(); ++x) {
      const long long sx = from.left() + static_cast<long long>(x - target.left()) * from.width() / target.width();
      const QRgb pixel = row != nullptr && sx >= 0 && sx < opaque.width() ? row[sx] : 0xFFFFFFFFu;
      page[x] = rop == PictureRop::kAnd ? (pixel & page[x]) | 0xFF000000u : pixel | 0xFF000000u;
    }
  }
}

void DrawingSurface::drawOnDevice(const std::function<void(const DeviceContext&)>& draw) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw(DeviceContext{&painter, twipsPerPixelX_, twipsPerPixelY_});
}

}  // namespace qlt
