#include "platform/pdf/truetype_glyph.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace qlt::pdf {

namespace {

constexpr quint8 kOnCurve = 0x01;
// How far a quadratic curve may stray from the cubic one it follows, in units of the em.
constexpr double kTolerance = 0.1;
// Points lie within half the 16 bits of a TrueType coordinate, so that every step between two fits too.
constexpr double kLargest = 16383;
constexpr auto kMostPoints = static_cast<std::size_t>(kMostGlyphPoints);

struct Point {
  int x = 0;
  int y = 0;
  bool onCurve = true;
};

Point Rounded(const QPointF& point, bool onCurve) {
  const auto whole = [](double value) {
    return static_cast<int>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0, -kLargest, kLargest)));
  };
  // The em's y goes up, Qt's down.
  return {whole(point.x()), whole(-point.y()), onCurve};
}

QPointF CubicAt(const QPointF& p0, const QPointF& c1, const QPointF& c2, const QPointF& p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

// The quadratic curves that follow the cubic one from p0: their control and end points.
void AddCubic(std::vector<Point>& contour, const QPointF& p0, const QPointF& c1, const QPointF& c2,
              const QPointF& p3) {
  // A quadratic curve raised to a cubic one has the same control point seen from either end.
  const QPointF fromStart = (3 * c1 - p0) / 2;
  const QPointF fromEnd = (3 * c2 - p3) / 2;
  const QPointF apart = fromStart - fromEnd;
  const double error = std::hypot(apart.x(), apart.y()) * std::sqrt(3.0) / 36 * 2;
  const int pieces = error <= kTolerance ? 1 : std::min(64, static_cast<int>(std::ceil(std::cbrt(error / kTolerance))));
  if (pieces == 1) {
    contour.push_back(Rounded((fromStart + fromEnd) / 2, false));
    contour.push_back(Rounded(p3, true));
    return;
  }
  for (int i = 0; i < pieces; ++i) {
    const double t0 = static_cast<double>(i) / pieces;
    const double t1 = static_cast<double>(i + 1) / pieces;
    // The piece from t0 to t1 as a cubic of its own, and its quadratic.
    const QPointF a = CubicAt(p0, c1, c2, p3, t0);
    const QPointF d = CubicAt(p0, c1, c2, p3, t1);
    const double h = t1 - t0;
    const auto derivative = [&](double t) {
      const double u = 1 - t;
      return 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
    };
    const QPointF b = a + derivative(t0) * (h / 3);
    const QPointF c = d - derivative(t1) * (h / 3);
    contour.push_back(Rounded(((3 * b - a) / 2 + (3 * c - d) / 2) / 2, false));
    contour.push_back(Rounded(d, true));
  }
}

void Put16(QByteArray& data, int value) {
  const auto word = static_cast<quint16>(static_cast<qint16>(value));
  data.append(static_cast<char>(word >> 8));
  data.append(static_cast<char>(word & 0xFF));
}

}  // namespace

TrueTypeGlyph MakeTrueTypeGlyph(const QPainterPath& outline) {
  TrueTypeGlyph glyph;
  std::vector<std::vector<Point>> contours;
  std::size_t earlier = 0;  // the points of the contours before the last
  QPointF last;
  for (int i = 0; i < outline.elementCount(); ++i) {
    // Each contour may yet lose a point (below); past the most a glyph may hold, the rest of
    // the outline is not followed.
    if (earlier + (contours.empty() ? 0 : contours.back().size()) > kMostPoints + contours.size()) {
      glyph.fits = false;
      return glyph;
    }
    const QPainterPath::Element element = outline.elementAt(i);
    const QPointF point(element);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        if (!contours.empty()) earlier += contours.back().size();
        contours.emplace_back();
        contours.back().push_back(Rounded(point, true));
        break;
      case QPainterPath::LineToElement:
        if (contours.empty()) contours.emplace_back();
        contours.back().push_back(Rounded(point, true));
        break;
      case QPainterPath::CurveToElement:
        if (contours.empty() || i + 2 >= outline.elementCount()) break;
        AddCubic(contours.back(), last, point, QPointF(outline.elementAt(i + 1)), QPointF(outline.elementAt(i + 2)));
        last = QPointF(outline.elementAt(i + 2));
        i += 2;
        continue;
      case QPainterPath::CurveToDataElement:
        break;
    }
    last = point;
  }
  // A contour is closed by itself: the point that repeats its start goes, as do contours of
  // fewer than two points.
  for (std::vector<Point>& contour : contours) {
    if (contour.size() > 1 && contour.back().onCurve && contour.back().x == contour.front().x &&
        contour.back().y == contour.front().y) {
      contour.pop_back();
    }
  }
  std::erase_if(contours, [](const std::vector<Point>& contour) { return contour.size() < 2; });
  if (contours.empty()) return glyph;
  std::size_t points = 0;
  for (const std::vector<Point>& contour : contours) points += contour.size();
  if (points > kMostPoints) {
    glyph.fits = false;
    return glyph;
  }

  int left = std::numeric_limits<int>::max();
  int bottom = left;
  int right = std::numeric_limits<int>::min();
  int top = right;
  for (const std::vector<Point>& contour : contours) {
    for (const Point& p : contour) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
      ++glyph.points;
    }
  }
  glyph.contours = static_cast<int>(contours.size());
  glyph.box = QRect(QPoint(left, bottom), QPoint(right, top));
  QByteArray& data = glyph.data;
  Put16(data, glyph.contours);
  Put16(data, left);
  Put16(data, bottom);
  Put16(data, right);
  Put16(data, top);
  int end = -1;
  for (const std::vector<Point>& contour : contours) {
    end += static_cast<int>(contour.size());
    Put16(data, end);
  }
  Put16(data, 0);  // no instructions
  for (const std::vector<Point>& contour : contours) {
    for (const Point& p : contour) data.append(static_cast<char>(p.onCurve ? kOnCurve : 0));
  }
  // Every coordinate as a signed 16-bit step from the one before.
  for (const bool across : {true, false}) {
    int previous = 0;
    for (const std::vector<Point>& contour : contours) {
      for (const Point& p : contour) {
        const int value = across ? p.x : p.y;
        Put16(data, value - previous);
        previous = value;
      }
    }
  }
  while (data.size() % 4 != 0) data.append('\0');
  return glyph;
}

}  // namespace qlt::pdf
