#include "platform/pixel_runs.h"

#include <QColor>
#include <QRect>

namespace qlt {

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

}  // namespace

void RunRectangles::close(const PixelRun& run, int bottom) {
  fills_.add(QRect(run.first, run.top, run.last - run.first + 1, bottom - run.top), QColor::fromRgb(run.colour));
  ++rectangles_;
}

void RunRectangles::addRow(int y, const std::vector<PixelRun>& runs) {
  next_.clear();
  auto o = open_.begin();
  for (const PixelRun& run : runs) {
    while (o != open_.end() && o->first < run.first) close(*o++, y);
    if (o != open_.end() && o->first == run.first && o->last == run.last && o->colour == run.colour) {
      next_.push_back(*o++);
    } else {
      next_.push_back({run.first, run.last, y, run.colour});
    }
  }
  while (o != open_.end()) close(*o++, y);
  open_.swap(next_);
}

void RunRectangles::finish(int bottom) {
  for (const PixelRun& run : open_) close(run, bottom);
  open_.clear();
}

bool AddColouredPixels(RectFills& fills, const QImage& raster, QPoint origin, std::size_t most) {
  RunRectangles rectangles(fills);
  std::vector<PixelRun> runs;
  for (int y = 0; y < raster.height(); ++y) {
    runs.clear();
    const auto* pixels = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
    for (int x = 0; x < raster.width(); ++x) {
      const QRgb colour = pixels[x] & kWhite;
      if (colour == kWhite) continue;
      const int at = origin.x() + x;
      if (!runs.empty() && runs.back().last == at - 1 && runs.back().colour == colour) {
        runs.back().last = at;
      } else {
        runs.push_back({at, at, 0, colour});
      }
    }
    rectangles.addRow(origin.y() + y, runs);
    if (rectangles.rectangles() > most) return false;
  }
  rectangles.finish(origin.y() + raster.height());
  return rectangles.rectangles() <= most;
}

}  // namespace qlt
