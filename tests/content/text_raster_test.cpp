#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "content/text_drawing.h"
#include "content/text_frame.h"
#include "core/document.h"
#include "core/globals.h"
#include "platform/text_engine.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/document_parts.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// Text drawn with the real engine. "┼" of the Gothic face fills its advance and its character
// height exactly, so the ink of a line is the line's measured box: its width along the text
// and its character height across, from the line's top.
const QString kFont = u"ＭＳ ゴシック"_s;
constexpr int kDpi = 300;
constexpr double kTwips = 4.8;  // per printer pixel

QImage Page(int size) {
  QImage page(size, size, QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(qRound(kDpi / 0.0254));
  page.setDotsPerMeterY(qRound(kDpi / 0.0254));
  return page;
}

// A box given along the text (u) and across it (v, from the first line's top) in a frame at
// (x, y) of `along` x `across` pixels, turned with the part.
QRect Turned(int16_t rotation, int x, int y, int along, int across, int u0, int u1, int v0, int v1) {
  switch (rotation) {
    case 90:
      return QRect(QPoint(x + across - v1, y + u0), QPoint(x + across - v0 - 1, y + u1 - 1));
    case 180:
      return QRect(QPoint(x + along - u1, y + across - v1), QPoint(x + along - u0 - 1, y + across - v0 - 1));
    case 270:
      return QRect(QPoint(x + v0, y + along - u1), QPoint(x + v1 - 1, y + along - u0 - 1));
    default:
      return QRect(QPoint(x + u0, y + v0), QPoint(x + u1 - 1, y + v1 - 1));
  }
}

void ExpectWithinOneDot(const QRect& ink, const QRect& expected, const std::string& what) {
  EXPECT_NEAR(ink.left(), expected.left(), 1) << what;
  EXPECT_NEAR(ink.right(), expected.right(), 1) << what;
  EXPECT_NEAR(ink.top(), expected.top(), 1) << what;
  EXPECT_NEAR(ink.bottom(), expected.bottom(), 1) << what;
}

class TextRasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    test::EditPart(doc_, 0, [](PartsRec& p) {
      p.iKind = PartKind::kText;
      p.sFontName = kFont;
      p.dFontSize_X = 12;  // 50 printer pixels high, 25 for a half-width character
      p.dFontSize_Y = 12;
      p.dCharSpace = 48;  // 10 pixels
      p.dLineSpace = 48;
    });
  }
  void TearDown() override { ResetGlobals(); }

  // A frame at (100, 100) pixels, 400 along the text and 300 across it.
  void SetFrame(int16_t rotation) {
    const bool turned = rotation == 90 || rotation == 270;
    test::EditPart(doc_, 0, [&](PartsRec& p) {
      p.iRotation = rotation;
      p.dPosi_X = 100 * kTwips;
      p.dPosi_Y = 100 * kTwips;
      p.dSize_W = (turned ? 300 : 400) * kTwips;
      p.dSize_H = (turned ? 400 : 300) * kTwips;
      SetGeometryFromSize(p);
    });
  }

  Document doc_;
};

TEST_F(TextRasterTest, PrintedTextLandsWhereTheLayoutSays) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"┼┼┼"_s}); });
  const DeviceContext measuring = PrinterContext(nullptr, kDpi, kDpi);
  const TextExtent measured = GetTextWidth(measuring, kFont, u"┼┼┼", -50, -25, 0, 10);
  ASSERT_EQ(measured.width, 3 * 50 + 2 * 10);
  const int w = measured.width;
  const int fh = 50;

  for (const int16_t rotation : {0, 90, 180, 270}) {
    for (const int16_t alignLR : {0, 1, 2, 3}) {
      for (const int16_t alignUD : {0, 1, 2}) {
        SetFrame(rotation);
        test::EditPart(doc_, 0, [&](PartsRec& p) {
          p.iAlign_LR = alignLR;
          p.iAlign_UD = alignUD;
        });
        QImage page = Page(640);
        QPainter painter(&page);
        DrawTextParts(doc_.partList(), 0, PrinterContext(&painter, kDpi, kDpi), {}, 0, 0, kTextFormPrinter, 100);
        painter.end();

        const int h = alignLR == 1 ? 400 - w : alignLR == 2 ? (400 - w) / 2 : 0;
        const int end = alignLR == 3 ? 400 : h + w;  // a justified line fills the frame
        const int v = alignUD == 1 ? 300 - fh : alignUD == 2 ? (300 - fh) / 2 : 0;
        const QRect expected = Turned(rotation, 100, 100, 400, 300, h, end, v, v + fh);
        ExpectWithinOneDot(test::InkBox(page), expected,
                           "rotation " + std::to_string(rotation) + " align " + std::to_string(alignLR) + "/" +
                               std::to_string(alignUD));
      }
    }
  }
}

