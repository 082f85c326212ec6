#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "core/bar_types.h"
#include "render/document_file_host.h"
#include "core/document.h"
#include "core/embedded_files.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/picture_store.h"
#include "core/temp_files.h"
#include "core/units.h"
#include "platform/picture/picture_file.h"
#include "render/label_page_renderer.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/content/recording_text_engine.h"
#include "tests/content/text_part_lines.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/raster_ink.h"
#include "tests/support/recording_model_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

constexpr int kDpi = 300;
constexpr double kTwipsPerDot = 4.8;
const double kMm = MmToTwips(1.0f);
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
const QString kNoOffset = u"0.0 mm"_s;

// The dot edge nearest to a position in twips, where an area that begins there begins.
int Dot(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerDot + 0.5)); }
// The dot a dot-wide line at a position in twips lies on: the one the position falls in.
int LineDot(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerDot)); }

// A box of 1 mm filled black, outlined 1 dot wide.
PartsRec BlackSquare(const QString& name, int16_t order, double x, double y) {
  PartsRec part = MakePart(PartKind::kBox, name, order, x, y, kMm, kMm);
  part.iBackMode = 1;
  part.dLineWidth = 1;
  return part;
}

PartsRec FixedText(const QString& name, int16_t order, const QString& text) {
  PartsRec part = MakePart(PartKind::kText, name, order, 288, 144, 1440, 300);
  part.sFontName = u"ＭＳ ゴシック"_s;
  part.dFontSize_X = 12;
  part.dFontSize_Y = 12;
  test::SetFixedLines(part, {text});
  return part;
}

class LabelPageTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPrinterDpi(kDpi);
    setLayout(2, 3);
  }

  // Rows x columns of 2835 x 1417 twips, gaps 283 across and 142 down, the first at (567, 283).
  void setLayout(int16_t rows, int16_t columns) {
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = rows;
    page.iLaNum_L = columns;
    page.lLabelSize_W = 2835;
    page.lLabelSize_H = 1417;
    page.lPosiSpace_LR = 283;
    page.lPosiSpace_TB = 142;
    page.lPosition_L = 567;
    page.lPosition_T = 283;
    doc_.setPageInfo(page);
  }
  static double cellX(int column) { return 567 + 3118 * column; }
  static double cellY(int row) { return 283 + 1559 * row; }

  // All four printer-model items on.
  void setPrinterModel(uint8_t functionNo) {
    PageInfo page = doc_.pageInfo();
    page.bFunction = 1;
    page.bFunctionNo = functionNo;
    page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = page.bLabelPitch = 1;
    page.iPrintSpeed = 2;
    page.iPrintDensity = 100;
    page.iPeelPosi = 0;
    page.iLabelPitch = 2835;
    doc_.setPageInfo(page);
  }

  PagePrinter newPrinter() {
    pages_.clear();
    sink_.texts.clear();
    return PagePrinter(QSize(2040, 700), kDpi, kDpi, [this](const QImage& page) { pages_.push_back(page); }, &sink_);
  }

  std::vector<QImage> pages_;
  test::RecordingModelSink sink_;
};

