// Our metafile player: Japanese text in a Shift JIS font comes out as that text, the common
// drawing records land where they should, and what the player cannot draw goes elsewhere.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "platform/picture/picture_file.h"
#include "platform/picture/wmf_player.h"
#include "tests/platform/picture/picture_fixtures.h"

namespace qlt {
namespace {

using test::WmfBuilder;

constexpr int kShiftJis = 128;
constexpr int kTransparent = 1;

QByteArray Cp932(const QString& text) {
  QStringEncoder encoder("windows-31j");
  return encoder.encode(text);
}

bool Ink(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

int InkCount(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += Ink(picture, x, y) ? 1 : 0;
  }
  return count;
}

int InkDifference(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += Ink(a, x, y) != Ink(b, x, y) ? 1 : 0;
  }
  return count;
}

// The text drawn straight with QPainter: 48 pixels high, its top at (16, 24).
QImage DrawnText(const QString& text, const QString& family) {
  QImage picture(384, 96, QImage::Format_RGB32);
  picture.setDotsPerMeterX(7559);  // 192 dpi
  picture.setDotsPerMeterY(7559);
  picture.fill(Qt::white);
  QFont font(family);
  font.setPixelSize(48);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(16, 24 + QFontMetricsF(font, &picture).ascent()), text);
  return picture;
}

TEST(WmfPlayer, JapaneseTextInAShiftJisFontShowsThatText) {
  const QString text = QStringLiteral("日本語テキスト");
  const QString face = QStringLiteral("ＭＳ ゴシック");
  // Two inches by half an inch; a font a quarter of an inch high, its top left at (120, 180).
  WmfBuilder wmf(2880, 720, 1440);
  wmf.mapMode(8).windowOrg(0, 0).windowExt(2880, 720);
  wmf.font(-360, kShiftJis, Cp932(face)).select(0);
  wmf.backMode(kTransparent).textColour(0x000000);
  wmf.textOut(120, 180, Cp932(text));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("japanese.wmf"));
  ASSERT_TRUE(wmf.save(path));

  const QImage played = LoadPicture(path, 192);
  ASSERT_EQ(played.size(), QSize(384, 96));
  const QImage expected = DrawnText(text, face);
  const int ink = InkCount(expected);
  ASSERT_GT(ink, 1500);
  EXPECT_LT(InkDifference(played, expected), ink / 50);

  // The same bytes read in the wrong character set would have drawn something else entirely.
  const QImage garbled = DrawnText(QString::fromLatin1(Cp932(text)), face);
  EXPECT_GT(InkDifference(played, garbled), ink / 3);
}

TEST(WmfPlayer, ShapesPensBrushesAndSavedStates) {
  // 100 x 100 units drawn at one pixel each.
  WmfBuilder wmf(100, 100, 96);
  wmf.windowOrg(0, 0).windowExt(100, 100);
  wmf.pen(0, 3, 0x0000FF).select(0);  // red, 3 wide
  wmf.brush(0, 0xFF0000).select(1);   // blue
  wmf.rectangle(10, 10, 40, 40);
  wmf.saveDc();
  wmf.brush(0, 0x00FF00).select(2);  // green
  wmf.ellipse(50, 10, 90, 40);
  wmf.restoreDc(-1);  // back to the blue brush
  wmf.polygon({{10, 60}, {40, 60}, {25, 90}});
  wmf.remove(2);
  wmf.pen(0, 0, 0x000000).select(2);  // the freed place is taken again
  wmf.moveTo(50, 95).lineTo(95, 95);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("shapes.wmf"));
  ASSERT_TRUE(wmf.save(path));

  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(100, 100));
  EXPECT_EQ(picture.pixel(25, 25), qRgb(0, 0, 255));  // blue inside
  EXPECT_EQ(picture.pixel(10, 25), qRgb(255, 0, 0));  // red outline
  EXPECT_EQ(picture.pixel(70, 25), qRgb(0, 255, 0));
  EXPECT_EQ(picture.pixel(51, 11), qRgb(255, 255, 255));  // outside the ellipse
  EXPECT_EQ(picture.pixel(25, 70), qRgb(0, 0, 255));      // the restored brush
  EXPECT_EQ(picture.pixel(70, 95), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(70, 80), qRgb(255, 255, 255));
}

TEST(WmfPlayer, ExtendedTextKeepsItsAdvancesAndOpaqueBox) {
  WmfBuilder wmf(400, 100, 96);
  wmf.windowOrg(0, 0).windowExt(400, 100);
  wmf.font(-40, 0, "Liberation Sans").select(0);
  wmf.backMode(kTransparent).backColour(0x808080);
  wmf.extTextOut(10, 30, "II", 2, QRect(0, 0, 400, 20), {300, 300});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("ext.wmf"));
  ASSERT_TRUE(wmf.save(path));

  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(400, 100));
  EXPECT_EQ(picture.pixel(200, 10), qRgb(128, 128, 128));  // the opaque box
  EXPECT_EQ(picture.pixel(200, 50), qRgb(255, 255, 255));
  // Two strokes 300 units apart, nothing between them.
  int first = -1;
  int last = -1;
  for (int x = 0; x < picture.width(); ++x) {
    if (Ink(picture, x, 50)) {
      if (first < 0) first = x;
      last = x;
    }
  }
  ASSERT_GE(first, 10);
  EXPECT_NEAR(last - first, 300, 6);
  EXPECT_FALSE(Ink(picture, first + 150, 50));
}

