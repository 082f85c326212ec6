// What Encode, Paint and Picture promise beyond the symbol itself: whole dots, the results and
// what a refused symbol leaves, turns, the human-readable line and its options.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <limits>
#include <optional>

#include "symbology/linear/bar_drawing.h"
#include "symbology/code39/code39_encoder.h"
#include "symbology/codabar/codabar_encoder.h"
#include "symbology/two_of_five/itf_encoder.h"
#include "symbology/linear/linear_symbol.h"
#include "tests/support/barcode_decoders.h"
#include "tests/symbology/linear/made_pictures.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::BarStyle;
using test::DarkInColumn;
using test::IsDark;
using test::MadePicture;
using test::RowRuns;

TEST(LinearSymbol, ElementsAreWholeDotsAsGiven) {
  // Industrial 2 of 5 "12", narrow 3, wide 8, gap 5.
  const QImage industrial =
      MadePicture({.symbology = LinearSymbology::Industrial25}, u"12"_s, BarStyle(3, 8, 5, 40));
  EXPECT_EQ(industrial.height(), 40);
  EXPECT_EQ(RowRuns(industrial, 20), (std::vector<int>{8, 3, 8, 3, 3, 5, 8, 3, 3, 3, 3, 3, 3, 3, 8, 5,
                                                        3, 3, 8, 3, 3, 3, 3, 3, 8, 5, 8, 3, 3, 3, 8}));
  // Code 39 "A", narrow 2, wide 5, gap 0: the gap is one narrow width.
  const QImage code39 = MadePicture({.symbology = LinearSymbology::Code39}, u"A"_s, BarStyle(2, 5, 0, 30));
  EXPECT_EQ(RowRuns(code39, 15), (std::vector<int>{2, 5, 2, 2, 5, 2, 5, 2, 2, 2, 5, 2, 2, 2, 2, 5, 2, 2, 5, 2,
                                                    2, 5, 2, 2, 5, 2, 5, 2, 2}));
  // Code 128 modules of 3 dots: start B 211214 ...
  const QImage code128 =
      MadePicture({.symbology = LinearSymbology::Code128, .variant = 1}, u"A"_s, BarStyle(3, 3, 0, 30));
  const std::vector<int> runs = RowRuns(code128, 15);
  EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + 6), (std::vector<int>{6, 3, 3, 6, 3, 12}));
  EXPECT_EQ(code128.width(), (11 * 3 + 13) * 3);  // start, A, check, stop (13 modules)
}