// The square lands on the same dot in every cell whatever was drawn before it in the cell and
// however that was drawn, moved by the start offsets.
TEST_F(LabelPageTest, CellsPlaceEveryPartAtItsDot) {
  struct Case {
    const char* what;
    int16_t before;  // kind of the part drawn first: 0 none
    QString startX;
    QString startY;
    int columns[3];
    int rows[2];
  };
  const Case cases[] = {
      {"alone", 0, kNoOffset, kNoOffset, {178, 827, 1477}, {88, 413}},
      {"after a DataMatrix", PartKind::kBar2D, kNoOffset, kNoOffset, {178, 827, 1477}, {88, 413}},
      {"after dot-font text", PartKind::kText, kNoOffset, kNoOffset, {178, 827, 1477}, {88, 413}},
      {"offsets", 0, u"+1.0 mm"_s, u"-0.5 mm"_s, {189, 839, 1489}, {83, 407}},
      {"offsets after a DataMatrix", PartKind::kBar2D, u"+1.0 mm"_s, u"-0.5 mm"_s, {189, 839, 1489}, {83, 407}},
      {"offsets after dot-font text", PartKind::kText, u"+1.0 mm"_s, u"-0.5 mm"_s, {189, 839, 1489}, {83, 407}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAllParts(doc_);
    if (c.before == PartKind::kBar2D) {
      PartsRec matrix = MakePart(PartKind::kBar2D, u"DM"_s, 0, 1440, 144, 0, 0);
      matrix.iBar2DKind = 3;
      matrix.iCellSize = 4;
      matrix.sBar2DData = u"QUILLET-12"_s;
      AppendPart(doc_, matrix);
    } else if (c.before == PartKind::kText) {
      PartsRec dots = FixedText(u"DF"_s, 0, u"AB"_s);
      dots.dPosi_X = 1440;
      SetGeometryFromSize(dots);
      dots.iDotFont = 1;
      dots.sFontName = u"Default"_s;
      AppendPart(doc_, dots);
    }
    AppendPart(doc_, BlackSquare(u"SQ"_s, 1, 288, 144));

    PagePrinter printer = newPrinter();
    ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, c.startX, c.startY).error, std::nullopt);
    const QImage& page = printer.surface().image();
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 3; ++column) {
        const int x = c.columns[column];
        const int y = c.rows[row];
        const QRect square = test::InkBox(page, QRect(x - 10, y - 10, 40, 40));
        EXPECT_EQ(square.topLeft(), QPoint(x, y)) << "cell " << row << "," << column;
        EXPECT_NEAR(square.width(), 12, 1);
        if (c.before != 0) {
          EXPECT_FALSE(test::InkBox(page, QRect(x + 200, y - 20, 300, 150)).isEmpty()) << "the part before";
        }
      }
    }
    if (c.before == PartKind::kBar2D) {
      const auto read = test::ReadWithZxing(page.copy(c.columns[0] + 200, c.rows[0] - 20, 300, 150), u"DataMatrix"_s);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->text, u"QUILLET-12"_s);
    }
  }
}

// Every cell is its own label: serial numbers and the data linked from them follow the label
// number, which page 3 of 6 cells begins at 13.
TEST_F(LabelPageTest, EachCellDrawsItsOwnLabel) {
  PartsRec serial = FixedText(u"SRC"_s, 0, u"0001"_s);
  serial.iNumbering = 1;
  serial.dNumStart = 1;
  serial.dNumLength = 4;
  serial.sNumReset = u"0"_s;
  serial.sNumMax = u"9999"_s;
  serial.dNumStep = 1;
  serial.dNumRepeat = 1;
  AppendPart(doc_, serial);
  PartsRec linked = FixedText(u"LNK"_s, 1, QString());
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = u"SRC"_s;
  linked.iLinkLineCount = 1;
  AppendPart(doc_, linked);

  test::RecordingTextEngine engine;
  PagePrinter printer = newPrinter();
  for (int32_t page = 1; page <= 2; ++page) {
    ASSERT_EQ(test::PrintPage(doc_, printer, page, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  }
  engine.drawn.clear();
  const PrintedPage third = test::PrintPage(doc_, printer, 3, std::nullopt, kNoOffset, kNoOffset);
  ASSERT_EQ(third.error, std::nullopt);
  QStringList texts;
  for (const test::DrawnLine& line : engine.drawn) texts << line.text;
  EXPECT_EQ(texts, QStringList({u"0013"_s, u"0013"_s, u"0014"_s, u"0014"_s, u"0015"_s, u"0015"_s, u"0016"_s,
                                u"0016"_s, u"0017"_s, u"0017"_s, u"0018"_s, u"0018"_s}));
  ASSERT_EQ(engine.drawn.size(), 12u);
  EXPECT_LT(engine.drawn[0].x, engine.drawn[2].x);  // across the row
  EXPECT_EQ(engine.drawn[6].x, engine.drawn[0].x);  // the second row below the first
  EXPECT_GT(engine.drawn[6].y, engine.drawn[0].y);
  EXPECT_EQ(pages_.size(), 2u);  // pages 1 and 2 went to the printer
  EXPECT_EQ(third.nextLabel, 19);
  EXPECT_EQ(doc_.part(0).sLine[0], u"0001"_s);  // the document is never drawn on

  // Counted by labels, 7 labels end page 2 after its first cell, without settings.
  setPrinterModel(0);
  PagePrinter counted = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, counted, 1, 7, kNoOffset, kNoOffset).error, std::nullopt);
  engine.drawn.clear();
  const PrintedPage second = test::PrintPage(doc_, counted, 2, 7, kNoOffset, kNoOffset);
  ASSERT_EQ(second.error, std::nullopt);
  texts.clear();
  for (const test::DrawnLine& line : engine.drawn) texts << line.text;
  EXPECT_EQ(texts, QStringList({u"0007"_s, u"0007"_s}));
  for (const ControlText& text : sink_.texts) EXPECT_EQ(text.page, 1);
  EXPECT_EQ(sink_.texts.size(), 4u);
  EXPECT_EQ(second.nextLabel, 8);
}

