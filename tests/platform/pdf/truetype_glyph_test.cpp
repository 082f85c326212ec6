// Glyph outlines as TrueType glyphs: the quadratic curves of a TrueType font, which Qt hands over
// raised to cubic ones, come back point for point; the cubic curves of other fonts are followed
// within a tenth of a unit by quadratic ones; the contour's closing point is not repeated. An
// outline of more points than the readers draw makes no glyph, however it came to have them.

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QtEndian>
#include <cmath>

#include "platform/pdf/truetype_glyph.h"
#include "tests/support/cff_font.h"

namespace qlt::pdf {
namespace {

// A quadratic curve from `from` through control `control` to `to`, as Qt raises it.
void AddQuadratic(QPainterPath& path, QPointF from, QPointF control, QPointF to) {
  path.cubicTo(from + 2.0 / 3 * (control - from), to + 2.0 / 3 * (control - to), to);
}

int Word(const QByteArray& data, int at) { return qFromBigEndian<qint16>(data.constData() + at); }

TEST(TrueTypeGlyphTest, OutlinesBecomeContoursOfQuadraticCurves) {
  QPainterPath square;  // y down, as Qt draws glyphs
  square.moveTo(0, 0);
  square.lineTo(100, 0);
  square.lineTo(100, -200);
  square.lineTo(0, -200);
  square.closeSubpath();

  QPainterPath bowl;
  bowl.moveTo(0, 0);
  AddQuadratic(bowl, {0, 0}, {50, -100}, {100, 0});
  AddQuadratic(bowl, {100, 0}, {50, 100}, {0, 0});

  QPainterPath circle;
  circle.addEllipse(QPointF(500, -500), 400, 400);

  QPainterPath twoContours = square;
  twoContours.addRect(QRectF(300, -50, 20, 30));

  const struct {
    const char* what;
    QPainterPath outline;
    int points;
    int contours;
    QRect box;  // y up
  } cases[] = {
      /* 1 */ {"a square", square, 4, 1, QRect(QPoint(0, 0), QPoint(100, 200))},
      /* 2 */ {"quadratic curves come back as they were", bowl, 4, 1, QRect(QPoint(0, -100), QPoint(100, 100))},
      /* 3 */ {"two contours", twoContours, 8, 2, QRect(QPoint(0, 0), QPoint(320, 200))},
      /* 4 */ {"no contour", QPainterPath(), 0, 0, QRect()},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    const TrueTypeGlyph glyph = MakeTrueTypeGlyph(entry.outline);
    EXPECT_EQ(glyph.points, entry.points);
    EXPECT_EQ(glyph.contours, entry.contours);
    if (entry.contours == 0) {
      EXPECT_TRUE(glyph.data.isEmpty());
      continue;
    }
    EXPECT_EQ(glyph.box, entry.box);
    ASSERT_GE(glyph.data.size(), 10);
    EXPECT_EQ(glyph.data.size() % 4, 0);
    EXPECT_EQ(Word(glyph.data, 0), entry.contours);
    EXPECT_EQ(Word(glyph.data, 2), entry.box.left());
    EXPECT_EQ(Word(glyph.data, 4), entry.box.top());
    EXPECT_EQ(Word(glyph.data, 6), entry.box.right());
    EXPECT_EQ(Word(glyph.data, 8), entry.box.bottom());
  }

  // A circle of cubic curves: followed by more quadratic ones than it has cubic ones, and its
  // box within a unit of the circle's.
  const TrueTypeGlyph round = MakeTrueTypeGlyph(circle);
  EXPECT_EQ(round.contours, 1);
  EXPECT_GT(round.points, 8);
  EXPECT_LE(std::abs(round.box.left() - 100), 1);
  EXPECT_LE(std::abs(round.box.right() - 900), 1);
  EXPECT_LE(std::abs(round.box.top() - 100), 1);
  EXPECT_LE(std::abs(round.box.bottom() - 900), 1);
}

// A closed zigzag of `points` corners, all on the curve.
QPainterPath Zigzag(int points) {
  QPainterPath path;
  path.moveTo(0, 0);
  for (int i = 1; i < points; ++i) path.lineTo(i % 2 == 0 ? i / 2 : i / 2 + 1, i % 2 == 0 ? 0 : -10);
  path.closeSubpath();
  return path;
}

TEST(TrueTypeGlyphTest, AnOutlineOfMorePointsThanReadersDrawMakesNoGlyph) {
  const struct {
    const char* what;
    QPainterPath outline;
    bool fits;
  } cases[] = {
      /* 1 */ {"the most points a glyph may have", Zigzag(kMostGlyphPoints), true},
      /* 2 */ {"one point more", Zigzag(kMostGlyphPoints + 1), false},
      /* 3 */ {"65,536 points, which the fields would wrap to 0", Zigzag(65536), false},
      /* 4 */ {"20 wavy bands: cubic curves that become 32,040 points", test::WavyBands(20), true},
      /* 5 */ {"44 wavy bands: cubic curves that become 70,488 points", test::WavyBands(44), false},
      /* 6 */ {"400 tall curves: a few points that become 28,802", test::TallCurves(400), true},
      /* 7 */ {"1,000 tall curves: a few points that become 72,002", test::TallCurves(1000), false},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    // As Qt hands a glyph over, y down.
    const TrueTypeGlyph glyph = MakeTrueTypeGlyph(QTransform::fromScale(1, -1).map(entry.outline));
    EXPECT_EQ(glyph.fits, entry.fits);
    if (!entry.fits) {
      EXPECT_TRUE(glyph.data.isEmpty());
      continue;
    }
    EXPECT_LE(glyph.points, kMostGlyphPoints);
    ASSERT_GE(glyph.data.size(), 12);
    // The last contour's end point is the last point.
    const int contours = Word(glyph.data, 0);
    EXPECT_EQ(contours, glyph.contours);
    EXPECT_EQ(qFromBigEndian<quint16>(glyph.data.constData() + 10 + 2 * (contours - 1)), glyph.points - 1);
  }
  EXPECT_EQ(MakeTrueTypeGlyph(QTransform::fromScale(1, -1).map(test::WavyBands(20))).points, 20 * test::kWavyBandPoints);
  EXPECT_EQ(MakeTrueTypeGlyph(QTransform::fromScale(1, -1).map(test::TallCurves(400))).points, 400 * 72 + 2);
}

}  // namespace
}  // namespace qlt::pdf