TEST(LinearSymbol, RefusedSymbolsGiveTheirResultAndDrawNothing) {
  const LinearType code39{.symbology = LinearSymbology::Code39};
  const auto sized = [](int n, int h) { return BarStyle(n, 2 * n, 0, h); };
  int result = 1;
  EXPECT_FALSE(MadePicture(code39, u"AB"_s, sized(2, 20), &result).isNull());
  EXPECT_EQ(result, kBarDrawn);

  struct Refusal {
    LinearType type;
    QString data;
    LinearStyle style;
    int result;
  };
  constexpr int kLargestInt = std::numeric_limits<int>::max();
  const LinearType ean13{.symbology = LinearSymbology::EanUpc, .variant = 12};
  const LinearType itf{.symbology = LinearSymbology::Itf};
  const LinearType code128{.symbology = LinearSymbology::Code128, .variant = 1};
  const auto withBearers = [](int narrow) {
    LinearStyle style = BarStyle(narrow, narrow, 0, 20);
    style.bearer = true;
    return style;
  };
  // A line of characters of `pixels` (negative, as character sizes are given), shown or not.
  const auto withLine = [](int pixels, int mode) {
    LinearStyle style = BarStyle(2, 5, 0, 20);
    style.humanMode = mode;
    style.fontHeight = pixels;
    return style;
  };
  const Refusal refusals[] = {
      /*  0 */ {code39, u"ab"_s, sized(2, 20), kBarNotEncodable},
      /*  1 */ {code39, u"AB"_s, sized(0, 20), kBarBadSize},
      /*  2 */ {code39, u"AB"_s, sized(2, 0), kBarBadSize},
      // A bar or a height larger than any label (a document's widths reach the largest int, where
      // the symbol's width overflowed).
      /*  3 */ {code39, u"AB"_s, sized(1 << 20, 20), kBarBadSize},
      /*  4 */ {code39, u"AB"_s, sized(2, kLargestInt), kBarBadSize},
      // EAN/UPC bars are held to the same sizes: their layout overflowed.
      /*  5 */ {ean13, u"490123456789"_s, BarStyle(kLargestInt, 1, 0, 20), kBarBadSize},
      /*  6 */ {ean13, u"490123456789"_s, BarStyle(1 << 16, 1, 0, 20), kBarBadSize},
      /*  7 */ {ean13, u"490123456789"_s, BarStyle(2, 1, 0, kLargestInt), kBarBadSize},
      // ITF's bearers are twice the narrow width, which overflowed before it was judged.
      /*  8 */ {itf, u"1234"_s, withBearers(kLargestInt), kBarBadSize},
      // A line shown in characters larger than any label, the smallest int among them; with
      // EAN/UPC too.
      /*  9 */ {code39, u"AB"_s, withLine(-(1 << 14), 1), kBarBadSize},
      /* 10 */ {code39, u"AB"_s, withLine(std::numeric_limits<int>::min(), 3), kBarBadSize},
      /* 11 */ {ean13, u"490123456789"_s, withLine(1 << 14, 1), kBarBadSize},
      // Bars beyond the extent any symbol may have, and a line wider than Qt measures.
      /* 12 */ {code128, QString(8000, u'A'), BarStyle(32768, 1, 0, 20), kBarTooLarge},
      /* 13 */ {code39, QString(4000, u'W'), withLine(-8000, 1), kBarTooLarge},
      // Kinds and start sets outside the lists.
      /* 14 */ {{.symbology = LinearSymbology::EanUpc, .variant = 7}, u"1234567"_s, BarStyle(2, 2, 0, 20),
                kBarNotEncodable},
      /* 15 */ {{.symbology = LinearSymbology::Code128, .variant = 4}, u"12"_s, BarStyle(2, 2, 0, 20),
                kBarNotEncodable},
      /* 16 */ {{.symbology = LinearSymbology::Codabar, .start = u'X', .stop = u'A'}, u"12"_s,
                BarStyle(2, 5, 0, 20), kBarNotEncodable},
  };
  for (std::size_t row = 0; row < std::size(refusals); ++row) {
    const Refusal& refusal = refusals[row];
    SCOPED_TRACE(testing::Message() << "row " << row << ": " << int(refusal.type.symbology) << " narrow "
                                    << refusal.style.narrow << " height " << refusal.style.height);
    // No picture, and nothing painted on the page.
    EXPECT_TRUE(MadePicture(refusal.type, refusal.data, refusal.style, &result).isNull());
    EXPECT_EQ(result, refusal.result);
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QImage blank = page;
    {
      QPainter painter(&page);
      const LinearSymbol symbol = Encode(refusal.type, refusal.data, refusal.style, *painter.device());
      EXPECT_EQ(symbol.result, refusal.result);
      Paint(painter, symbol, refusal.style, QPoint(10, 10));
    }
    EXPECT_EQ(page, blank);
  }
}

