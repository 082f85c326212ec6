#include "platform/drawing_surface.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/color_ref.h"
#include "platform/large_image.h"
#include "platform/pixel_runs.h"
#include "platform/rect_fills.h"

namespace qlt {

namespace {

// Pixel coordinates are held within this distance of the raster: anything beyond lies far off
// every page, and the painter's arithmetic stays exact.
constexpr double kPixelLimit = 1 << 22;

double ClampPixels(double value) {
  if (std::isnan(value)) return -kPixelLimit;
  return std::clamp(value, -kPixelLimit, kPixelLimit);
}

// The pixel edge nearest to a position in pixels, a half going up: both edges of every shape
// are rounded alike, so a shape keeps its width wherever it lies.
int NearestPixel(double value) { return static_cast<int>(std::floor(ClampPixels(value) + 0.5)); }

// A pen is at least one pixel wide, and never wider than the distance pixels are held within.
constexpr int kWidestPen = 1 << 20;
int PenWidth(int32_t drawWidth) { return std::clamp(drawWidth, 1, kWidestPen); }

QColor Colour(int32_t colorRef) { return ColorFromColorRef(colorRef); }

QRgb Combine(QRgb pen, QRgb page, int16_t drawMode) {
  if (drawMode == DrawMode::kNotMergePen) return 0xFF000000u | (~(pen | page) & 0xFFFFFFu);
  return 0xFF000000u | (pen & 0xFFFFFFu);
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// A pen of `width` pixels; a width of 1 is the thinnest line of a raster and one pixel on a
// vector page, where the thinnest line would be thinner than a dot.
QPen ShapePen(const QColor& colour, int width, bool vector) { return QPen(colour, width == 1 && !vector ? 0 : width); }

// The picture's pixel that the page's pixel x (or row y) of a target shows, the picture's part
// `from` stretched over `target` pixel for nearest pixel.
long long SourcePixel(int page, int targetStart, int targetLength, int fromStart, int fromLength) {
  return fromStart + static_cast<long long>(page - targetStart) * fromLength / targetLength;
}

// The first pixel of a target of `targetLength` pixels from `targetStart` that shows pixel p (or
// the end, p = length) of a picture `length` pixels long stretched over it, as SourcePixel maps.
int FirstShowing(int p, int targetStart, int targetLength, int length) {
  return targetStart + static_cast<int>((static_cast<long long>(p) * targetLength + length - 1) / length);
}

// The pictures drawn as images that are kept for reuse; beyond these, older ones are let go.
constexpr std::size_t kKeptVectorPictures = 32;

// Pixels of a picture that count as black and as white.
constexpr QRgb kBlackPixel = 0xFF000000u;
constexpr QRgb kWhitePixel = 0xFFFFFFFFu;

// The white pixels of an opaque 32-bit picture made see-through (alpha 0), the others left
// whole, in place: read as ARGB32 it is a picture that a PDF stores with a mask of its own
// pixels.
void ClearWhite(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (row[x] == kWhitePixel) row[x] = 0x00FFFFFFu;
    }
  }
}

QImage WhiteSeeThrough(const QImage& opaque) {
  QImage masked = opaque.convertToFormat(QImage::Format_ARGB32);
  ClearWhite(masked);
  return masked;
}

// The black runs of the page's row whose pixels show the picture's row `row`.
void RowRuns(const QImage& opaque, int row, int left, const std::vector<int>& columns, std::vector<PixelRun>& runs) {
  runs.clear();
  const auto* pixels = reinterpret_cast<const QRgb*>(opaque.constScanLine(row));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] < 0 || pixels[columns[i]] != kBlackPixel) continue;
    const int x = left + static_cast<int>(i);
    if (!runs.empty() && runs.back().last == x - 1) {
      runs.back().last = x;
    } else {
      runs.push_back({x, x, 0, kBlackPixel});
    }
  }
}

