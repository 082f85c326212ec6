#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/text_engine.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// "┼" and "│" of the Gothic face fill their advance (one em) and the character height.
const QString kGothic = u"ＭＳ ゴシック"_s;
const DeviceContext kPrinter = PrinterContext(nullptr, 300, 300);

QImage Blank() {
  QImage image(600, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage Printed(QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style, double spacing,
               int32_t color = 0) {
  QImage image = Blank();
  QPainter painter(&image);
  WriteTextData(PrinterContext(&painter, 300, 300), kGothic, 200, 200, text, height, width, escapement, style, color,
                spacing);
  return image;
}

int InkCount(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test::IsInk(image, x, y) ? 1 : 0;
  }
  return count;
}

TEST(TextEngine, NegativeHeightIsTheCharacterHeightAndHalfWidthKeepsProportions) {
  struct Case {
    int32_t height;
    int32_t width;
    double spacing;
    int32_t measured;
  };
  const Case cases[] = {
      {-40, -20, 0, 80},   // half the height: the face's own proportions
      {-40, 0, 0, 80},     // no width: the same
      {40, 20, 0, 80},     // the magnitudes count
      {-40, -10, 0, 40},   // half as wide
      {-40, -40, 0, 160},  // twice as wide
      {-40, -20, 7, 87},   // one gap between two characters
      {-40, -20, -5, 75},
  };
  for (const Case& c : cases) {
    const TextExtent extent = GetTextWidth(kPrinter, kGothic, u"┼┼", c.height, c.width, 0, c.spacing);
    EXPECT_EQ(extent.width, c.measured) << c.height << " " << c.width << " " << c.spacing;
    EXPECT_GE(extent.height, 40);  // the line is at least the character height
    const QRect ink = test::InkBox(Printed(u"┼┼", c.height, c.width, 0, 0, c.spacing));
    EXPECT_NEAR(ink.width(), c.measured, 1) << c.height << " " << c.width << " " << c.spacing;
    EXPECT_NEAR(ink.height(), 40, 1);
    EXPECT_NEAR(ink.left(), 200, 1);
    EXPECT_NEAR(ink.top(), 200, 1);
  }
}

TEST(TextEngine, EmptyLineHasTheLineHeightAndNoHeightDrawsNothing) {
  EXPECT_EQ(GetTextWidth(kPrinter, kGothic, u"", -40, -20, 0, 5).width, 0);
  EXPECT_EQ(GetTextWidth(kPrinter, kGothic, u"", -40, -20, 0, 5).height,
            GetTextWidth(kPrinter, kGothic, u"┼", -40, -20, 0, 5).height);
  EXPECT_EQ(GetTextWidth(kPrinter, kGothic, u"┼", 0, 0, 0, 0), TextExtent{});
  EXPECT_TRUE(test::InkBox(Printed(u"┼", 0, 0, 0, 0, 0)).isEmpty());
}

// From the origin (200, 200) a line of 80 x 40 runs along the escapement, counter-clockwise,
// its top towards the left of its direction.
TEST(TextEngine, EscapementTurnsTheLineAboutItsOrigin) {
  const struct {
    int32_t escapement;
    QRect ink;
  } cases[] = {
      {0, QRect(200, 200, 80, 40)},
      {900, QRect(200, 120, 40, 80)},   // upwards
      {1800, QRect(120, 160, 80, 40)},  // right to left, upside down
      {2700, QRect(160, 200, 40, 80)},  // downwards
  };
  for (const auto& c : cases) {
    const QRect ink = test::InkBox(Printed(u"┼┼", -40, -20, c.escapement, 0, 0));
    EXPECT_NEAR(ink.left(), c.ink.left(), 1) << c.escapement;
    EXPECT_NEAR(ink.top(), c.ink.top(), 1) << c.escapement;
    EXPECT_NEAR(ink.right(), c.ink.right(), 1) << c.escapement;
    EXPECT_NEAR(ink.bottom(), c.ink.bottom(), 1) << c.escapement;
  }
}

TEST(TextEngine, BoldThickensAndItalicSlants) {
  const QImage regular = Printed(u"│", -80, -40, 0, 0, 0);
  const QImage bold = Printed(u"│", -80, -40, 0, 1, 0);
  const QImage italic = Printed(u"│", -80, -40, 0, 8, 0);
  EXPECT_GT(InkCount(bold), InkCount(regular));
  const QRect box = test::InkBox(italic);
  const QRect top = test::InkBox(italic, QRect(0, box.top(), 600, 1));
  const QRect bottom = test::InkBox(italic, QRect(0, box.bottom(), 600, 1));
  EXPECT_GT(top.left(), bottom.left() + 5);  // the stroke leans to the right
  EXPECT_GT(InkCount(Printed(u"│", -80, -40, 0, 9, 0)), InkCount(italic));
  // The Gothic face has no bold style: its glyphs are overstruck and advance as far as they ink.
  for (const int32_t height : {-40, -100}) {
    const TextExtent boldExtent = GetTextWidth(kPrinter, kGothic, u"┼┼", height, height / 2, 1, 0);
    EXPECT_GT(boldExtent.width, -2 * height);
    EXPECT_NEAR(test::InkBox(Printed(u"┼┼", height, height / 2, 0, 1, 0)).width(), boldExtent.width, 1) << height;
  }
}

// No page holds a character taller than itself: "│" far taller than the 600-pixel page is drawn
// at the page's height, overstruck as bold at that height, and still fills the page down.
// Stretched to a thousand times its width it is drawn from its outline.
TEST(TextEngine, TextLargerThanThePageIsDrawnAtThePagesSize) {
  const QImage huge = Printed(u"│", -1'000'000'000, -500'000'000, 0, 1, 0);
  const QRect ink = test::InkBox(huge);
  EXPECT_EQ(ink.top(), 200);
  EXPECT_EQ(ink.bottom(), 599);
  const QRect wide = test::InkBox(Printed(u"┼", -20, -10'000, 0, 1, 0));
  EXPECT_EQ(wide.left(), 200);  // the horizontal stroke, from the line's start to the page's edge
  EXPECT_EQ(wide.right(), 599);
}

TEST(TextEngine, ColourIsAnRgbValue) {
  const QImage red = Printed(u"┼", -40, -20, 0, 0, 0, 0x0000FF);
  const QRect ink = test::InkBox(red);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_EQ(red.pixelColor(ink.center().x(), ink.center().y()), QColor(255, 0, 0));
}

// The screen line is placed with the printer's font and spacing, scaled by 200 % x 4.8 / 15.
TEST(TextEngine, ScreenLineTakesThePrintersLayoutScaledByTheZoom) {
  QImage screen = Blank();
  {
    QPainter painter(&screen);
    WriteTextDisp(kPrinter, DeviceContext{&painter, 15.0f, 15.0f}, kGothic, 100, 100, u"┼┼┼", -32, -16, 0, 0, 0,
                  10, -50, -25, 200);
  }
  const QRect ink = test::InkBox(screen);
  EXPECT_NEAR(ink.left(), 100, 1);
  EXPECT_NEAR(ink.width(), (3 * 50 + 2 * 10) * 0.64, 1);
  EXPECT_NEAR(ink.height(), 32, 1);
}

// A line can be printed when each character that leaves a mark has a glyph in the font or in one
// Qt falls back to for it; otherwise it would print as boxes.
TEST(TextEngine, ALineHasGlyphsWhenAnInstalledFontDrawsEachCharacter) {
  struct Row {
    int line;
    QString font;
    QString text;
    bool drawn;
  };
  const Row rows[] = {
      {1, u"Arial"_s, u"SN-000042"_s, true},
      {2, u"Arial"_s, u"出荷ラベル"_s, true},  // through the Japanese fonts Arial falls back to
      {3, kGothic, u"ラベル ABC"_s, true},
      {4, u"No Such Font 123"_s, u"ABC"_s, true},  // another family's glyphs
      {5, u"Arial"_s, u"A"_s + QString::fromUcs4(U"\U0010FFFD", 1), false},
      {6, u"Arial"_s, u"\t \u200B\u3000"_s, true},  // blanks and format characters leave no mark
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(TextHasGlyphs(row.font, row.text, 0), row.drawn);
    EXPECT_EQ(TextHasGlyphs(row.font, row.text, 9), row.drawn) << "bold italic";
  }
}

}  // namespace
}  // namespace qlt