// A symbol larger than a picture may be is made and can be painted, but has no picture: its
// extent is known before any memory is asked for one. A line that is not shown is not judged.
TEST(LinearSymbol, ASymbolLargerThanAPictureMayBeHasNoPicture) {
  struct Case {
    const char* name;
    LinearStyle style;
    QSize size;  // the turned extent: "*AB*" of 6 narrow and 3 wide elements each, and 3 gaps
    bool picture;
  };
  LinearStyle tall = BarStyle(100, 250, 0, 30000);
  tall.rotation = 90;
  LinearStyle hiddenLine = BarStyle(2, 5, 0, 20);
  hiddenLine.fontHeight = std::numeric_limits<int>::min();
  const Case cases[] = {
      {"0: 171 million dots", tall, QSize(30000, 4 * 1350 + 3 * 100), false},
      {"1: a line of the smallest int, not shown", hiddenLine, QSize(4 * 27 + 3 * 2, 20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearStyle style = c.style;
    style.dpi = 300;
    const LinearSymbol symbol = Encode({.symbology = LinearSymbology::Code39}, u"AB"_s, style);
    ASSERT_EQ(symbol.result, kBarDrawn);
    EXPECT_EQ(SymbolSize(symbol, style), c.size);
    const QImage picture = Picture(symbol, style);
    EXPECT_EQ(picture.isNull(), !c.picture);
    if (c.picture) {
      EXPECT_EQ(picture.size(), c.size);
    }
  }
}

TEST(LinearSymbol, TurnsClockwiseAroundTheSymbol) {
  const LinearType itf{.symbology = LinearSymbology::Itf};
  const auto turned = [](int rotation) {
    LinearStyle style = BarStyle(2, 5, 0, 40);
    style.bearer = true;
    style.rotation = rotation;
    return style;
  };
  const QImage upright = MadePicture(itf, u"1234"_s, turned(0));
  for (const int rotation : {90, 180, 270}) {
    EXPECT_EQ(MadePicture(itf, u"1234"_s, turned(rotation)), upright.transformed(QTransform().rotate(rotation)))
        << rotation;
  }
  EXPECT_EQ(MadePicture(itf, u"1234"_s, turned(45)), upright);  // not a quarter turn: upright

  // Painted, the turned symbol's top-left corner is at the point given.
  QImage page(400, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    const LinearSymbol symbol = Encode(itf, u"1234"_s, turned(90), *painter.device());
    EXPECT_EQ(symbol.result, kBarDrawn);
    Paint(painter, symbol, turned(90), QPoint(37, 11));
  }
  const QImage quarter = upright.transformed(QTransform().rotate(90));
  EXPECT_EQ(page.copy(37, 11, quarter.width(), quarter.height()), quarter);
  EXPECT_EQ(DarkInColumn(page, 36), 0);
  EXPECT_EQ(DarkInColumn(page, 37 + quarter.width()), 0);
}

TEST(LinearSymbol, HumanReadableLinePlacesAndDots) {
  const LinearType code39{.symbology = LinearSymbology::Code39};
  const auto withLine = [](int mode) {
    LinearStyle style = BarStyle(3, 8, 0, 60);
    style.check = true;
    style.humanMode = mode;
    style.showCheck = true;
    style.showStartStop = true;
    style.fontHeight = -30;
    return style;
  };
  const QImage none = MadePicture(code39, u"AB12"_s, withLine(0));
  const QImage below = MadePicture(code39, u"AB12"_s, withLine(1));
  const QImage above = MadePicture(code39, u"AB12"_s, withLine(3));
  EXPECT_EQ(none.height(), 60);
  EXPECT_GT(below.height(), 60 + 30);
  EXPECT_EQ(above.size(), below.size());
  const std::vector<int> bars = RowRuns(none, 0);
  EXPECT_EQ(RowRuns(below, 0), bars);                      // bars on top, line below
  EXPECT_EQ(RowRuns(above, above.height() - 1), bars);     // line on top, bars below
  // Text is drawn without antialiasing: only the colours given, nothing in between.
  LinearStyle colouredStyle = withLine(1);
  colouredStyle.colors = {Qt::red, Qt::yellow, Qt::green, Qt::blue};
  const QImage coloured = MadePicture(code39, u"AB12"_s, colouredStyle);
  QSet<QRgb> colours;
  for (int y = 0; y < coloured.height(); ++y) {
    for (int x = 0; x < coloured.width(); ++x) colours.insert(coloured.pixel(x, y) & 0xFFFFFF);
  }
  EXPECT_EQ(colours, (QSet<QRgb>{0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0xFFFFFF}));
}

TEST(LinearSymbol, FontWidthStretchesTheLine) {
  // Code 93 narrow 1: the text is wider than the bars, so it sets the picture's width.
  const auto code93 = [](int fontWidth) {
    LinearStyle style = BarStyle(1, 1, 0, 20);
    style.humanMode = 1;
    style.fontWidth = fontWidth;
    style.fontHeight = -40;
    return MadePicture({.symbology = LinearSymbology::Code93}, u"AAAA"_s, style);
  };
  const QImage natural = code93(0);
  const QImage wide = code93(-80);
  EXPECT_GT(natural.width(), 7 * 9 + 1);  // seven characters of 9 modules and the termination bar
  EXPECT_GT(wide.width(), natural.width() + natural.width() / 2);
  EXPECT_EQ(wide.height(), natural.height());
}


// The GS1 bracketed line travels with the symbol's style: shown in modes 2 and 4, never in
// modes 1 and 3, and nothing of it stays behind for the next symbol.
TEST(HumanReadableLine, CheckAndStartStopCharacters) {
  const auto codabar = EncodeCodabar(u'A', u'B', u"40156"_s, true);
  EXPECT_EQ(HumanReadableLine(codabar, false, false), u"40156");
  EXPECT_EQ(HumanReadableLine(codabar, true, false), u"40156+");
  EXPECT_EQ(HumanReadableLine(codabar, true, true), u"A40156+B");
  EXPECT_EQ(HumanReadableLine(EncodeCode39(u"AB"_s, true), true, true), u"*ABL*");  // 10 + 11 = 21 is L
  EXPECT_EQ(HumanReadableLine(EncodeCode39(u"AB"_s, false), true, true), u"*AB*");
  EXPECT_EQ(HumanReadableLine(EncodeItf(u"12345"_s, true), true, true), u"123457");
  EXPECT_EQ(HumanReadableLine(std::nullopt, true, true), QString());
}

}  // namespace
}  // namespace qlt
