// GS1 DataBar through the entry point MakeRSSPicture: all seven kinds and composite symbols,
// FNC1 given as the GS character (a "#" is data), the picture's geometry and colour, and
// failures.

#include <gtest/gtest.h>

#include <QImage>

#include "symbology/databar/databar_encoder.h"
#include "symbology/databar/make_rss.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

constexpr int16_t kWidth = 3;     // module width in dots
constexpr int16_t kSeparator = 3;  // one module
constexpr int16_t kComposite = 6;  // two modules

// Bar heights in modules by kind, as the barcode settings compute them.
int16_t BarHeight(int16_t kind) {
  constexpr int16_t kModules[] = {0, 33, 13, 13, 69, 10, 34};
  return static_cast<int16_t>(kModules[kind] * kWidth);
}

QImage Make(int16_t kind, const QByteArray& data, int16_t segments = 0, int16_t barHeight = 0, int32_t colour = 0) {
  return MakeRSSPicture(kind, barHeight > 0 ? barHeight : BarHeight(kind), kComposite, kSeparator, kWidth, segments,
                        colour, data);
}

struct Case {
  int16_t kind;
  QByteArray data;
  int16_t segments;
  QString format;    // zxing-wasm's name
  QByteArray bytes;  // as read
};

TEST(MakeRss, AllSevenKindsReadBack) {
  const QByteArray gtin = "0112345678901231";
  const Case cases[] = {
      {1, "1234567890123", 0, "DataBarOmni", gtin},
      {1, "\x1D" "0112345678901231", 0, "DataBarOmni", gtin},  // the item number in GS1 form
      {2, "1234567890123", 0, "DataBarOmni", gtin},      // truncated: the same symbol, lower
      {3, "1234567890123", 0, "DataBarStk", gtin},
      {4, "1234567890123", 0, "DataBarStk", gtin},  // the reader names both stacked kinds so
      {5, "0950110153000", 0, "DataBarLtd", "0109501101530003"},
      {6, "\x1D" "0104912345678904" "10LOT42\x1D" "2112345", 0, "DataBarExp", "010491234567890410LOT42\x1D" "2112345"},
      {6, "0104912345678904" "3103000500" "10LOT-7", 4, "DataBarExpStk", "01049123456789043103000500" "10LOT-7"},
  };
  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    const QImage made = Make(c.kind, c.data, c.segments);
    ASSERT_FALSE(made.isNull()) << c.data.toStdString();
    pictures.push_back(test::WithMargin(made, 30));
  }
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].data.toStdString());
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->format, cases[i].format);
    EXPECT_EQ(read[i]->bytes, cases[i].bytes);
  }
  // Debian's ZXing-C++ reads the omnidirectional and expanded kinds too.
  const auto omni = test::ReadWithZxing(pictures[0], QStringLiteral("DataBar"));
  ASSERT_TRUE(omni.has_value());
  EXPECT_EQ(omni->text, QStringLiteral("12345678901231"));
  const auto expanded = test::ReadWithZxing(pictures[6], QStringLiteral("DataBarExpanded"));
  ASSERT_TRUE(expanded.has_value());
  EXPECT_EQ(expanded->text, QStringLiteral("(01)04912345678904(10)LOT42(21)12345"));
}

