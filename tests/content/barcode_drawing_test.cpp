// The picture of a one-dimensional barcode part, made as the canvas and the previews make it
// from the part's settings and data: each type reads back as its data with the check characters
// worked out here by hand, and shows the settings a reader cannot see (turn, colour, the
// human-readable line above or below, bearer bars, the bars of a symbology no reader here
// reads) with the measuring margin on its right and at its bottom. Types without bars draw
// nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "content/barcode_drawing.h"
#include "content/barcode_image.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::BarPart;
using test::PrintedPage;

constexpr int kDpi = 300;
constexpr int kMarginDots = 15;  // 74 twips at 4.8 twips a dot, to whole dots
constexpr int kNarrow = 3;       // the part's narrow bar, dots
constexpr int kWide = 8;         // 2.5 times that, 7.5 to even
constexpr int kBarHeight = 150;  // half an inch

class BarcodeDrawingTest : public test::BarcodePartFixture<testing::Test> {};

bool IsDark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

// The box of every pixel that is not white.
QRect InkBox(const QImage& picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if ((picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The widths of the dark runs along one row.
std::vector<int> BarWidths(const QImage& picture, int y) {
  std::vector<int> widths;
  for (int x = 0; x < picture.width(); ++x) {
    if (!IsDark(picture, x, y)) continue;
    if (x == 0 || !IsDark(picture, x - 1, y)) widths.push_back(0);
    ++widths.back();
  }
  return widths;
}

// Rows, from the top, whose every pixel is white.
bool WhiteRows(const QImage& picture, int from, int to) {
  for (int y = from; y < to; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (IsDark(picture, x, y)) return false;
    }
  }
  return true;
}

struct DrawCase {
  const char* name;
  std::function<void(PartsRec&)> setUp;  // on a part made by BarPart
  int16_t type;
  QString data;
  QString read;  // "format:text" as ZXing-C++ reads it; empty: no reader here reads it
  // What the picture shows besides its data; the picture without its measuring margin.
  std::function<void(const QImage& symbol)> shows;
};

std::vector<DrawCase> Cases() {
  return {
      {"JAN-13 EXT 5 with its digits below", [](PartsRec& p) { p.iHumanRead = 1; }, 5, u"49012345678912345"_s,
       // 4+0+2+4+6+8 + 3 x (9+1+3+5+7+9) = 126: check digit 4.
       u"EAN-13:4901234567894 12345"_s,
       [](const QImage& symbol) {
         EXPECT_GT(symbol.height(), kBarHeight) << "the digits below the bars";
         EXPECT_GT(symbol.width(), 2 * symbol.height()) << "upright";
       }},
      {"UPC-E EXT 2 with bars of one height", [](PartsRec& p) { p.iJanBarH = 1; }, 15, u"12345678"_s,
       // 0123456 is UPC-A 01234500006: 3 x (0+2+4+0+0+6) + (1+3+5+0+0) = 45: check digit 5.
       u"UPC-E:01234565 78"_s,
       [](const QImage& symbol) {
         // The guard bars reach no lower than the others: the bottom row crosses the same bars
         // as the middle one.
         EXPECT_EQ(BarWidths(symbol, symbol.height() - 1), BarWidths(symbol, symbol.height() / 2));
       }},
      {"UPC-A turned a quarter", [](PartsRec& p) { p.iRotation = 90; }, 11, u"01234567890"_s,
       // 3 x (0+2+4+6+8+0) + (1+3+5+7+9) = 85: check digit 5.
       u"UPC-A:012345678905"_s,
       [](const QImage& symbol) { EXPECT_GT(symbol.height(), symbol.width()) << "the bars run across"; }},
      {"Codabar C to D with its check and the line above",
       [](PartsRec& p) {
         p.sStartCode = u"C"_s;
         p.sStopCode = u"D"_s;
         p.iCheckOpt = 1;
         p.iHumanRead = 1;
         p.iHumanPosi = 1;
         p.iHumanStartStop = 1;
       },
       6, u"1234-5678"_s,
       // C 18 + 1+2+3+4 + "-" 10 + 5+6+7+8 + D 19 = 83; 16 - 83 mod 16 = 13: "/".
       u"Codabar:C1234-5678/D"_s,
       [](const QImage& symbol) {
         EXPECT_GT(symbol.height(), kBarHeight);
         EXPECT_FALSE(WhiteRows(symbol, 0, symbol.height() - kBarHeight)) << "the text above the bars";
         EXPECT_GT(BarWidths(symbol, symbol.height() - 1).size(), 10u) << "the bars at the bottom";
       }},
      {"ITF with its check and bearer bars",
       [](PartsRec& p) {
         p.iBearer = 1;
         p.iCheckOpt = 1;
         p.iHumanCheck = 1;
       },
       7, u"1234567"_s,
       // 3 x (7+5+3+1) + (6+4+2) = 60: check digit 0, eight digits in all.
       u"ITF:12345670"_s,
       [](const QImage& symbol) {
         // The bearers: rows dark from end to end above and below the bars.
         EXPECT_EQ(BarWidths(symbol, 0), std::vector<int>{symbol.width()});
         EXPECT_EQ(BarWidths(symbol, symbol.height() - 1), std::vector<int>{symbol.width()});
         // Two bars of the start, five of each pair of digits, two of the stop.
         EXPECT_EQ(BarWidths(symbol, symbol.height() / 2).size(), 2u + 4u * 5u + 2u);
       }},
      {"Code 39 linked, its hyphen deleted, in blue",
       [](PartsRec& p) {
         p.iDataMode = DataMode::kLinked;
         p.bDelChar = 1;
         p.bDelCharKind = {0, 1, 0};
         p.lBarColor = 0xFF0000;
         p.dGap = 4;
       },
       8, u"AB-12"_s, u"Code39:AB12"_s,
       [](const QImage& symbol) {
         bool blue = false;
         for (int x = 0; x < symbol.width(); ++x) {
           const QRgb pixel = symbol.pixel(x, kBarHeight / 2) & 0xFFFFFFu;
           EXPECT_TRUE(pixel == 0x0000FFu || pixel == 0xFFFFFFu) << x;
           blue = blue || pixel == 0x0000FFu;
         }
         EXPECT_TRUE(blue);
       }},
      {"Code 39 Full ASCII", {}, 21, u"ab@<CR>"_s, u"Code39:+A+B$M"_s, {}},
      {"Code 128 of chosen sets with its line", [](PartsRec& p) { p.iHumanRead = 1; }, 9, u"AB1234cd"_s,
       u"Code128:AB1234cd"_s,
       [](const QImage& symbol) {
         EXPECT_GT(symbol.height(), kBarHeight);
         EXPECT_FALSE(WhiteRows(symbol, kBarHeight, symbol.height())) << "the text below the bars";
       }},
      {"EAN-128 with bracketed identifiers above",
       [](PartsRec& p) {
         p.iCode128Set = 2;
         p.iHumanRead = 1;
         p.iHumanPosi = 1;
         p.bHumanAiBracket = 1;
         p.sEanHumData = u"(01)04912345678904"_s;
       },
       17, u"0104912345678904"_s, u"Code128:0104912345678904"_s,
       [](const QImage& symbol) {
         EXPECT_GT(symbol.height(), kBarHeight);
         EXPECT_FALSE(WhiteRows(symbol, 0, symbol.height() - kBarHeight)) << "the text above the bars";
       }},
      {"EAN-128 in set B", [](PartsRec& p) { p.iCode128Set = 1; }, 17, u"0104912345678904" "10AB"_s,
       u"Code128:010491234567890410AB"_s, {}},
      {"SSCC-18", [](PartsRec& p) { p.iCode128Set = 0; }, 18, u"34012345123456789"_s,
       // From the right, 3 x (9+7+5+3+1+4+2+0+3) + (8+6+4+2+5+3+1+4) = 135: check digit 5.
       u"Code128:00340123451234567895"_s, {}},
      {"Industrial 2 of 5", {}, 19, u"1234567"_s, QString(),
       [](const QImage& symbol) {
         // Start WWN, 1 WNNNW, 2 NWNNW, 3 WWNNN, 4 NNWNW, 5 WNWNN, 6 NWWNN, 7 NNNWW, stop WNW.
         const char* const expected = "WWN" "WNNNW" "NWNNW" "WWNNN" "NNWNW" "WNWNN" "NWWNN" "NNNWW" "WNW";
         std::vector<int> widths;
         for (const char* c = expected; *c != '\0'; ++c) widths.push_back(*c == 'W' ? kWide : kNarrow);
         EXPECT_EQ(BarWidths(symbol, kBarHeight / 2), widths);
       }},
      {"Code 93 turned three quarters", [](PartsRec& p) { p.iRotation = 270; }, 20, u"CODE 93"_s,
       u"Code93:CODE 93"_s,
       [](const QImage& symbol) { EXPECT_GT(symbol.height(), symbol.width()) << "the bars run across"; }},
  };
}

TEST_F(BarcodeDrawingTest, EachTypeReadsBackAndShowsItsSettings) {
  for (const DrawCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const PartsRec& part = BarPart(doc_, c.type, c.data, c.setUp);
    const QImage picture = MakeBarcodePicture(part, c.data, kDpi).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), kDpi);
    // The measuring margin: white on the right and at the bottom.
    const QRect symbolArea(0, 0, picture.width() - kMarginDots, picture.height() - kMarginDots);
    const QRect ink = InkBox(picture);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(symbolArea.contains(ink));
    const QImage symbol = picture.copy(symbolArea);
    if (c.shows) c.shows(symbol);
    if (c.read.isEmpty()) continue;
    const auto read = test::ReadWithZxing(test::WithMargin(picture, 40), c.read.section(u':', 0, 0));
    ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
    EXPECT_EQ(read->format + u':' + read->text, c.read);
  }
}