TEST(WmfPlayer, EmbeddedBitmapIsStretchedAndCombined) {
  QImage bitmap(2, 2, QImage::Format_RGB32);
  bitmap.setPixel(0, 0, qRgb(255, 0, 0));
  bitmap.setPixel(1, 0, qRgb(0, 255, 0));
  bitmap.setPixel(0, 1, qRgb(0, 0, 255));
  bitmap.setPixel(1, 1, qRgb(255, 255, 255));
  WmfBuilder wmf(100, 50, 96);
  wmf.windowOrg(0, 0).windowExt(100, 50);
  wmf.stretchDib(QRect(0, 0, 40, 40), bitmap);
  // ANDed onto a grey square: white lets the grey show through, black stays black.
  wmf.pen(5, 0, 0).select(0).brush(0, 0x808080).select(1).rectangle(50, 0, 100, 50);
  QImage mask(1, 2, QImage::Format_RGB32);
  mask.setPixel(0, 0, qRgb(255, 255, 255));
  mask.setPixel(0, 1, qRgb(0, 0, 0));
  wmf.stretchDib(QRect(60, 0, 20, 40), mask, 0x008800C6);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("dib.wmf"));
  ASSERT_TRUE(wmf.save(path));

  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(100, 50));
  EXPECT_EQ(picture.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(30, 10), qRgb(0, 255, 0));
  EXPECT_EQ(picture.pixel(10, 30), qRgb(0, 0, 255));
  EXPECT_EQ(picture.pixel(30, 30), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(70, 10), qRgb(128, 128, 128));
  EXPECT_EQ(picture.pixel(70, 30), qRgb(0, 0, 0));
}

// An arc sends the whole metafile to GraphicsMagick, whose text needs the font map we ship.
TEST(WmfPlayer, GraphicsMagickDrawsWhatThePlayerLeavesTextIncluded) {
  WmfBuilder wmf(400, 100, 96);
  wmf.windowOrg(0, 0).windowExt(400, 100);
  wmf.pen(5, 0, 0).select(0).brush(0, 0xFFFFFF).select(1).rectangle(0, 0, 400, 100);
  wmf.arc(300, 10, 340, 50);
  wmf.font(-40, 0, "Arial").select(2).backMode(kTransparent).textOut(10, 30, "Hello");
  ASSERT_FALSE(PlayWmf(wmf.bytes(), 96).has_value());
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("arc.wmf"));
  ASSERT_TRUE(wmf.save(path));
  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(400, 100));
  EXPECT_GT(InkCount(picture.copy(0, 20, 200, 60)), 200);  // the text
}

TEST(WmfPlayer, LeavesWhatItCannotDrawToTheCaller) {
  EXPECT_TRUE(PlayWmf(test::SampleMetafile().bytes(), 96).has_value());
  EXPECT_FALSE(PlayWmf(test::SampleMetafile(true).bytes(), 96).has_value());  // an arc
  // No placeable header: no extent to draw at.
  EXPECT_FALSE(PlayWmf(test::SampleMetafile().bytes().mid(22), 96).has_value());
  // A record that runs past the end of the file.
  QByteArray cut = test::SampleMetafile().bytes();
  cut.chop(8);
  EXPECT_FALSE(PlayWmf(cut, 96).has_value());
  // More objects than the header has room for.
  WmfBuilder crowded(10, 10, 96, 1);
  crowded.pen(0, 0, 0).pen(0, 0, 0);
  EXPECT_FALSE(PlayWmf(crowded.bytes(), 96).has_value());
  // 140 bytes claiming 6347 x 7928 pixels, whose first record (function 0x000B) is none the
  // player knows: declined before a picture of 200 MB is made and filled.
  const QByteArray claimsLarge = QByteArray::fromBase64(
      "183GmgAAREZLYXktU0JgAAAAAAARVwEACQAAA0YAAAAIAAgAAAAAAAUAAAALAAAAjAAFAAAADAIgAEAACAAAAPoCBQAAAAD//wAAAAQ"
      "AAAAtAQEABwAAABsEIABAAAAAAAAHAAAA/AIAAAAQAAAAAAQAAAAtAQIABwAAABsECAAQAAAAAAADAAAAAAA=");
  ASSERT_EQ(claimsLarge.size(), 140);
  EXPECT_FALSE(PlayWmf(claimsLarge, 96).has_value());
}

}  // namespace
}  // namespace qlt
