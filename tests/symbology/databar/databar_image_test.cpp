// GS1 DataBar part pictures: all seven kinds at the printer's resolution and in every rotation
// read back, "@<FNC1>" reaches the symbol as GS1 function 1, the part's settings size the
// picture, and data that cannot be encoded makes none; the dialog's data test writes no file.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/bar_types.h"
#include "core/parts_rec.h"
#include "core/globals.h"
#include "symbology/databar/databar_image.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/symbol_drawing.h"

namespace qlt {
namespace {

constexpr double kTwipsPerDot = 4.8;  // at 300 dots per inch

class DataBarImageTest : public testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  // The test's DataBar part: modules 3 dots wide, the separator one module, composite rows two
  // modules, the bar height in modules.
  PartsRec& Part(int16_t barType, int barModules, int16_t rotation = 0, int16_t segments = 0) {
    PartsRec& part = part_;
    part = PartsRec{};
    part.iKind = 2;
    part.iBarType = barType;
    part.iRssWidth = 3;
    part.iRssSepHeight = 3;
    part.iRssComHeight = 6;
    part.iRssSegments = segments;
    part.dBarHeight = barModules * 3 * kTwipsPerDot;
    part.iRotation = rotation;
    return part;
  }

  // The part's picture for a printer of 300 dots per inch.
  QImage Picture(const QString& data) const { return RssPicture(part_, data, 300); }

  PartsRec part_;
};

TEST_F(DataBarImageTest, AllSevenKindsInEveryRotationReadBack) {
  struct Case {
    int16_t barType;
    int barModules;
    int16_t segments;
    int16_t rotation;
    QString data;
    QString format;    // zxing-wasm's name
    QByteArray bytes;  // as read
  };
  const QByteArray gtin = "0112345678901231";
  const Case cases[] = {
      {BarType::kDataBarOmni, 33, 0, 0, QStringLiteral("1234567890123"), QStringLiteral("DataBarOmni"), gtin},
      {BarType::kDataBarTruncated, 13, 0, 90, QStringLiteral("1234567890123"), QStringLiteral("DataBarOmni"), gtin},
      {BarType::kDataBarStacked, 13, 4, 180, QStringLiteral("1234567890123"), QStringLiteral("DataBarStk"), gtin},
      {BarType::kDataBarStackedOmni, 69, 0, 270, QStringLiteral("@<FNC1>0112345678901231"), QStringLiteral("DataBarStk"), gtin},
      {BarType::kDataBarLimited, 10, 0, 90, QStringLiteral("0950110153000"), QStringLiteral("DataBarLtd"), "0109501101530003"},
      {BarType::kDataBarExpanded, 34, 0, 0, QStringLiteral("@<FNC1>0104912345678904" "10LOT42@<FNC1>" "2112345"),
       QStringLiteral("DataBarExp"), "010491234567890410LOT42\x1D" "2112345"},
      {BarType::kDataBarExpanded, 34, 4, 180, QStringLiteral("0104912345678904" "3103000500" "10LOT-7"), QStringLiteral("DataBarExpStk"),
       "01049123456789043103000500" "10LOT-7"},
  };
  std::vector<QImage> pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    Part(c.barType, c.barModules, 0, c.segments);
    const QImage made = Picture(c.data);
    Part(c.barType, c.barModules, c.rotation, c.segments);
    const QImage picture = Picture(c.data);
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.height(), c.barModules * 3);  // stacked rows share the bar height
    EXPECT_EQ(test::Rgb(picture), test::Rgb(test::Turned(made, c.rotation)));
    pictures.push_back(test::WithMargin(picture, 30));
  }
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].data.toStdString());
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->format, cases[i].format);
    EXPECT_EQ(read[i]->bytes, cases[i].bytes);
  }
  EXPECT_EQ(read[5]->identifier, QStringLiteral("]e0"));  // GS1 DataBar: function 1 as GS1 has it
  // Debian's ZXing-C++ reads the omnidirectional and expanded kinds too.
  const auto omni = test::ReadWithZxing(pictures[1], QStringLiteral("DataBar"));
  ASSERT_TRUE(omni.has_value());
  EXPECT_EQ(omni->text, QStringLiteral("12345678901231"));
  const auto expanded = test::ReadWithZxing(pictures[5], QStringLiteral("DataBarExpanded"));
  ASSERT_TRUE(expanded.has_value());
  EXPECT_EQ(expanded->text, QStringLiteral("(01)04912345678904(10)LOT42(21)12345"));
}