TEST_F(BarcodeDrawingTest, NothingDrawnMakesNoPicture) {
  struct Case {
    int16_t type;
    const char16_t* data;
  };
  // Postal code and GS1 DataBar: not drawn here; JAN-8 of letters, JAN-13 of three digits and
  // JAN-13 + 5 two digits short (its two add-on digits passed as the add-on): no symbol.
  for (const Case c : {Case{10, u"1234567"}, Case{22, u"1234567890123"}, Case{0, u"ABCDEFG"}, Case{3, u"123"},
                       Case{5, u"49012345678912"}}) {
    SCOPED_TRACE(c.type);
    const PartsRec& part = BarPart(doc_, c.type, QString::fromUtf16(c.data));
    EXPECT_TRUE(BarcodePicture(part, QString::fromUtf16(c.data), kDpi).isNull());

    const QImage page = PrintedPage(doc_, {600, 600}, kDpi, QString::fromUtf16(c.data));
    QImage white(page.size(), page.format());
    white.fill(Qt::white);
    EXPECT_EQ(page, white);
  }
}

// A type of any length takes data up to its table's longest (escapes counting as the character
// they stand for) and makes no symbol of longer data; JAN, EAN, UPC and SSCC-18 keep their own
// digit counts.
TEST_F(BarcodeDrawingTest, DataLongerThanTheTypeTakesMakesNoSymbol) {
  struct Case {
    const char* name;
    int16_t type;
    QString data;
    bool drawn;
  };
  const Case cases[] = {
      {"Code 128 of 250", 9, QString(250, u'A'), true},
      {"Code 128 of 251", 9, QString(251, u'A'), false},
      {"Code 128 of 250 with escapes", 9, QString(249, u'A') + u"@<FNC1>"_s, true},
      {"Code 128 of 100,000", 9, QString(100000, u'A'), false},
      {"Code 39 of 120", 8, QString(120, u'A'), true},
      {"Code 39 of 121", 8, QString(121, u'A'), false},
      {"JAN-13 with its check digit", 3, u"4912345678904"_s, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PartsRec& part = BarPart(doc_, c.type, c.data, [](PartsRec& set) { set.iCode128Set = 1; });  // set B
    EXPECT_EQ(!BarcodePicture(part, c.data, kDpi).isNull(), c.drawn);
  }
}

}  // namespace
}  // namespace qlt
