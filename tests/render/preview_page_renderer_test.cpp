#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/units.h"
#include "render/label_page_renderer.h"
#include "render/preview_page_renderer.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/content/recording_text_engine.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/raster_ink.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

constexpr int kDpi = 300;  // 4.8 twips a dot
constexpr double kScreenTwips = 15;  // the offscreen screen's pixel
const double kMm = MmToTwips(1.0f);

bool IsBlue(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu; }

bool IsBlack(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }

// The ink box of the black pixels in `area`.
QRect BlackBox(const QImage& image, const QRect& wanted) {
  const QRect area = wanted & image.rect();
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsBlack(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

PartsRec BlackBoxPart(int16_t order, double x, double y, double w, double h) {
  PartsRec part = MakePart(PartKind::kBox, u"BOX"_s, order, x, y, w, h);
  part.iBackMode = 1;
  part.dLineWidth = 1;
  return part;
}

class PreviewTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPrinterDpi(kDpi);
  }

  // Rows x columns of 1440 x 720 twips, gaps 150, the first at (300, 300).
  void setLayout(int16_t rows, int16_t columns) {
    EditPageInfo(doc_, [&](PageInfo& page) { test::SetLabelGrid(page, rows, columns, 1440, 720, 300, 150); });
  }
  // The pixel of a cell's corner at 100 %.
  static int cellPixelX(int column) { return static_cast<int>(std::lround((300 + 1590 * column) / kScreenTwips)); }
  static int cellPixelY(int row) { return static_cast<int>(std::lround((300 + 870 * row) / kScreenTwips)); }
};

TEST(PreviewGeometry, ZoomScalesThePageToWholeTwipsHalvesToEven) {
  EXPECT_EQ(PreviewZoom(u"175%"), 175);
  EXPECT_EQ(PreviewZoom(u"25%"), 25);
  PageInfo page;
  page.iLaNum_P = 2;
  page.iLaNum_L = 4;
  page.lLabelSize_W = 2835;
  page.lLabelSize_H = 1001;
  page.lPosition_L = 567;
  page.lPosition_T = 1003;
  page.lPosiSpace_LR = 283;
  page.lPosiSpace_TB = 1001;
  const CellGrid quarter = PreviewCellGrid(page, 25);
  EXPECT_EQ(quarter.width, 709);
  EXPECT_EQ(quarter.left, 142);
  EXPECT_EQ(quarter.gapX, 71);
  EXPECT_EQ(quarter.left + (quarter.width + quarter.gapX), 922);  // the second column
  const CellGrid half = PreviewCellGrid(page, 50);
  EXPECT_EQ(half.height, 500);  // 500.5
  EXPECT_EQ(half.top, 502);     // 501.5
  EXPECT_EQ(half.rows, 2);
  EXPECT_EQ(half.columns, 4);
}

// A 2 x 4 page counted in 0, 3 and 20 labels: each cell drawn is outlined and shows its own
// serial number; the document keeps its zoom and its data.
TEST_F(PreviewTest, LabelCountEndsThePageAndTheDocumentKeepsItsData) {
  setLayout(2, 4);
  AppendPart(doc_, BlackBoxPart(0, 600, 300, 300, 150));
  AppendPart(doc_, test::SerialNumberText(1));
  doc_.setZoomRate(200);
  const PartsRec before = doc_.part(0);

  struct Case {
    int32_t count;
    int cells;
  };
  for (const Case c : {Case{0, 8}, Case{3, 3}, Case{20, 8}}) {
    SCOPED_TRACE(c.count);
    test::RecordingTextEngine engine;
    const QImage picture = ReDrawPreview(doc_, QSize(450, 140), 100, c.count);
    int outlined = 0;
    int inked = 0;
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 4; ++column) {
        const QRect cell(cellPixelX(column), cellPixelY(row), 96, 48);
        bool blue = false;
        for (int x = cell.left(); x < cell.right() && !blue; ++x) blue = IsBlue(picture, x, cell.top());
        outlined += blue ? 1 : 0;
        // The box at (600, 300) twips of the cell: 40 x 20 pixels from (40, 20).
        const QRect ink = BlackBox(picture, cell.adjusted(2, 2, -2, -2));
        if (!ink.isNull()) {
          ++inked;
          EXPECT_NEAR(ink.left() - cell.left(), 40, 1);
          EXPECT_NEAR(ink.top() - cell.top(), 20, 1);
        }
      }
    }
    EXPECT_EQ(outlined, c.cells);
    EXPECT_EQ(inked, c.cells);
    QStringList texts;
    for (const test::DrawnLine& line : engine.drawn) texts << line.text;
    QStringList expected;
    for (int label = 1; label <= c.cells; ++label) expected << u"%1"_s.arg(label, 4, 10, QChar(u'0'));
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(doc_.part(1).sLine[0], u"0001"_s);  // the document is never drawn on
    EXPECT_TRUE(doc_.part(0) == before);
  }
}

