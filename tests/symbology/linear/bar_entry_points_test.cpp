// What the drawing entry points promise beyond the symbol itself: whole dots, the results and
// pictures, turns, the human-readable line and its options.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <functional>
#include <limits>
#include <optional>

#include "symbology/linear/bar_drawing.h"
#include "symbology/linear/bar_entry_points.h"
#include "symbology/code39/code39_encoder.h"
#include "symbology/codabar/codabar_encoder.h"
#include "symbology/two_of_five/itf_encoder.h"
#include "symbology/linear/linear_symbol.h"
#include "tests/support/barcode_decoders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QColor kBlack = Qt::black;
const QColor kWhite = Qt::white;
const QString kArial = u"Arial"_s;

class BarEntryPoints : public ::testing::Test {
 protected:
  // The picture an entry point's META form makes.
  static QImage picture(const std::function<int(int dpi, QImage* made)>& draw, int* result = nullptr) {
    QImage made;
    const int r = draw(300, &made);
    if (result != nullptr) *result = r;
    return made.convertToFormat(QImage::Format_RGB32);
  }
};

bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// Widths of the bars and spaces along one row, from the first to the last dark dot.
std::vector<int> RowRuns(const QImage& image, int y) {
  std::vector<int> runs;
  int first = 0;
  while (first < image.width() && !IsDark(image.pixel(first, y))) ++first;
  int last = image.width() - 1;
  while (last > first && !IsDark(image.pixel(last, y))) --last;
  for (int x = first; x <= last; ++x) {
    if (x == first || IsDark(image.pixel(x, y)) != IsDark(image.pixel(x - 1, y))) {
      runs.push_back(1);
    } else {
      ++runs.back();
    }
  }
  return runs;
}

// Dark dots in one column.
int DarkInColumn(const QImage& image, int x) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) dark += IsDark(image.pixel(x, y)) ? 1 : 0;
  return dark;
}

TEST_F(BarEntryPoints, ElementsAreWholeDotsAsGiven) {
  // Industrial 2 of 5 "12", narrow 3, wide 8, gap 5.
  const QImage industrial = picture([](int dpi, QImage* path) {
    return Ind2of5META(dpi, path, u"12"_s, 3, 8, 5, 40, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite, kBlack);
  });
  EXPECT_EQ(industrial.height(), 40);
  EXPECT_EQ(RowRuns(industrial, 20), (std::vector<int>{8, 3, 8, 3, 3, 5, 8, 3, 3, 3, 3, 3, 3, 3, 8, 5,
                                                        3, 3, 8, 3, 3, 3, 3, 3, 8, 5, 8, 3, 3, 3, 8}));
  // Code 39 "A", narrow 2, wide 5, gap 0: the gap is one narrow width.
  const QImage code39 = picture([](int dpi, QImage* path) {
    return Code39META(dpi, path, u"A"_s, 2, 5, 0, 30, 0, 0, 0, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite, kBlack);
  });
  EXPECT_EQ(RowRuns(code39, 15), (std::vector<int>{2, 5, 2, 2, 5, 2, 5, 2, 2, 2, 5, 2, 2, 2, 2, 5, 2, 2, 5, 2,
                                                    2, 5, 2, 2, 5, 2, 5, 2, 2}));
  // Code 128 modules of 3 dots: start B 211214 ...
  const QImage code128 = picture([](int dpi, QImage* path) {
    return Code128META(dpi, path, 1, u"A"_s, 3, 30, 1, 0, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite, kBlack);
  });
  const std::vector<int> runs = RowRuns(code128, 15);
  EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + 6), (std::vector<int>{6, 3, 3, 6, 3, 12}));
  EXPECT_EQ(code128.width(), (11 * 3 + 13) * 3);  // start, A, check, stop (13 modules)
}