TEST_F(DataBarImageTest, PictureFollowsThePrintersResolutionAndThePartsSettings) {
  // An inch of bar height is 300 dots; the colour is the part's.
  PartsRec& part = Part(BarType::kDataBarOmni, 0);
  part.dBarHeight = 1440;
  part.lBarColor = 0x0000FF;
  const QImage red = Picture(QStringLiteral("1234567890123"));
  EXPECT_EQ(red.height(), 300);
  EXPECT_EQ(red.width() % 3, 0);
  EXPECT_EQ(red.dotsPerMeterX(), 11811);
  for (int x = 0; x < red.width(); ++x) {
    const QColor c = red.pixelColor(x, 150);
    ASSERT_TRUE(c == Qt::red || c == Qt::white) << x;
  }

  // Only Expanded passes its segments: an omnidirectional part makes the same symbol with them.
  Part(BarType::kDataBarOmni, 33, 0, 0);
  const QImage plain = Picture(QStringLiteral("1234567890123"));
  Part(BarType::kDataBarOmni, 33, 0, 4);
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(Picture(QStringLiteral("1234567890123")), plain);
  Part(BarType::kDataBarExpanded, 34, 0, 0);
  const QImage one = Picture(QStringLiteral("0104912345678904" "3103000500"));
  Part(BarType::kDataBarExpanded, 34, 0, 2);
  const QImage rows = Picture(QStringLiteral("0104912345678904" "3103000500"));
  ASSERT_FALSE(one.isNull());
  EXPECT_LT(rows.width(), one.width());  // stacked: fewer segments a row, more rows
}

TEST_F(DataBarImageTest, DataThatCannotBeEncodedMakesNoPicture) {
  struct Refused {
    int16_t barType;
    QString data;
  };
  const Refused refused[] = {
      {BarType::kDataBarOmni, QString()},                             // nothing to encode
      {BarType::kDataBarOmni, QStringLiteral("12345ABC")},            // not an item number
      {BarType::kDataBarLimited, QStringLiteral("2950110153000")},       // Limited starts with 0 or 1
      {BarType::kDataBarExpanded, QStringLiteral("10LOT42@<FNC1>5012")},  // no identifier 50
      {BarType::kDataBarExpanded, QStringLiteral("10LOT\U0001F600")},     // no Japanese code page form
      {BarType::kCode39FullAscii, QStringLiteral("1234567890123")},       // not a DataBar type
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.data.toStdString());
    Part(r.barType, 33);
    EXPECT_TRUE(Picture(r.data).isNull());
  }
  // No printer: no resolution to make the symbol at.
  Part(BarType::kDataBarOmni, 33);
  EXPECT_TRUE(RssPicture(part_, QStringLiteral("1234567890123"), 0).isNull());
}

TEST(TestRssData, AcceptsWhatTheLibraryEncodesAndWritesNoFile) {
  struct Case {
    QString name;
    QString data;
    int16_t expected;
  };
  const Case cases[] = {
      {QStringLiteral("RSS-14"), QStringLiteral("1234567890123"), 0},
      {QStringLiteral("RSS-14 Truncated"), QStringLiteral("1234567890123"), 0},
      {QStringLiteral("RSS-14 Stacked"), QStringLiteral("1234567890123|10LOT42"), 0},  // with composite data
      {QStringLiteral("RSS-14 Stacked Omnidirectional"), QStringLiteral("@<FNC1>0112345678901231"), 0},
      {QStringLiteral("RSS Limited"), QStringLiteral("0950110153000"), 0},
      {QStringLiteral("RSS Expanded"), QStringLiteral("@<FNC1>0104912345678904" "10LOT42@<FNC1>" "2112345"), 0},
      {QStringLiteral("RSS-14"), QString(), -1},
      {QStringLiteral("RSS-14"), QStringLiteral("12345ABC"), -1},
      {QStringLiteral("RSS Limited"), QStringLiteral("2950110153000"), -1},
      {QStringLiteral("RSS Expanded"), QStringLiteral("10LOT42@<FNC1>5012"), -1},
      {QStringLiteral("RSS Expanded"), QStringLiteral("10LOT\U0001F600"), -1},
      {QStringLiteral("CODE-128"), QStringLiteral("1234567890123"), -1},  // not a DataBar name
      {QStringLiteral("rss-14"), QStringLiteral("1234567890123"), -1},    // names compare exactly
  };
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  for (const Case& c : cases) {
    EXPECT_EQ(TestRssData(c.name, c.data), c.expected) << c.name.toStdString() << " " << c.data.toStdString();
  }
  QDir::setCurrent(previous);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace qlt