// A page record of 200 x 200 labels numbers page 2 from 40001.
TEST_F(LabelPageTest, LabelsPerPageCountInThirtyTwoBits) {
  setLayout(200, 200);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.lLabelSize_W = 10;
    page.lLabelSize_H = 10;
  });
  PartsRec serial = FixedText(u"SRC"_s, 0, u"000001"_s);
  serial.iNumbering = 1;
  serial.dNumStart = 1;
  serial.dNumLength = 6;
  serial.sNumReset = u"0"_s;
  serial.sNumMax = u"999999"_s;
  serial.dNumStep = 1;
  serial.dNumRepeat = 1;
  AppendPart(doc_, serial);
  test::RecordingTextEngine engine;
  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, 2, kNoOffset, kNoOffset).error, std::nullopt);
  engine.drawn.clear();
  ASSERT_EQ(test::PrintPage(doc_, printer, 2, 40002, kNoOffset, kNoOffset).error, std::nullopt);
  ASSERT_EQ(engine.drawn.size(), 2u);
  EXPECT_EQ(engine.drawn[0].text, u"040001"_s);
  EXPECT_EQ(engine.drawn[1].text, u"040002"_s);

  // A label number beyond 32 bits ends the page with an error.
  const std::optional<QString> error = test::PrintPage(doc_, printer, 60000, std::nullopt, kNoOffset, kNoOffset).error;
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->isEmpty());
}

TEST_F(LabelPageTest, ControlTextsFollowAFullPageAndNeverItsInk) {
  setPrinterModel(0);
  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const std::vector<ControlText> expected = {{1, u"IS_ES_CTRL"_s, u"2"_s},
                                             {1, u"IS_ED_CTRL"_s, u"100"_s},
                                             {1, u"IS_PP_CTRL"_s, u"0"_s},
                                             {1, u"IS_LP_CTRL"_s, u"500"_s}};
  EXPECT_EQ(sink_.texts, expected);
  EXPECT_EQ(printer.fontName, u"IS_LP_CTRL"_s);
  EXPECT_TRUE(test::InkBox(printer.surface().image()).isEmpty());

  EditPageInfo(doc_, [&](PageInfo& page) {
    page.iPrintSpeed = -3;
    page.bPrintDensity = 0;
    page.bLabelPitch = 0;
  });
  PagePrinter some = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, some, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const std::vector<ControlText> two = {{1, u"IS_ES_CTRL"_s, u"-3"_s}, {1, u"IS_PP_CTRL"_s, u"0"_s}};
  EXPECT_EQ(sink_.texts, two);

  setPrinterModel(1);
  PagePrinter other = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, other, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  EXPECT_TRUE(sink_.texts.empty());
}