TEST(MakeRss, CompositeComponentSitsAboveItsLinearSymbol) {
  const Case cases[] = {
      {1, "1234567890123|\x1D" "10LOT42", 0, "DataBarOmni", "0112345678901231"},
      {3, "1234567890123|10LOT42\x1D" "2112345", 0, "DataBarStk", "0112345678901231"},
      {5, "0950110153000|10LOT42", 0, "DataBarLtd", "0109501101530003"},
      {6, "0104912345678904|10LOT42", 0, "DataBarExp", "0104912345678904"},
  };
  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    const DataBarSymbol symbol = EncodeDataBar(c.kind, c.data, c.segments);
    ASSERT_FALSE(symbol.matrix.isEmpty()) << c.data.toStdString();
    EXPECT_EQ(symbol.rows.front(), DataBarRow::Composite);
    EXPECT_EQ(symbol.rows.back(), DataBarRow::Linear);
    const QImage made = Make(c.kind, c.data, c.segments);
    ASSERT_FALSE(made.isNull());
    pictures.push_back(test::WithMargin(made, 30));
  }
  // No reader here reads the two-dimensional component; the linear symbol under it must read.
  const auto read = test::ReadWithZxingWasm(pictures, {.pure = false, .formats = QStringLiteral("AllLinear")});
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(read[i].has_value()) << cases[i].data.toStdString();
    EXPECT_EQ(read[i]->format, cases[i].format);
    EXPECT_TRUE(read[i]->bytes.startsWith(cases[i].bytes));
  }
}

TEST(MakeRss, PictureHasTheAskedDotsAndColour) {
  const DataBarSymbol omni = EncodeDataBar(1, "1234567890123", 0);
  const QImage made = Make(1, "1234567890123", 0, 0, 0x0000FF);  // red
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(made.width(), omni.matrix.columns() * kWidth);
  EXPECT_EQ(made.height(), BarHeight(1));
  bool sawRed = false;
  for (int x = 0; x < made.width(); ++x) {
    const QColor c = made.pixelColor(x, 0);
    EXPECT_TRUE(c == Qt::red || c == Qt::white);
    sawRed = sawRed || c == Qt::red;
  }
  EXPECT_TRUE(sawRed);

  // Stacked: 13 modules high, the separator one module, the rows sharing the rest 5 to 7.
  const QImage stacked = Make(3, "1234567890123");
  ASSERT_FALSE(stacked.isNull());
  EXPECT_EQ(stacked.height(), 13 * kWidth);
  EXPECT_EQ(stacked.copy(0, 0, stacked.width(), 1), stacked.copy(0, 5 * kWidth - 1, stacked.width(), 1));
  EXPECT_NE(stacked.copy(0, 0, stacked.width(), 1), stacked.copy(0, 5 * kWidth, stacked.width(), 1));

  // Composite: its rows and separator come on top of the bar height.
  const DataBarSymbol composite = EncodeDataBar(1, "1234567890123|10LOT42", 0);
  const auto compositeRows = std::count(composite.rows.begin(), composite.rows.end(), DataBarRow::Composite);
  const QImage withComposite = Make(1, "1234567890123|10LOT42");
  EXPECT_EQ(withComposite.height(), BarHeight(1) + compositeRows * kComposite + kSeparator);
}

TEST(MakeRss, DataItCannotEncodeMakesNoPicture) {
  const struct {
    int16_t kind;
    QByteArray data;
  } refused[] = {
      {0, "1234567890123"},         // not a DataBar kind
      {7, "1234567890123"},         //
      {1, ""},                      // nothing to encode
      {1, "12345ABC"},              // not an item number
      {5, "2950110153000"},         // Limited starts with 0 or 1
      {6, "10LOT42\x1D" "5012"},     // no identifier 50
      {1, "1234567890123|"},        // an empty composite component
      // A "#" is data, never FNC1, and GS1 DataBar cannot carry it: (8010) holds "12AB#10XYZ".
      {6, "80101234AB#10XYZ"},
      {1, "1234567890123|80101234#10X"},
  };
  for (const auto& r : refused) {
    EXPECT_TRUE(MakeRSSPicture(r.kind, 99, kComposite, kSeparator, kWidth, 0, 0, r.data).isNull())
        << r.kind << " " << r.data.toStdString();
  }
  // No bar height, no module width.
  EXPECT_TRUE(MakeRSSPicture(1, 0, kComposite, kSeparator, kWidth, 0, 0, "1234567890123").isNull());
  EXPECT_TRUE(MakeRSSPicture(1, 99, kComposite, kSeparator, 0, 0, 0, "1234567890123").isNull());
}

}  // namespace
}  // namespace qlt