TEST_F(BarEntryPoints, ResultsAndFiles) {
  const auto code39 = [](QString data, int n, int h) {
    return [=](int dpi, QImage* path) {
      return Code39META(dpi, path, data, n, 2 * n, 0, h, 0, 0, 0, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite, kBlack);
    };
  };
  int result = 1;
  EXPECT_FALSE(picture(code39(u"AB"_s, 2, 20), &result).isNull());
  EXPECT_EQ(result, kBarDrawn);
  // What cannot be drawn makes nothing and leaves an older picture as it was.
  QImage kept;
  QImage* path = &kept;
  ASSERT_EQ(code39(u"AB"_s, 2, 20)(300, path), kBarDrawn);
  const QImage before = kept;
  EXPECT_EQ(code39(u"ab"_s, 2, 20)(300, path), kBarNotEncodable);
  EXPECT_EQ(code39(u"AB"_s, 0, 20)(300, path), kBarBadSize);
  EXPECT_EQ(code39(u"AB"_s, 2, 0)(300, path), kBarBadSize);
  // A bar or a height larger than any label (a document's widths reach the largest int, where the
  // symbol's width overflowed).
  EXPECT_EQ(code39(u"AB"_s, 1 << 20, 20)(300, path), kBarBadSize);
  EXPECT_EQ(code39(u"AB"_s, 2, std::numeric_limits<int>::max())(300, path), kBarBadSize);
  EXPECT_EQ(kept, before);
  // Kinds and start sets outside the lists.
  EXPECT_EQ(JanMETA(300, path, 7, 0, 20, 2, u"1234567"_s, 7, {}, 0, 0, 1, 0, 0, 1, kArial, 0, 0, kBlack, kWhite,
                    kWhite, kBlack),
            kBarNotEncodable);
  EXPECT_EQ(Code128META(300, path, 4, u"12"_s, 2, 20, 1, 0, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite, kBlack),
            kBarNotEncodable);
  EXPECT_EQ(Nw7META(300, path, 'X', 'A', u"12"_s, 2, 5, 0, 20, 0, 0, 0, 0, 0, kArial, 0, 0, kBlack, kWhite, kWhite,
                    kBlack),
            kBarNotEncodable);
}

TEST_F(BarEntryPoints, TurnsClockwiseAroundTheSymbol) {
  const auto itf = [](int rotation) {
    return [=](int dpi, QImage* path) {
      return ItfMETA(dpi, path, -1, -1, u"1234"_s, 2, 5, 40, 1, 0, rotation, 0, 0, kArial, 0, 0, kBlack, kWhite,
                     kWhite, kBlack);
    };
  };
  const QImage upright = picture(itf(0));
  for (const int rotation : {90, 180, 270}) {
    EXPECT_EQ(picture(itf(rotation)), upright.transformed(QTransform().rotate(rotation))) << rotation;
  }
  EXPECT_EQ(picture(itf(45)), upright);  // not a quarter turn: upright

  // The painter form puts the turned symbol's top-left corner at x, y.
  QImage page(400, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    EXPECT_EQ(ItfGDI(painter, 37, 11, -1, -1, u"1234"_s, 2, 5, 40, 1, 0, 90, 0, 0, kArial, 0, 0, kBlack, kWhite,
                     kWhite, kBlack),
              kBarDrawn);
  }
  const QImage turned = upright.transformed(QTransform().rotate(90));
  EXPECT_EQ(page.copy(37, 11, turned.width(), turned.height()), turned);
  EXPECT_EQ(DarkInColumn(page, 36), 0);
  EXPECT_EQ(DarkInColumn(page, 37 + turned.width()), 0);
}

TEST_F(BarEntryPoints, HumanReadableLinePlacesAndDots) {
  const auto code39 = [](int mode, QColor text) {
    return [=](int dpi, QImage* path) {
      return Code39META(dpi, path, u"AB12"_s, 3, 8, 0, 60, 1, 0, mode, 1, 1, kArial, 0, -30, kBlack, kWhite, kWhite,
                        text);
    };
  };
  const QImage none = picture(code39(0, kBlack));
  const QImage below = picture(code39(1, kBlack));
  const QImage above = picture(code39(3, kBlack));
  EXPECT_EQ(none.height(), 60);
  EXPECT_GT(below.height(), 60 + 30);
  EXPECT_EQ(above.size(), below.size());
  const std::vector<int> bars = RowRuns(none, 0);
  EXPECT_EQ(RowRuns(below, 0), bars);                      // bars on top, line below
  EXPECT_EQ(RowRuns(above, above.height() - 1), bars);     // line on top, bars below
  // Text is drawn without antialiasing: only the colours given, nothing in between.
  const QImage coloured = picture([](int dpi, QImage* path) {
    return Code39META(dpi, path, u"AB12"_s, 3, 8, 0, 60, 1, 0, 1, 1, 1, kArial, 0, -30, Qt::red, Qt::yellow,
                      Qt::green, Qt::blue);
  });
  QSet<QRgb> colours;
  for (int y = 0; y < coloured.height(); ++y) {
    for (int x = 0; x < coloured.width(); ++x) colours.insert(coloured.pixel(x, y) & 0xFFFFFF);
  }
  EXPECT_EQ(colours, (QSet<QRgb>{0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0xFFFFFF}));
}