// An inverting box turns every pixel of its rectangle, black fill and text included, to its
// inverse, outlined in its own width although a 5-dot line was the last part drawn before.
TEST_F(LabelPageTest, InvertBoxShowsTheInverse) {
  setLayout(1, 1);
  PartsRec fill = MakePart(PartKind::kBox, u"FILL"_s, 0, 200, 100, 600, 400);
  fill.iBackMode = 1;
  fill.dLineWidth = 1;
  AppendPart(doc_, fill);
  AppendPart(doc_, FixedText(u"TXT"_s, 1, u"┼┼┼┼"_s));
  PartsRec line = MakePart(PartKind::kLine, u"LINE"_s, 4, 100, 1000, 1900, 0);
  line.dLineWidth = 5;
  AppendPart(doc_, line);
  PartsRec invert = MakePart(PartKind::kBox, u"INV"_s, 3, 400, 50, 1000, 650);
  invert.iBackMode = 2;
  invert.dLineWidth = 1;
  invert.iNoPrint = 1;
  const int16_t n = AppendPart(doc_, invert);

  PagePrinter plain = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, plain, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const QImage before = plain.surface().image();
  test::EditPart(doc_, n, [&](PartsRec& p) { p.iNoPrint = 0; });
  PagePrinter inverted = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, inverted, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const QImage& after = inverted.surface().image();

  const QRect area(QPoint(LineDot(567 + 400), LineDot(283 + 50)), QPoint(LineDot(567 + 1400), LineDot(283 + 700)));
  const int fillRight = Dot(567 + 800);
  int blackFill = 0;
  int text = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QRgb was = before.pixel(x, y) & 0xFFFFFFu;
      const QRgb now = after.pixel(x, y) & 0xFFFFFFu;
      ASSERT_EQ(now, area.contains(x, y) ? ~was & 0xFFFFFFu : was) << x << "," << y;
      if (area.contains(x, y) && was == 0) ++(x < fillRight ? blackFill : text);
    }
  }
  EXPECT_GT(blackFill, 0);
  EXPECT_GT(text, 0);
}

TEST_F(LabelPageTest, OrdersWithGapsAreAllDrawn) {
  setLayout(1, 1);
  AppendPart(doc_, BlackSquare(u"THREE"_s, 3, 1700, 144));
  AppendPart(doc_, BlackSquare(u"ZERO"_s, 0, 288, 144));
  AppendPart(doc_, BlackSquare(u"ONE"_s, 1, 1000, 144));
  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  for (const double x : {288.0, 1000.0, 1700.0}) {
    const QPoint dot(LineDot(cellX(0) + x), LineDot(cellY(0) + 144));
    EXPECT_EQ(test::InkBox(printer.surface().image(), QRect(dot - QPoint(5, 5), QSize(25, 25))).topLeft(), dot) << x;
  }
}

TEST_F(LabelPageTest, RoundedBoxesUseTheirOwnColours) {
  setLayout(1, 1);
  PartsRec filled = MakePart(PartKind::kBox, u"FILLED"_s, 0, 300, 150, 1200, 600);
  filled.iRound = 1;
  filled.dRound = 100;
  filled.iBackMode = 1;
  filled.dLineWidth = 3;
  filled.lLineColor = kRed;
  filled.lFillColor = kGreen;
  AppendPart(doc_, filled);
  PartsRec outline = MakePart(PartKind::kBox, u"OUTLINE"_s, 1, 300, 900, 1200, 400);
  outline.iRound = 1;
  outline.dRound = 100;
  outline.dLineWidth = 1;
  outline.lLineColor = kBlue;
  AppendPart(doc_, outline);
  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const QImage& page = printer.surface().image();
  const auto colour = [&](double x, double y) { return page.pixel(Dot(cellX(0) + x), Dot(cellY(0) + y)) & 0xFFFFFFu; };
  EXPECT_EQ(colour(900, 150), 0xFF0000u);  // the top edge, red
  EXPECT_EQ(colour(900, 450), 0x00FF00u);  // the inside, green
  EXPECT_EQ(colour(900, 900), 0x0000FFu);  // blue
  EXPECT_EQ(colour(900, 1100), 0xFFFFFFu);
}

