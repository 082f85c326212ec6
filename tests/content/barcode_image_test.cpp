// The picture of a barcode part in its slot folder: its name kept from the part's picture path,
// the part sized from it (the picture less its margins, which is the symbol's own extent), the
// font defaults written back, GS1 DataBar bitmaps, and no picture where no symbol can be made.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "content/barcode_image.h"
#include "core/bar_types.h"
#include "platform/picture/picture_header.h"
#include "tests/content/barcode_part_fixture.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::BarPart;
using test::PrintedPage;

constexpr double kTwipsPerDot = 4.8;  // 300 dots per inch
constexpr double kMargin = 74;

using BarcodeImageTest = test::BarcodePartFixture<testing::Test>;

// The extent of everything not white on the page, in dots.
QRect InkBounds(const QImage& page) {
  QRect bounds;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST_F(BarcodeImageTest, PictureNameComesFromThePicturePathTail) {
  const QString folder = SlotFolder(DocNo);
  struct Case {
    QString picPath;
    QString name;  // empty: a new number
  };
  const Case cases[] = {
      {u"/old/work/0/1234"_s, u"1234"_s},
      {u"C:\\Quillet\\tmp\\0\\1234"_s, u"1234"_s},
      {u"/old/work/0/123456"_s, u"23456"_s},  // the last five characters only
      {u"77"_s, u"77"_s},
      {QString(), QString()},
      {u"/old/work/0/"_s, QString()},  // nothing to keep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picPath.toStdString());
    PartsRec& part = BarPart(BarType::kCode39, u"CODE39"_s);
    part.sPicPath = c.picPath;
    MakeBarcodeImage(0, part.sBarData);
    if (c.name.isEmpty()) {
      const QString name = part.sPicPath.section(u'/', -1);
      EXPECT_EQ(part.sPicPath, folder + u'/' + name);
      bool number = false;
      name.toInt(&number);
      EXPECT_TRUE(number) << name.toStdString();
    } else {
      EXPECT_EQ(part.sPicPath, folder + u'/' + c.name);
    }
    EXPECT_EQ(ReadPictureHeader(part.sPicPath).type, PictureFileType::kPng);
    EXPECT_TRUE(QFile::exists(part.sPicPath + u".wmf"_s));
  }
}

TEST_F(BarcodeImageTest, PartSizeIsThePictureLessItsMarginsAndTheSymbolsExtent) {
  for (const int16_t rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    PartsRec& part = BarPart(BarType::kCode128, u"Quillet-128"_s);
    part.iRotation = rotation;
    part.dSize_W = 3000;  // an old size; the edges kept by the turn stay where they were
    part.dSize_H = 2000;
    SetGeometryFromSize(part);
    const PartsRec before = part;
    MakeBarcodeImage(0, part.sBarData);

    const PictureHeader metafile = ReadPictureHeader(part.sPicPath + u".wmf"_s);
    const QSizeF picture = PictureSizeTwips(metafile);
    const bool across = rotation == 0 || rotation == 180;
    EXPECT_DOUBLE_EQ(part.dSize_W, picture.width() - kMargin);
    EXPECT_DOUBLE_EQ(part.dSize_H, picture.height() - kMargin);
    EXPECT_EQ(part.dPosi_X2, part.dPosi_X + part.dSize_W);
    EXPECT_EQ(part.dPosi_Y2, part.dPosi_Y + part.dSize_H);
    if (rotation == 90 || rotation == 180) EXPECT_EQ(part.dPosi_X2, before.dPosi_X2);
    else EXPECT_EQ(part.dPosi_X, before.dPosi_X);
    if (rotation == 180 || rotation == 270) EXPECT_EQ(part.dPosi_Y2, before.dPosi_Y2);
    else EXPECT_EQ(part.dPosi_Y, before.dPosi_Y);
    // The bars run along the longer side.
    EXPECT_EQ(part.dSize_W > part.dSize_H, across);

    // The converted picture holds the same dots.
    const QImage shown(part.sPicPath);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              QImage(part.sPicPath + u".wmf"_s).convertToFormat(QImage::Format_RGB32));

    // Printed at the part's new position, the bars fill its box to within a dot.
    const QImage page = PrintedPage({1400, 1400}, 300, part.sBarData);
    const QRect ink = InkBounds(page);
    const QRectF box(part.dPosi_X / kTwipsPerDot, part.dPosi_Y / kTwipsPerDot, part.dSize_W / kTwipsPerDot,
                     part.dSize_H / kTwipsPerDot);
    EXPECT_NEAR(ink.left(), box.left(), 1);
    EXPECT_NEAR(ink.top(), box.top(), 1);
    EXPECT_NEAR(ink.right() + 1, box.right(), 1);
    EXPECT_NEAR(ink.bottom() + 1, box.bottom(), 1);
  }
}

TEST_F(BarcodeImageTest, FontDefaultsAreWrittenAtTheFirstDrawing) {
  PartsRec& part = BarPart(BarType::kCode39, u"ABC"_s);
  part.iHumanRead = 1;
  MakeBarcodeImage(0, part.sBarData);
  EXPECT_EQ(part.iHumanHeight, 9);
  EXPECT_EQ(part.sHumanFont, u"Arial");
}

TEST_F(BarcodeImageTest, DataThatMakesNoSymbolLeavesNoPicture) {
  PartsRec& part = BarPart(BarType::kJan8, u"4901234"_s);
  MakeBarcodeImage(0, part.sBarData);
  const QString base = part.sPicPath;
  ASSERT_TRUE(QFile::exists(base));
  const PartsRec sized = part;
  MakeBarcodeImage(0, u"49O1234"_s);  // a letter O
  EXPECT_FALSE(QFile::exists(base));
  EXPECT_FALSE(QFile::exists(base + u".wmf"_s));
  EXPECT_EQ(part, sized);  // size and picture path as they were

  // The same for GS1 DataBar, whose bitmap is painted when the label prints.
  PartsRec& rss = BarPart(BarType::kDataBarOmni, u"1234567890123"_s);
  rss.iRssWidth = 2;
  MakeBarcodeImage(0, rss.sBarData);
  ASSERT_TRUE(QFile::exists(rss.sPicPath));
  MakeBarcodeImage(0, u"12345678901234567"_s);
  EXPECT_FALSE(QFile::exists(rss.sPicPath));
}

TEST_F(BarcodeImageTest, DataBarBitmapIsMeasuredWithoutMargins) {
  PartsRec& part = BarPart(BarType::kDataBarOmni, u"1234567890123"_s);
  part.iRssWidth = 2;
  part.iRssSepHeight = 2;
  part.iRssComHeight = 4;
  part.sPicPath = u"/old/9"_s;
  MakeBarcodeImage(0, part.sBarData);
  EXPECT_EQ(part.sPicPath, SlotFolder(DocNo) + u"/9"_s);  // the bitmap itself, no extension
  const PictureHeader bitmap = ReadPictureHeader(part.sPicPath);
  ASSERT_NE(bitmap.type, PictureFileType::kUnknown);
  EXPECT_DOUBLE_EQ(part.dSize_W, bitmap.size.width() * kTwipsPerDot);
  EXPECT_DOUBLE_EQ(part.dSize_H, bitmap.size.height() * kTwipsPerDot);
  EXPECT_EQ(bitmap.size.height(), 150);  // the part's bar height
}

}  // namespace
}  // namespace qlt