TEST_F(BarEntryPoints, FontWidthStretchesTheLine) {
  // Code 93 narrow 1: the text is wider than the bars, so it sets the picture's width.
  const auto code93 = [](int fw) {
    return [=](int dpi, QImage* path) {
      return Code93META(dpi, path, u"AAAA"_s, 1, 20, 0, 1, kArial, fw, -40, kBlack, kWhite, kWhite, kBlack);
    };
  };
  const QImage natural = picture(code93(0));
  const QImage wide = picture(code93(-80));
  EXPECT_GT(natural.width(), 7 * 9 + 1);  // seven characters of 9 modules and the termination bar
  EXPECT_GT(wide.width(), natural.width() + natural.width() / 2);
  EXPECT_EQ(wide.height(), natural.height());
}

// The GS1 bracketed line travels with the symbol's style: shown in modes 2 and 4, never in
// modes 1 and 3, and nothing of it stays behind for the next symbol.
TEST(LinearSymbol, Code128TextOfTheStyleShowsInModes2And4) {
  const auto code128 = [](int mode, std::optional<QString> text) {
    LinearStyle style;
    style.narrow = 2;
    style.height = 40;
    style.humanMode = mode;
    style.humanText = std::move(text);
    style.face = kArial;
    style.fontHeight = -30;
    style.dpi = 300;
    const LinearType type{.symbology = LinearSymbology::Code128, .variant = 2};
    return Picture(Encode(type, u"@<FNC1>0104912345678904"_s, style), style).convertToFormat(QImage::Format_RGB32);
  };
  const QString bracketedText = u"(01)04912345678904"_s;
  const QImage plain = code128(2, std::nullopt);  // no text given: the data itself
  const QImage bracketed = code128(2, bracketedText);
  EXPECT_NE(bracketed, plain);
  EXPECT_EQ(code128(2, std::nullopt), plain);
  EXPECT_EQ(code128(1, bracketedText), plain);  // modes 1 and 3 show the data
  EXPECT_EQ(code128(2, bracketedText), bracketed);
  EXPECT_EQ(code128(4, bracketedText).size(), bracketed.size());
  EXPECT_NE(code128(4, bracketedText), bracketed);  // the same line above the bars
}

TEST_F(BarEntryPoints, JanGuardsCheckDigitAndShortAddOn) {
  const auto jan = [](int kind, int addOnDigits, QString data, QString addOn, int janBarH, int k) {
    return [=](int dpi, QImage* path) {
      return JanMETA(dpi, path, kind, addOnDigits, 60, 2, data, int(data.size()), addOn, int(addOn.size()), janBarH,
                     1, 0, 1, k, kArial, 0, -24, kBlack, kWhite, kWhite, kBlack);
    };
  };
  // With the line below, guard bars reach into it unless all bars are to be one height.
  const QImage guards = picture(jan(8, 0, u"4901234"_s, {}, 0, 1));
  const QImage level = picture(jan(8, 0, u"4901234"_s, {}, 1, 1));
  int guardX = 0;  // the first bar: the left guard
  while (guardX < guards.width() - 1 && !IsDark(guards.pixel(guardX, 0))) ++guardX;
  EXPECT_GT(DarkInColumn(guards, guardX), 60);
  EXPECT_LE(DarkInColumn(level, guardX), 60 + 2);  // the bar, maybe touched by a digit
  // UPC-A without its check digit in the line loses the digit right of the bars.
  EXPECT_LT(picture(jan(13, 0, u"01234567890"_s, {}, 0, 0)).width(),
            picture(jan(13, 0, u"01234567890"_s, {}, 0, 1)).width());
  // An add-on of another size than the type's is no add-on of the type: JAN-13 + 5 whose data
  // is three digits short, or one digit long, makes no symbol (a 2-digit add-on would read as
  // another product's code).
  for (const auto& [data, addOn] : {std::pair{u"49012345678912"_s, u"12"_s}, std::pair{u"490123456789123456"_s, u"12345"_s}}) {
    int result = kBarDrawn;
    EXPECT_TRUE(picture(jan(12, 5, data, addOn, 0, 1), &result).isNull()) << data.toStdString();
    EXPECT_EQ(result, kBarNotEncodable);
  }
  // The whole of it makes the symbol with its add-on.
  QImage page(picture(jan(12, 5, u"49012345678912345"_s, u"12345"_s, 0, 1)));
  ASSERT_FALSE(page.isNull());
  QImage framed(page.size() + QSize(80, 80), QImage::Format_RGB32);
  framed.fill(Qt::white);
  QPainter(&framed).drawImage(40, 40, page);
  const auto read = test::ReadWithZxing(framed, u"EAN-13"_s);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, u"4901234567894 12345");
}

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
