// A barcode or 2D-code part takes its size from the picture its maker made: the picture's size
// less the margins of its kind, the edges kept by rotation.

#include <gtest/gtest.h>

#include "core/bar_types.h"
#include "core/parts_rec.h"
#include "platform/picture/picture_header.h"
#include "platform/screen_metrics.h"
#include "symbology/part_picture_size.h"

namespace qlt {
namespace {

constexpr int16_t kQrModel2 = 1;
constexpr int16_t kDataMatrix = 3;
constexpr int16_t kPdf417 = 5;
constexpr int16_t kPdf417Truncated = 6;

// The header of a picture of the size at the resolution (0: none stated).
PictureHeader Picture(QSize pixels, int dpi) {
  const int perMetre = dpi > 0 ? qRound(dpi / 0.0254) : 0;
  return PictureHeaderOf(pixels, 32, perMetre, perMetre);
}

class SizePartFromPictureTest : public testing::Test {
 protected:
  // A part at 1000, 2000 with a size of 500 x 400.
  static PartsRec Part(int16_t kind, int16_t rotation, int16_t barType = 0, int16_t bar2DKind = 0) {
    PartsRec part;
    part.iKind = kind;
    part.iBarType = barType;
    part.iBar2DKind = bar2DKind;
    part.iRotation = rotation;
    part.dPosi_X = 1000;
    part.dPosi_Y = 2000;
    part.dSize_W = 500;
    part.dSize_H = 400;
    SetGeometryFromSize(part);
    return part;
  }
};

TEST_F(SizePartFromPictureTest, MarginsAndKeptEdgesByKindAndRotation) {
  // 1200 x 600 pixels at 600 dpi: 2880 x 1440 twips.
  const PictureHeader picture = Picture({1200, 600}, 600);
  struct Case {
    const char* name;
    int16_t kind;
    int16_t barType;
    int16_t bar2DKind;
    int16_t rotation;
    double width;
    double height;
    double left;
    double top;
  };
  const Case cases[] = {
      // The left and top edges stay.
      {"QR at 0", PartKind::kBar2D, 0, kQrModel2, 0, 2880 - 74, 1440 - 74, 1000, 2000},
      {"PDF417 at 0", PartKind::kBar2D, 0, kPdf417, 0, 2880 - 74, 1440 - 96, 1000, 2000},
      {"Code 39 at 0", PartKind::kBarcode, BarType::kCode39, 0, 0, 2880 - 74, 1440 - 74, 1000, 2000},
      // The right and top edges stay: the left edge moves from the old right edge at 1500.
      {"PDF417 at 90", PartKind::kBar2D, 0, kPdf417, 90, 2880 - 96, 1440 - 74, 1500 - (2880 - 96), 2000},
      {"QR at 90", PartKind::kBar2D, 0, kQrModel2, 90, 2880 - 74, 1440 - 74, 1500 - (2880 - 74), 2000},
      // The right and bottom edges stay (old bottom 2400).
      {"truncated PDF417 at 180", PartKind::kBar2D, 0, kPdf417Truncated, 180, 2880 - 74, 1440 - 96,
       1500 - (2880 - 74), 2400 - (1440 - 96)},
      {"Code 39 at 180", PartKind::kBarcode, BarType::kCode39, 0, 180, 2880 - 74, 1440 - 74, 1500 - (2880 - 74),
       2400 - (1440 - 74)},
      // The left and bottom edges stay.
      {"DataMatrix at 270", PartKind::kBar2D, 0, kDataMatrix, 270, 2880 - 74, 1440 - 74, 1000, 2400 - (1440 - 74)},
      {"PDF417 at 270", PartKind::kBar2D, 0, kPdf417, 270, 2880 - 96, 1440 - 74, 1000, 2400 - (1440 - 74)},
      // Any other turn keeps size and edges.
      {"QR at 45", PartKind::kBar2D, 0, kQrModel2, 45, 500, 400, 1000, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartsRec part = Part(c.kind, c.rotation, c.barType, c.bar2DKind);
    ASSERT_TRUE(SizePartFromPicture(part, picture, 300));
    EXPECT_DOUBLE_EQ(part.dSize_W, c.width);
    EXPECT_DOUBLE_EQ(part.dSize_H, c.height);
    EXPECT_DOUBLE_EQ(part.dPosi_X, c.left);
    EXPECT_DOUBLE_EQ(part.dPosi_Y, c.top);
    EXPECT_DOUBLE_EQ(part.dPosi_X2, c.left + c.width);
    EXPECT_DOUBLE_EQ(part.dPosi_Y2, c.top + c.height);
  }
}

TEST_F(SizePartFromPictureTest, DataBarBitmapAtThePrintersResolutionWithoutMargins) {
  // The bitmap's own resolution does not count: one pixel is one printer dot.
  PartsRec part = Part(PartKind::kBarcode, 90, BarType::kDataBarOmni);
  ASSERT_TRUE(SizePartFromPicture(part, Picture({600, 200}, 96), 300));
  EXPECT_DOUBLE_EQ(part.dSize_W, 2880);
  EXPECT_DOUBLE_EQ(part.dSize_H, 960);
  EXPECT_DOUBLE_EQ(part.dPosi_X, 1500 - 2880);
  EXPECT_DOUBLE_EQ(part.dPosi_X2, 1500);

  // A printer that cannot be asked: the bitmap's own resolution stands in.
  part = Part(PartKind::kBarcode, 0, BarType::kDataBarOmni);
  ASSERT_TRUE(SizePartFromPicture(part, Picture({600, 200}, 600), 0));
  EXPECT_DOUBLE_EQ(part.dSize_W, 1440);
  EXPECT_DOUBLE_EQ(part.dSize_H, 480);
}

TEST_F(SizePartFromPictureTest, PictureWithoutAResolutionIsMeasuredInScreenPixels) {
  PartsRec part = Part(PartKind::kBar2D, 0, 0, kDataMatrix);
  ASSERT_TRUE(SizePartFromPicture(part, Picture({100, 50}, 0), 300));
  EXPECT_DOUBLE_EQ(part.dSize_W, 100 * static_cast<double>(TwipsPerPixelX()) - 74);
  EXPECT_DOUBLE_EQ(part.dSize_H, 50 * static_cast<double>(TwipsPerPixelY()) - 74);
}

TEST_F(SizePartFromPictureTest, AHeaderOfNoPictureChangesNothing) {
  PartsRec part = Part(PartKind::kBar2D, 90, 0, kQrModel2);
  const PartsRec before = part;
  EXPECT_FALSE(SizePartFromPicture(part, PictureHeader{}, 300));
  EXPECT_FALSE(SizePartFromPicture(part, Picture({0, 40}, 300), 300));
  EXPECT_EQ(part, before);
}

}  // namespace
}  // namespace qlt