// A label whose GS1 data the GS1 rules refuse shows no symbol of it, and the preview tells why,
// naming the part, the label, the identifier and the right check digit; the labels before it
// show theirs.
TEST_F(PreviewTest, ALabelsRefusedGs1DataIsLeftUndrawnNamingPartLabelAndDigit) {
  setLayout(1, 2);
  InitCtrlCodeTable();
  LangFlag = 1;
  InitMessages();
  PartsRec sscc = MakePart(PartKind::kBarcode, u"SSCC"_s, 0, 100, 100, 0, 0);
  sscc.iBarType = BarType::kEan128;
  sscc.iCode128Set = CodeSet::kAuto;
  sscc.dNarrow = 1;
  sscc.dBarHeight = 300;
  sscc.sBarData = u"00095012340000000015"_s;
  test::SetSerialNumbering(sscc, 16, 4, u"0"_s, u"9999"_s);
  AppendPart(doc_, sscc);
  QString error;
  const QImage picture = ReDrawPreview(doc_, QSize(220, 60), 100, 0, &error);
  EXPECT_EQ(error, u"The print data are not correct.\nPart \"SSCC\", label 2: (00): the check digit should be 2, not 5"_s);
  const auto cellInk = [&picture](int column) {
    return BlackBox(picture, QRect(cellPixelX(column) + 2, cellPixelY(0) + 2, 92, 44));
  };
  EXPECT_FALSE(cellInk(0).isNull()) << "label 1 shows its symbol";
  EXPECT_TRUE(cellInk(1).isNull()) << "label 2 shows none";
}

// At 200 % and 50 % every position and size is scaled from 100 %.
TEST_F(PreviewTest, ZoomScalesWhereInkLands) {
  setLayout(1, 2);
  AppendPart(doc_, BlackBoxPart(0, 600, 300, 300, 150));
  const QRect full = BlackBox(ReDrawPreview(doc_, QSize(450, 140), 100, 0), QRect(110, 0, 340, 140));
  for (const int16_t zoom : {int16_t{200}, int16_t{50}}) {
    SCOPED_TRACE(zoom);
    const QImage picture = ReDrawPreview(doc_, QSize(900, 280), zoom, 0);
    // The second cell's box.
    const double scale = zoom / 100.0;
    const QRect ink = BlackBox(picture, QRect(static_cast<int>(110 * scale), 0, static_cast<int>(340 * scale),
                                              static_cast<int>(140 * scale)));
    EXPECT_NEAR(ink.left(), full.left() * scale, 1.5);
    EXPECT_NEAR(ink.top(), full.top() * scale, 1.5);
    EXPECT_NEAR(ink.width(), full.width() * scale, 1.5);
    EXPECT_NEAR(ink.height(), full.height() * scale, 1.5);
  }
}