// Two lines, bottom-aligned: the block is sized by the character height, the second line
// follows the first at the measured line height plus the line spacing.
TEST_F(TextRasterTest, SecondLineFollowsAtTheMeasuredHeight) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"┼┼┼"_s, u"┼"_s}); });
  const TextExtent measured = GetTextWidth(PrinterContext(nullptr, kDpi, kDpi), kFont, u"┼", -50, -25, 0, 10);
  const int th = measured.height;
  ASSERT_GT(th, 50);
  for (const int16_t rotation : {0, 90, 180, 270}) {
    SetFrame(rotation);
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iAlign_UD = 1; });
    QImage page = Page(640);
    QPainter painter(&page);
    DrawTextParts(doc_.partList(), 0, PrinterContext(&painter, kDpi, kDpi), {}, 0, 0, kTextFormPrinter, 100);
    painter.end();
    const int top = 300 - (10 + 2 * 50);
    ExpectWithinOneDot(test::InkBox(page), Turned(rotation, 100, 100, 400, 300, 0, 170, top, top + th + 10 + 50),
                       "rotation " + std::to_string(rotation));
  }
}

// The editor's view at 200 % shows the printed lines, each scaled by 200 % x 4.8 / 15 = 0.64.
TEST_F(TextRasterTest, ScreenAtTwoHundredPercentKeepsThePrintersLinesAndProportions) {
  const QStringList lines = {u"┼"_s, u"┼┼┼"_s, u"┼┼"_s, u"┼┼┼┼┼┼"_s};
  test::EditPart(doc_, 0, [&lines](PartsRec& p) {
    test::SetFixedLines(p, lines);
    p.dPosi_X = 480;
    p.dPosi_Y = 480;
    p.dSize_W = 0;
    p.dSize_H = 0;
  });

  QImage printed = Page(640);
  {
    QPainter painter(&printed);
    DrawTextParts(doc_.partList(), 0, PrinterContext(&painter, kDpi, kDpi), {}, 0, 0, kTextFormPrinter, 100);
  }
  const double scale = 2 * kTwips / 15;
  doc_.setZoomRate(200);  // the part stays where it is at 100 %; the view doubles it
  QImage shown(640, 640, QImage::Format_RGB32);
  shown.fill(Qt::white);
  {
    QPainter painter(&shown);
    DrawTextPartsView(doc_, 0, PrinterContext(nullptr, kDpi, kDpi), DeviceContext{&painter, 15.0f, 15.0f});
  }

  const std::vector<QRect> printedLines = test::InkBands(printed);
  const std::vector<QRect> shownLines = test::InkBands(shown);
  ASSERT_EQ(printedLines.size(), static_cast<std::size_t>(lines.size()));
  ASSERT_EQ(shownLines.size(), printedLines.size());
  const QPoint printedCorner = printedLines[0].topLeft();
  const QPoint shownCorner = shownLines[0].topLeft();
  EXPECT_EQ(shownCorner, QPoint(64, 64));  // 960 twips / 15
  for (std::size_t i = 0; i < printedLines.size(); ++i) {
    const QRect& a = printedLines[i];
    const QRect& b = shownLines[i];
    EXPECT_NEAR(b.width(), a.width() * scale, 1.5) << "line " << i;
    EXPECT_NEAR(b.height(), a.height() * scale, 1.5) << "line " << i;
    EXPECT_NEAR(b.top() - shownCorner.y(), (a.top() - printedCorner.y()) * scale, 1.5) << "line " << i;
    EXPECT_NEAR(b.left() - shownCorner.x(), (a.left() - printedCorner.x()) * scale, 1.5) << "line " << i;
  }
}

}  // namespace
}  // namespace qlt