// Bars go straight onto the page and GS1 DataBar as its picture sized from its data, both
// where the part lies, and printing leaves the part as it was.
TEST_F(LabelPageTest, BarcodesPrintWhereThePartLies) {
  setLayout(1, 1);
  InitCtrlCodeTable();
  PartsRec code128 = MakePart(PartKind::kBarcode, u"C128"_s, 0, 288, 144, 0, 0);
  code128.iBarType = BarType::kCode128;
  code128.iCode128Set = 3;
  code128.sBarData = u"ABC123"_s;
  code128.dNarrow = 3;
  code128.dRatio = 2.5;
  code128.dBarHeight = 480;
  AppendPart(doc_, code128);
  PartsRec dataBar = MakePart(PartKind::kBarcode, u"RSS"_s, 1, 288, 800, 0, 0);
  dataBar.iBarType = BarType::kDataBarOmni;
  dataBar.sBarData = u"1234567890123"_s;
  dataBar.iRssWidth = 3;
  dataBar.iRssSepHeight = 3;
  dataBar.dBarHeight = 33 * 3 * kTwipsPerDot;
  AppendPart(doc_, dataBar);
  const PartsRec before = doc_.part(1);

  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, u"+1.0 mm"_s, kNoOffset).error, std::nullopt);
  const QImage& page = printer.surface().image();
  const QRect bars = test::InkBox(page, QRect(0, 0, 2040, Dot(cellY(0) + 700)));
  EXPECT_EQ(bars.topLeft(), QPoint(Dot(cellX(0) + 288 + kMm), Dot(cellY(0) + 144)));
  const auto read128 = test::ReadWithZxing(page.copy(bars.adjusted(-30, -30, 30, 30)), u"Code128"_s);
  ASSERT_TRUE(read128.has_value());
  EXPECT_EQ(read128->text, u"ABC123"_s);

  const QRect symbol = test::InkBox(page, QRect(0, Dot(cellY(0) + 700), 2040, 300));
  EXPECT_EQ(symbol.left(), Dot(cellX(0) + 288 + kMm) + 3);  // the symbol begins with a light module
  const auto readBar = test::ReadWithZxing(page.copy(symbol.adjusted(-30, -30, 30, 30)), u"DataBar"_s);
  ASSERT_TRUE(readBar.has_value());
  EXPECT_EQ(readBar->text, u"12345678901231"_s);
  EXPECT_TRUE(doc_.part(1) == before);
}

// A GS1 DataBar prints its label's symbol at its own module width, whatever data the part was
// sized for before the label's data was joined (a linked source given new data at print time):
// a symbol stretched to a stale size would not read.
TEST_F(LabelPageTest, AGs1DataBarPrintsItsLabelsSymbolWhateverDataThePartWasSizedFor) {
  setLayout(1, 1);
  InitCtrlCodeTable();
  PartsRec source = FixedText(u"SRC"_s, 0, u"0109501234543215" "10LOT42"_s);
  source.iLinkSource = 1;
  source.iNoPrint = 1;
  AppendPart(doc_, source);
  PartsRec dataBar = MakePart(PartKind::kBarcode, u"RSS"_s, 1, 288, 144, 0, 0);
  dataBar.iBarType = BarType::kDataBarExpanded;
  dataBar.iDataMode = DataMode::kLinked;
  dataBar.sLinkName[0] = u"SRC"_s;
  dataBar.iRssWidth = 2;
  dataBar.iRssSepHeight = 2;
  dataBar.dBarHeight = 34 * 2 * kTwipsPerDot;
  AppendPart(doc_, dataBar);
  std::vector<QImage> printed;
  // The data the source held when the part was last joined: as it holds now, or shorter.
  for (const QString& joined : {u"0109501234543215" "10LOT42"_s, u"0109501234543215"_s}) {
    SCOPED_TRACE(joined.toStdString());
    test::EditPart(doc_, 1, [&](PartsRec& p) { p.sBarLinkData = joined; });
    PagePrinter printer = newPrinter();
    ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
    printed.push_back(printer.surface().image().copy());
  }
  EXPECT_EQ(printed[1], printed[0]);
  const QRect symbol = test::InkBox(printed[0], QRect(0, 0, 2040, 700));
  const auto read = test::ReadWithZxing(printed[0].copy(symbol.adjusted(-30, -30, 30, 30)), u"DataBarExpanded"_s);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, u"(01)09501234543215(10)LOT42"_s);
}