// Adds the black pixels of the picture's part `source` stretched over `target` as rectangles.
void AddBlackDots(RectFills& black, const QImage& opaque, const QRect& target, const QRect& source) {
  // The picture's column under each pixel of the target, outside the picture -1.
  std::vector<int> columns(static_cast<std::size_t>(target.width()));
  for (int x = target.left(); x <= target.right(); ++x) {
    const long long sx = SourcePixel(x, target.left(), target.width(), source.left(), source.width());
    columns[static_cast<std::size_t>(x - target.left())] = sx >= 0 && sx < opaque.width() ? static_cast<int>(sx) : -1;
  }
  RunRectangles rectangles(black);
  std::vector<PixelRun> runs;
  long long runsRow = std::numeric_limits<long long>::min();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const long long sy = SourcePixel(y, target.top(), target.height(), source.top(), source.height());
    // A row stretched over several pixels has the runs of its first: the open ones grow.
    if (sy == runsRow) continue;
    runsRow = sy;
    runs.clear();
    if (sy >= 0 && sy < opaque.height()) RowRuns(opaque, static_cast<int>(sy), target.left(), columns, runs);
    rectangles.addRow(y, runs);
  }
  rectangles.finish(target.bottom() + 1);
}

// A cell's raster goes onto a vector page as rectangles unless it needs more than one for
// every this many of its pixels (a photograph): then as an image.
constexpr std::size_t kPixelsPerRectangle = 16;

}  // namespace

DrawingSurface::DrawingSurface(QSize pixels, float twipsPerPixelX, float twipsPerPixelY)
    : image_(MakeLargeImage(pixels, QImage::Format_RGB32)),
      pixels_(pixels),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY) {
  clear();
}

DrawingSurface::DrawingSurface(QPainter& vector, QSize pixels, float twipsPerPixelX, float twipsPerPixelY)
    : vector_(&vector), pixels_(pixels), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

void DrawingSurface::clear() {
  if (vector_ == nullptr) image_.fill(Qt::white);
}

QImage DrawingSurface::exchangeImage(QImage replacement) {
  if (vector_ != nullptr) return {};
  if (replacement.size() != image_.size() || replacement.format() != image_.format()) {
    replacement = MakeLargeImage(image_.size(), image_.format());
  }
  std::swap(image_, replacement);
  return replacement;
}

void DrawingSurface::restart() {
  clear();
  takeDrawingState(DrawingSurface(QSize(), twipsPerPixelX_, twipsPerPixelY_));
}

void DrawingSurface::maskRect(const QRect& area, QRgb colour) {
  // Combined here rather than through a painter's raster operation: Qt hands a fill taller than
  // about a hundred lines to its thread pool, whose wakes cost more than the AND they carry.
  if (vector_ != nullptr) return;
  const QRect inside = area.intersected(bounds());
  const QRgb mask = 0xFF000000u | colour;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y - origin_.y())) + (inside.left() - origin_.x());
    for (int x = 0; x < inside.width(); ++x) row[x] &= mask;
  }
}

float DrawingSurface::pixelsX(double twips) const { return static_cast<float>(twips) / twipsPerPixelX_; }
float DrawingSurface::pixelsY(double twips) const { return static_cast<float>(twips) / twipsPerPixelY_; }

int DrawingSurface::dotX(double x) const { return NearestPixel(pixelsX(x - static_cast<double>(scaleLeft))); }
int DrawingSurface::dotY(double y) const { return NearestPixel(pixelsY(y - static_cast<double>(scaleTop))); }

int DrawingSurface::strokeX(double x, int width) const {
  return NearestPixel(static_cast<double>(pixelsX(x - static_cast<double>(scaleLeft))) - width / 2.0);
}
int DrawingSurface::strokeY(double y, int width) const {
  return NearestPixel(static_cast<double>(pixelsY(y - static_cast<double>(scaleTop))) - width / 2.0);
}

QRect DrawingSurface::shapeArea(double left, double top, double right, double bottom) const {
  const int margin = PenWidth(drawWidth) + 1;
  const QRect area(QPoint(static_cast<int>(std::floor(ClampPixels(left))) - margin,
                          static_cast<int>(std::floor(ClampPixels(top))) - margin),
                   QPoint(static_cast<int>(std::ceil(ClampPixels(right))) + margin,
                          static_cast<int>(std::ceil(ClampPixels(bottom))) + margin));
  return area.intersected(bounds());
}