// The bitmap of a 100 x 50 mm label at 100 % is the label in screen pixels and carries the
// printed cell's ink, scaled from the printer's dots.
TEST_F(PreviewTest, BitmapExportMatchesThePrintedCell) {
  setLayout(1, 1);
  PageInfo page = doc_.pageInfo();
  page.lLabelSize_W = 5669;
  page.lLabelSize_H = 2835;
  page.lPosition_L = 0;
  page.lPosition_T = 0;
  doc_.setPageInfo(page);
  AppendPart(doc_, BlackBoxPart(0, 10 * kMm, 10 * kMm, 20 * kMm, 10 * kMm));
  PartsRec line = MakePart(PartKind::kLine, u"LINE"_s, 1, 40 * kMm, 30 * kMm, 40 * kMm, 0);
  line.dPosi_X2 = 80 * kMm;
  line.dPosi_Y2 = 30 * kMm;
  line.dLineWidth = 30;  // dots: 144 twips, 9.6 pixels
  AppendPart(doc_, line);

  QTemporaryDir folder;
  const QString path = folder.filePath(u"label.bmp"_s);
  ASSERT_TRUE(SavePreviewBitmap(doc_, path, 100));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(2) == "BM");
  const QImage saved(path);
  EXPECT_EQ(saved.size(), QSize(378, 189));  // 5669 / 15 and 2835 / 15

  std::vector<QImage> pages;
  PagePrinter printer(QSize(1200, 600), kDpi, kDpi, [&](const QImage& p) { pages.push_back(p); });
  ASSERT_EQ(test::PrintPage(doc_, printer, 1).error, std::nullopt);
  const QImage& printed = printer.surface().image();
  const double scale = 4.8 / kScreenTwips;
  for (const QRect& area : {QRect(0, 0, 400, 300), QRect(400, 300, 800, 300)}) {  // dots: box, line
    const QRect dots = BlackBox(printed, area);
    ASSERT_FALSE(dots.isNull());
    const QRect scaled(static_cast<int>(area.left() * scale), static_cast<int>(area.top() * scale),
                       static_cast<int>(area.width() * scale), static_cast<int>(area.height() * scale));
    const QRect pixels = BlackBox(saved, scaled);
    EXPECT_NEAR(pixels.left(), dots.left() * scale, 1.5);
    EXPECT_NEAR(pixels.top(), dots.top() * scale, 1.5);
    EXPECT_NEAR(pixels.width(), dots.width() * scale, 1.5);
    EXPECT_NEAR(pixels.height(), dots.height() * scale, 1.5);
  }
}

// As on the printed page, a QR code is combined with what lies below it: a line drawn before
// it, under its quiet zone and on beside it, keeps every pixel of its ink on the preview.
TEST_F(PreviewTest, AQrCodeKeepsTheInkOfALineUnderAndBesideIt) {
  setLayout(1, 1);
  PartsRec line = MakePart(PartKind::kLine, u"LINE"_s, 0, 100, 170, 1200, 0);
  line.dLineWidth = 2;
  AppendPart(doc_, line);
  const int16_t zooms[] = {100, 200};
  const auto draw = [this](int16_t zoom) {
    return ReDrawPreview(doc_, QSize(120 * zoom / 100, 70 * zoom / 100), zoom, 0);
  };
  std::vector<QImage> alone;
  for (const int16_t zoom : zooms) alone.push_back(draw(zoom));

  PartsRec qr = MakePart(PartKind::kBar2D, u"QR"_s, 1, 288, 144, 0, 0);
  qr.iBar2DKind = 1;
  qr.iCellSize = 4;
  qr.sBar2DData = u"QUILLET"_s;
  AppendPart(doc_, qr);
  for (std::size_t n = 0; n < alone.size(); ++n) {
    SCOPED_TRACE(zooms[n]);
    const QImage& before = alone[n];
    const QImage after = draw(zooms[n]);
    ASSERT_EQ(after.size(), before.size());
    after.save(QStringLiteral("preview-qr-over-line-%1.png").arg(zooms[n]));
    int inkBefore = 0;
    int inkAfter = 0;
    int lost = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        inkBefore += test::IsInk(before, x, y) ? 1 : 0;
        inkAfter += test::IsInk(after, x, y) ? 1 : 0;
        if (test::IsInk(before, x, y) && !test::IsInk(after, x, y)) ++lost;
      }
    }
    EXPECT_GT(inkAfter, inkBefore) << "the QR code is drawn";
    EXPECT_EQ(lost, 0);
  }
}

TEST_F(PreviewTest, AFailedSaveShowsAMessageAndANoSizeLabelDrawsNothing) {
  setLayout(1, 1);
  AppendPart(doc_, BlackBoxPart(0, 100, 100, 300, 150));
  test::RecordingMessageSink messages;
  QTemporaryDir folder;
  EXPECT_FALSE(SavePreviewBitmap(doc_, folder.filePath(u"missing/label.bmp"_s), 100));
  EXPECT_EQ(messages.numbers(), std::vector<int>({53}));
  EXPECT_FALSE(QFile::exists(folder.filePath(u"missing/label.bmp"_s)));

  EditPageInfo(doc_, [&](PageInfo& page) {
    page.lLabelSize_W = 0;
    page.lLabelSize_H = 0;
  });
  EXPECT_TRUE(SavePreview(doc_, 100).isNull());
  EXPECT_EQ(doc_.part(0).dPosi_X, 100);
}

}  // namespace
}  // namespace qlt