// An image part not drawn yet prints the picture it carries; an opaque one covers what lies
// below, a transparent one lets it show through its white. The picture comes from the
// document's store, so a program without document windows prints it too.
TEST_F(LabelPageTest, ImagesCoverOrShowWhatLiesBelow) {
  setLayout(1, 1);
  QImage stored(100, 50, QImage::Format_RGB32);
  stored.fill(Qt::white);
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) stored.setPixel(x, y, qRgb(0, 0, 0));
  }
  AppendPart(doc_, BlackSquare(u"UNDER"_s, 0, 288 + 240, 144 + 96));
  PartsRec image = MakePart(PartKind::kImage, u"IMG"_s, 1, 288, 144, 100 * kTwipsPerDot, 50 * kTwipsPerDot);
  image.sPicPath = u"\\tmp\\0\\gone"_s;
  image.sImagePath = u"\\tmp\\0\\4711"_s;
  image.embedded = EncodePicture(stored, PictureSaveFormat::kBmp);
  const int16_t n = AppendPart(doc_, image);

  for (const bool windows : {true, false}) {
    SCOPED_TRACE(windows ? "document windows" : "no document windows");
    DocumentFileHost* const previous = windows ? nullptr : SetDocumentFileHost(nullptr);
    doc_.pictures.clear();
    for (const uint8_t opaque : {uint8_t{1}, uint8_t{0}}) {
      test::EditPart(doc_, n, [&](PartsRec& p) { p.bDispMode = opaque; });
      PagePrinter printer = newPrinter();
      ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
      const QImage& page = printer.surface().image();
      const QPoint corner(Dot(cellX(0) + 288), Dot(cellY(0) + 144));
      EXPECT_EQ(page.pixel(corner + QPoint(5, 5)) & 0xFFFFFFu, 0u) << "the picture's black corner";
      const QRect under = test::InkBox(page, QRect(corner + QPoint(20, 0), QSize(80, 50)));
      EXPECT_EQ(under.isEmpty(), opaque == 1);
    }
    EXPECT_EQ(doc_.part(n).sPicPath, u"\\tmp\\0\\gone"_s) << "kept as read";
    if (!windows) SetDocumentFileHost(previous);
  }
}

// A QR code prints from its freshly made picture; when the picture cannot be made the page
// ends with an error instead of printing an older one, and nothing after it is drawn.
TEST_F(LabelPageTest, QrPicturesAreFreshOrThePageStops) {
  setLayout(1, 1);
  PartsRec qr = MakePart(PartKind::kBar2D, u"QR"_s, 0, 288, 144, 0, 0);
  qr.iBar2DKind = 1;
  qr.iCellSize = 4;
  qr.sBar2DData = u"QUILLET"_s;
  AppendPart(doc_, qr);
  AppendPart(doc_, BlackSquare(u"SQ"_s, 1, 2000, 1000));
  setPrinterModel(0);

  PagePrinter printer = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, printer, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);
  const QImage& page = printer.surface().image();
  const QRect symbol = test::InkBox(page, QRect(0, 0, Dot(cellX(0) + 1800), 700));
  // The picture holds a quiet zone of 4 modules of 4 dots.
  EXPECT_EQ(symbol.topLeft(), QPoint(Dot(cellX(0) + 288) + 16, Dot(cellY(0) + 144) + 16));
  const auto read = test::ReadWithZxing(page.copy(symbol.adjusted(-20, -20, 20, 20)), u"QRCode"_s);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, u"QUILLET"_s);

  test::EditPart(doc_, 0, [&](PartsRec& p) { p.iCellSize = 0; });  // no picture can be made
  PagePrinter failing = newPrinter();
  const std::optional<QString> error = test::PrintPage(doc_, failing, 1, std::nullopt, kNoOffset, kNoOffset).error;
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->contains(u"QR"_s));
  EXPECT_TRUE(test::InkBox(failing.surface().image()).isEmpty());
  EXPECT_TRUE(sink_.texts.empty());
}

// A QR code is combined with what lies below it as the other symbols are: a line drawn before
// it, under its quiet zone and on beside it, keeps every dot of its ink.
TEST_F(LabelPageTest, AQrCodeKeepsTheInkOfALineUnderAndBesideIt) {
  setLayout(1, 1);
  setPrinterModel(0);
  PartsRec line = MakePart(PartKind::kLine, u"LINE"_s, 0, 100, 170, 1500, 0);
  line.dLineWidth = 2;
  AppendPart(doc_, line);
  PagePrinter alone = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, alone, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);

  PartsRec qr = MakePart(PartKind::kBar2D, u"QR"_s, 1, 288, 144, 0, 0);
  qr.iBar2DKind = 1;
  qr.iCellSize = 4;
  qr.sBar2DData = u"QUILLET"_s;
  AppendPart(doc_, qr);
  PagePrinter both = newPrinter();
  ASSERT_EQ(test::PrintPage(doc_, both, 1, std::nullopt, kNoOffset, kNoOffset).error, std::nullopt);

  const QImage& before = alone.surface().image();
  const QImage& after = both.surface().image();
  const QRect ink = test::InkBox(before);
  ASSERT_FALSE(ink.isEmpty());
  int lost = 0;
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      if (test::IsInk(before, x, y) && !test::IsInk(after, x, y)) ++lost;
    }
  }
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace qlt