void DrawingSurface::drawLayer(const QRect& area, const std::function<void(QPainter&, bool layer)>& paint) {
  if (area.isEmpty()) return;
  if (vector_ != nullptr) {
    // Only copying draws on a vector page: the caller chose it for labels that need no other.
    vector_->save();
    vector_->setRenderHint(QPainter::Antialiasing, false);
    paint(*vector_, false);
    vector_->restore();
    return;
  }
  if (drawMode != DrawMode::kNotMergePen) {
    // Copying needs no layer: the shape's opaque pixels go straight onto the raster.
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-origin_);
    painter.setClipRect(area);
    paint(painter, false);
    return;
  }
  QImage layer(area.size(), QImage::Format_ARGB32);
  if (layer.isNull()) return;
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-area.topLeft());
    paint(painter, true);
  }
  for (int y = 0; y < area.height(); ++y) {
    const auto* pen = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* page = reinterpret_cast<QRgb*>(image_.scanLine(area.top() - origin_.y() + y)) + area.left() - origin_.x();
    for (int x = 0; x < area.width(); ++x) {
      if (qAlpha(pen[x]) != 0) page[x] = Combine(pen[x], page[x], drawMode);
    }
  }
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour) {
  // The painter's pens are centred on a pixel: the one a dot-wide stroke along the line covers.
  const QPoint from(strokeX(x1, 1), strokeY(y1, 1));
  const QPoint to(strokeX(x2, 1), strokeY(y2, 1));
  const int width = PenWidth(drawWidth);
  const QRect area = shapeArea(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
                               std::max(from.y(), to.y()));
  const QColor pen = Colour(colour.value_or(foreColor));
  drawLayer(area, [&](QPainter& painter, bool) {
    if (width == 1) {
      painter.setPen(ShapePen(pen, 1, vector_ != nullptr));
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
  // A pen of w pixels covers the w pixels nearest to w pixels centred on each edge.
  const int width = PenWidth(drawWidth);
  const int left = strokeX(std::min(x1, x2), width);
  const int right = strokeX(std::max(x1, x2), width);
  const int top = strokeY(std::min(y1, y2), width);
  const int bottom = strokeY(std::max(y1, y2), width);
  const QRect outer(QPoint(left, top), QPoint(right + width - 1, bottom + width - 1));
  const QRect inner(QPoint(left + width, top + width), QPoint(right - 1, bottom - 1));
  const QColor pen = Colour(colour.value_or(foreColor));
  const bool filled = fillStyle == FillStyle::kSolid;
  drawLayer(outer.intersected(bounds()), [&](QPainter& painter, bool layer) {
    if (!layer && inner.isValid() && !filled) {
      // Drawn straight on the page, what lies inside an unfilled frame is kept: the frame is a
      // ring.
      QPainterPath ring;
      ring.setFillRule(Qt::OddEvenFill);
      ring.addRect(QRectF(outer));
      ring.addRect(QRectF(inner));
      painter.fillPath(ring, pen);
      return;
    }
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
  drawLayer(area, [&](QPainter& painter, bool) {
    painter.setPen(ShapePen(pen, width, vector_ != nullptr));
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
  drawLayer(area, [&](QPainter& painter, bool) {
    painter.setPen(ShapePen(pen, width, vector_ != nullptr));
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
  drawLayer(shapeArea(left, top, right, bottom), [&](QPainter& painter, bool) {
    painter.setPen(colour ? ShapePen(Colour(*colour), width, vector_ != nullptr) : QPen(Qt::NoPen));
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
  if (vector_ != nullptr) {
    paintVectorPicture(picture, target, rop, from);
    return;
  }
  // What a picture leaves transparent is white; an opaque picture (every symbol) is read as it is.
  QImage opaque = picture;
  if (picture.format() != QImage::Format_RGB32) {
    opaque = QImage(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
  }

  const QRect visible = target.intersected(bounds());
  if (visible.isEmpty()) return;
  // The picture's column under each visible column, found once for every row; -1 off it.
  std::vector<int> columns(static_cast<std::size_t>(visible.width()));
  for (int x = visible.left(); x <= visible.right(); ++x) {
    const long long sx = SourcePixel(x, target.left(), target.width(), from.left(), from.width());
    columns[static_cast<std::size_t>(x - visible.left())] = sx >= 0 && sx < opaque.width() ? static_cast<int>(sx) : -1;
  }
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const long long sy = SourcePixel(y, target.top(), target.height(), from.top(), from.height());
    const bool rowInside = sy >= 0 && sy < opaque.height();
    const auto* row = rowInside ? reinterpret_cast<const QRgb*>(opaque.constScanLine(static_cast<int>(sy))) : nullptr;
    auto* page = reinterpret_cast<QRgb*>(image_.scanLine(y - origin_.y())) - origin_.x() + visible.left();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const QRgb pixel = row != nullptr && columns[i] >= 0 ? row[columns[i]] : 0xFFFFFFFFu;
      page[i] = rop == PictureRop::kAnd ? (pixel & page[i]) | 0xFF000000u : pixel | 0xFF000000u;
    }
  }
}

void DrawingSurface::paintRuns(const RunPicture& picture, const QRect& target) {
  if (picture.isNull() || target.width() <= 0 || target.height() <= 0) return;
  const auto across = [&](int p) { return FirstShowing(p, target.left(), target.width(), picture.size.width()); };
  const auto down = [&](int p) { return FirstShowing(p, target.top(), target.height(), picture.size.height()); };
  if (vector_ != nullptr) {
    // The runs as rectangles on the page's pixels, as a black-and-white picture's dots become.
    RectFills fills;
    RunRectangles rectangles(fills);
    std::vector<PixelRun> runs;
    std::optional<int> bottom;
    for (const RunPicture::Band& band : picture.bands) {
      const int top = down(band.top);
      const int end = down(band.bottom);
      if (top >= end) continue;
      if (bottom && *bottom != top) rectangles.addRow(*bottom, {});
      runs.clear();
      for (const RunPicture::Run& run : band.runs) {
        const int first = across(run.first);
        const int last = across(run.end) - 1;
        if (first > last) continue;
        // Runs a shrunken gap no longer parts are one, as they are in a picture's row.
        if (!runs.empty() && runs.back().last + 1 == first) {
          runs.back().last = last;
        } else {
          runs.push_back({first, last, 0, picture.colour});
        }
      }
      rectangles.addRow(top, runs);
      bottom = end;
    }
    if (bottom) rectangles.finish(*bottom);
    fills.fill(*vector_);
    return;
  }
  const QRect visible = target.intersected(bounds());
  const QRgb colour = picture.colour | 0xFF000000u;
  for (const RunPicture::Band& band : picture.bands) {
    const int top = std::max(down(band.top), visible.top());
    const int end = std::min(down(band.bottom), visible.bottom() + 1);
    for (const RunPicture::Run& run : band.runs) {
      const int first = std::max(across(run.first), visible.left());
      const int last = std::min(across(run.end), visible.right() + 1);
      for (int y = top; y < end && first < last; ++y) {
        auto* page = reinterpret_cast<QRgb*>(image_.scanLine(y - origin_.y())) - origin_.x();
        for (int x = first; x < last; ++x) page[x] = (colour & page[x]) | 0xFF000000u;
      }
    }
  }
}

DrawingSurface::VectorPicture& DrawingSurface::vectorPicture(const QImage& picture) {
  const auto kept = vectorPictures_.find(picture.cacheKey());
  if (kept != vectorPictures_.end()) return kept->second;
  VectorPicture made;
  if (picture.format() == QImage::Format_RGB32) {
    made.opaque = picture;  // opaque already (symbols are drawn so): shared, not copied
  } else {
    made.opaque = QImage(picture.size(), QImage::Format_RGB32);
    made.opaque.fill(Qt::white);
    QPainter(&made.opaque).drawImage(0, 0, picture);
  }
  made.blackAndWhite = true;
  for (int y = 0; y < made.opaque.height() && made.blackAndWhite; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(made.opaque.constScanLine(y));
    made.blackAndWhite = std::all_of(row, row + made.opaque.width(),
                                     [](QRgb pixel) { return pixel == kBlackPixel || pixel == kWhitePixel; });
  }
  if (made.blackAndWhite) {
    // Symbols change with every label and become rectangles: kept, they would only push the
    // pictures drawn as images out, which the page would then store again.
    lastBlackAndWhite_ = std::move(made);
    return lastBlackAndWhite_;
  }
  if (vectorPictures_.size() >= kKeptVectorPictures) vectorPictures_.clear();
  return vectorPictures_.emplace(picture.cacheKey(), std::move(made)).first->second;
}

void DrawingSurface::paintVectorPicture(const QImage& picture, const QRect& target, PictureRop rop,
                                        const QRect& source) {
  VectorPicture& drawn = vectorPicture(picture);
  vector_->save();
  vector_->setRenderHint(QPainter::Antialiasing, false);
  vector_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (!drawn.blackAndWhite) {
    // Combined with AND, the picture's white lets the page show through: a mask of its own
    // pixels, so that what was drawn below stays text and lines. It looks as on a raster
    // wherever the page below is white or the picture's pixel white or black.
    if (rop == PictureRop::kAnd && drawn.seeThrough.isNull()) drawn.seeThrough = WhiteSeeThrough(drawn.opaque);
    vector_->drawImage(QRectF(target), rop == PictureRop::kAnd ? drawn.seeThrough : drawn.opaque, QRectF(source));
    vector_->restore();
    return;
  }
  // The black dots as rectangles on the page's pixels: the dots a raster gets, with white
  // letting the page show through (AND) or painted (copy).
  if (rop == PictureRop::kCopy) vector_->fillRect(target, Qt::white);
  RectFills black;
  AddBlackDots(black, drawn.opaque, target, source);
  black.fill(*vector_);
  vector_->restore();
}

void DrawingSurface::drawOnDevice(const std::function<void(const DeviceContext&)>& draw) {
  if (vector_ != nullptr) {
    vector_->save();
    vector_->setRenderHint(QPainter::Antialiasing, false);
    draw(DeviceContext{vector_, twipsPerPixelX_, twipsPerPixelY_});
    vector_->restore();
    return;
  }
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A raster's window draws what the page's pixels under it would get: moved by whole pixels.
  if (!origin_.isNull()) painter.translate(-origin_);
  draw(DeviceContext{&painter, twipsPerPixelX_, twipsPerPixelY_});
}

void DrawingSurface::takeDrawingState(const DrawingSurface& from) {
  scaleLeft = from.scaleLeft;
  scaleTop = from.scaleTop;
  fillStyle = from.fillStyle;
  fillColor = from.fillColor;
  foreColor = from.foreColor;
  drawMode = from.drawMode;
  drawWidth = from.drawWidth;
}

DrawingSurface& DrawingSurface::beginRaster(const QRect& window) {
  QRect area = window.intersected(bounds());
  // A label with no ink on the page still gets a raster to draw on.
  if (area.isEmpty()) area = QRect(bounds().topLeft(), QSize(1, 1));
  if (!raster_ || raster_->pixels_ != area.size()) {
    raster_ = std::make_unique<DrawingSurface>(area.size(), twipsPerPixelX_, twipsPerPixelY_);
  } else {
    raster_->clear();
  }
  raster_->origin_ = area.topLeft();
  raster_->takeDrawingState(*this);
  rasterBegun_ = true;
  return *raster_;
}

void DrawingSurface::endRaster() {
  if (!rasterBegun_) return;
  rasterBegun_ = false;
  takeDrawingState(*raster_);
  QImage& pixels = raster_->image_;
  if (vector_ == nullptr || pixels.isNull()) return;
  // What is not white goes onto the page, as rectangles on its pixels: white, drawn or not,
  // hides nothing drawn before it.
  RectFills fills;
  const std::size_t most =
      static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()) / kPixelsPerRectangle;
  if (AddColouredPixels(fills, pixels, raster_->origin_, most)) {
    fills.fill(*vector_);
    return;
  }
  // Too many for rectangles: an image whose white is see-through, which a reader may stretch
  // by a pixel.
  ClearWhite(pixels);
  pixels.reinterpretAsFormat(QImage::Format_ARGB32);
  vector_->save();
  vector_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  vector_->drawImage(QRectF(raster_->bounds()), pixels);
  vector_->restore();
  pixels.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace qlt
