// Two-dimensional code parts: the pictures the canvas and the previews show read back as the
// part's data, the printer picture's header sizes the part, the symbols printed module by
// module have the asked sizes, and data that makes no symbol gives no picture.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/printer_query.h"
#include "platform/drawing_surface.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "render/module_symbol_parts.h"
#include "render/qr_part_picture.h"
#include "render/two_d_pictures.h"
#include "symbology/part_picture_size.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/symbol_drawing.h"

namespace qlt {
namespace {

constexpr int16_t kQrModel1 = 0;
constexpr int16_t kQrModel2 = 1;
constexpr int16_t kMicroQr = 2;
constexpr int16_t kDataMatrix = 3;
constexpr int16_t kPdf417 = 5;
constexpr int16_t kPdf417Truncated = 6;
constexpr float kPrinterTwipsPerDot = 4;  // 360 dots per inch
constexpr int kMeasuringMarginDots = 18;  // 74 twips at 4 twips a dot, halves to even

// The smallest rectangle holding every dark pixel.
QRect InkBox(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (test::Dark(page, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The printed symbol with a white margin, cut from the page: Debian's ZXing looks for a
// DataMatrix symbol about the middle of the picture.
QImage Symbol(const QImage& page) { return page.copy(InkBox(page).adjusted(-24, -24, 24, 24)); }

class TwoDPartPicturesTest : public test::RenderTest {
 protected:
  // A 2D part at (1440, 720) twips, of size 100 x 100.
  static PartsRec CodePart(int16_t kind) {
    PartsRec p;
    p.iKind = PartKind::kBar2D;
    p.iBar2DKind = kind;
    p.iCellSize = 6;
    p.iPdfWidth = 2;
    p.iPdfHeight = 6;
    p.dPosi_X = 1440;
    p.dPosi_Y = 720;
    p.dSize_W = p.dSize_H = 100;
    SetGeometryFromSize(p);
    return p;
  }

  // The fixture's printer, the default one, and the screen.
  static PictureResolution Resolution() { return *PrinterPictureResolution(PrinterDpi(DefaultPrinter().deviceName)); }

  // What the screens show of the part's data; a failure when it has no picture.
  static TwoDScreenPicture Shown(const PartsRec& part, const QString& data) {
    const std::optional<TwoDScreenPicture> shown = MakeTwoDScreenPicture(part, data, Resolution());
    EXPECT_TRUE(shown.has_value());
    return shown.value_or(TwoDScreenPicture{});
  }

  // A printer page of 3 x 2 inches at the printer's resolution with the part printed on it.
  static QImage Printed(const PartsRec& part, const QString& data) {
    const std::optional<ModuleMatrix> symbol = ModuleSymbolOf(part, data);
    EXPECT_TRUE(symbol.has_value());
    const auto print = [&](const DeviceContext& printer) {
      if (symbol) {
        EXPECT_TRUE(PrintModuleSymbol(printer, part, *symbol, 0, 0));
      }
    };
    return test::PrinterPage(3 * kPrinterDpi, 2 * kPrinterDpi, kPrinterDpi, Qt::white, print);
  }

  // A QR part's printer picture as the printer's page fills it: its runs on a white raster of
  // the picture's size.
  static QImage QrPrinterPicture(const PartsRec& part, const QString& data) {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    EXPECT_TRUE(symbol.has_value());
    if (!symbol) return {};
    const std::optional<QrPrinterRuns> runs = MakeQrPrinterRuns(*symbol, part, Resolution().printer);
    EXPECT_TRUE(runs.has_value());
    if (!runs) return {};
    DrawingSurface surface(runs->header.size, kPrinterTwipsPerDot, kPrinterTwipsPerDot);
    surface.paintRuns(runs->runs, QRect(QPoint(0, 0), runs->header.size));
    return surface.image();
  }
};

TEST_F(TwoDPartPicturesTest, ScreenMagnificationByModuleSize) {
  const std::pair<int16_t, int16_t> cases[] = {{1, 4},  {10, 4}, {49, 4},  {50, 3},  {99, 3},
                                               {100, 2}, {120, 2}, {149, 2}, {150, 1}, {250, 1}};
  for (const auto& [dots, magnification] : cases) EXPECT_EQ(ScreenMagnification(dots), magnification) << dots;
}

TEST_F(TwoDPartPicturesTest, DataMatrixPicturesReadBackAndSizeThePart) {
  PartsRec part = CodePart(kDataMatrix);
  part.iCellSize = 10;
  const TwoDScreenPicture shown = Shown(part, QStringLiteral("QUILLET 2D 0123456789"));
  const auto read = test::ReadWithZxing(shown.screen, QStringLiteral("DataMatrix"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, QStringLiteral("QUILLET 2D 0123456789"));

  // Modules of 10 dots of 4 twips with one module of quiet zone all round: the part is the
  // bitmap less its measuring margin, to the screen pixel. The screen picture's modules are
  // four times as large.
  const int columns = GetMatrixSize("QUILLET 2D 0123456789", 0, 0).columns;
  ASSERT_GT(columns, 0);
  ASSERT_TRUE(SizePartFromPicture(part, shown.printer, kPrinterDpi));
  EXPECT_NEAR(part.dSize_W, (columns + 2) * 40, 15);
  EXPECT_NEAR(part.dSize_H, (columns + 2) * 40, 15);
  EXPECT_NEAR(shown.screen.width(), ((columns + 2) * 160 + 70) / 15.0, 1);
  const std::optional<PictureHeader> header = TwoDPrinterHeader(part, QStringLiteral("QUILLET 2D 0123456789"),
                                                                Resolution());
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->size, shown.printer.size) << "the print run sizes the part as the screens do";
}

TEST_F(TwoDPartPicturesTest, FixedDataMatrixSizesPrintTheirDots) {
  struct Case {
    uint8_t noQuietZone;
    int16_t rotation;
    QRect ink;  // in printer dots: the part is at (360, 180), modules of 6 dots
  };
  const Case cases[] = {
      {0, 0, {366, 186, 18 * 6, 8 * 6}},
      {1, 0, {360, 180, 18 * 6, 8 * 6}},
      {1, 90, {360, 180, 8 * 6, 18 * 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "no quiet zone " << int{c.noQuietZone} << " rotation " << c.rotation);
    PartsRec p = CodePart(kDataMatrix);
    p.lDmSize_C = 18;
    p.lDmSize_R = 8;
    p.bQuietZone = c.noQuietZone;
    p.iRotation = c.rotation;
    const QImage printed = Printed(p, QStringLiteral("1234"));
    EXPECT_EQ(InkBox(printed), c.ink);
    const auto read = test::ReadWithZxing(Symbol(printed), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QStringLiteral("1234"));
  }
}

// Chosen separators leave linked data only; escapes become their characters.
TEST_F(TwoDPartPicturesTest, DataIsPreparedBeforeEncoding) {
  struct Case {
    int16_t dataMode;
    uint8_t delChar;
    QString data;
    QString encoded;
  };
  const Case cases[] = {
      {DataMode::kLinked, 1, QStringLiteral("(01)-23 45"), QStringLiteral("012345")},
      {DataMode::kFixed, 1, QStringLiteral("(01)-23 45"), QStringLiteral("(01)-23 45")},
      {DataMode::kLinked, 0, QStringLiteral("(01)-23 45"), QStringLiteral("(01)-23 45")},
      {DataMode::kFixed, 0, QStringLiteral("A@<HT>B@<CR>"), QStringLiteral("A\tB\r")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    PartsRec p = CodePart(kDataMatrix);
    p.iDataMode = c.dataMode;
    p.bDelChar = c.delChar;
    p.bDelCharKind = {1, 1, 1};
    const auto read = test::ReadWithZxing(Symbol(Printed(p, c.data)), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, c.encoded);
  }
}

TEST_F(TwoDPartPicturesTest, Pdf417PicturesReadBackAndTruncatedIsNarrower) {
  const QString data = QStringLiteral("QUILLET PDF417 0123456789");
  PartsRec part = CodePart(kPdf417);
  part.iErrLevel = 2;
  const TwoDScreenPicture shown = Shown(part, data);
  const auto screen = test::ReadWithZxing(shown.screen, QStringLiteral("PDF417"));
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(screen->text, data);
  ASSERT_TRUE(SizePartFromPicture(part, shown.printer, kPrinterDpi));
  EXPECT_GT(part.dSize_W, part.dSize_H);

  const QImage full = Printed(part, data);
  const auto printed = test::ReadWithZxing(full, QStringLiteral("PDF417"));
  ASSERT_TRUE(printed.has_value());
  EXPECT_EQ(printed->text, data);

  PartsRec truncatedPart = CodePart(kPdf417Truncated);
  truncatedPart.iErrLevel = 2;
  const QImage truncated = Printed(truncatedPart, data);
  EXPECT_EQ(InkBox(truncated).height(), InkBox(full).height());
  EXPECT_LT(InkBox(truncated).width(), InkBox(full).width());
}

// Model 2 read by ZXing-C++; the printer picture holds modules of iCellSize printer dots and
// states the printer's resolution, and the part is the symbol with its quiet zone.
TEST_F(TwoDPartPicturesTest, QrPicturesReadBackAtThePrinterModuleSize) {
  const QString data = QStringLiteral("https://example.com/quillet");
  for (const uint8_t noQuietZone : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int{noQuietZone});
    PartsRec p = CodePart(kQrModel2);
    p.iCellSize = 4;
    p.bQuietZone = noQuietZone;
    const TwoDScreenPicture shown = Shown(p, data);
    EXPECT_NEAR(shown.printer.dpiX, kPrinterDpi, 0.5) << "the printer picture states the printer's resolution";
    const QImage printer = QrPrinterPicture(p, data);
    ASSERT_EQ(printer.size(), shown.printer.size);
    const int width = printer.width() - kMeasuringMarginDots;
    const int modules = width / 4 - (noQuietZone == 1 ? 0 : 8);
    EXPECT_EQ(width, (modules + (noQuietZone == 1 ? 0 : 8)) * 4);
    EXPECT_EQ(modules % 4, 1);  // 21, 25, 29 ... modules across
    ASSERT_TRUE(SizePartFromPicture(p, shown.printer, kPrinterDpi));
    EXPECT_NEAR(p.dSize_W, width * 4, 2);
    EXPECT_DOUBLE_EQ(p.dSize_W, p.dSize_H);
    for (const QImage& picture : {test::WithMargin(printer, 16), test::WithMargin(shown.screen, 16)}) {
      const auto read = test::ReadWithZxing(picture, QStringLiteral("QRCode"));
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->text, data);
    }
  }
}

// Both pictures turn clockwise with the part.
TEST_F(TwoDPartPicturesTest, QrPicturesTurnWithThePart) {
  PartsRec part = CodePart(kQrModel2);
  part.iCellSize = 3;
  const QImage upright = QrPrinterPicture(part, QStringLiteral("TURN"));
  const QImage uprightScreen = Shown(part, QStringLiteral("TURN")).screen;
  const QRect symbol(0, 0, upright.width() - kMeasuringMarginDots, upright.height() - kMeasuringMarginDots);
  part.iRotation = 90;
  EXPECT_EQ(test::Rgb(QrPrinterPicture(part, QStringLiteral("TURN")).copy(symbol)),
            test::Rgb(test::Turned(upright.copy(symbol), 90)));
  EXPECT_EQ(test::Rgb(Shown(part, QStringLiteral("TURN")).screen), test::Rgb(test::Turned(uprightScreen, 90)));
}

// QR model 1 and Micro QR (read only by the current ZXing), and GS1 DataMatrix with its FNC1.
TEST_F(TwoDPartPicturesTest, ModelOneMicroQrAndGs1DataMatrixReadBack) {
  std::vector<QImage> pictures;
  PartsRec model1 = CodePart(kQrModel1);
  model1.iCellSize = 4;
  model1.iErrLevel = 1;
  pictures.push_back(test::WithMargin(QrPrinterPicture(model1, QStringLiteral("MODEL ONE")), 16));
  PartsRec micro = CodePart(kMicroQr);
  micro.iCellSize = 4;
  pictures.push_back(test::WithMargin(QrPrinterPicture(micro, QStringLiteral("12345")), 16));
  // FNC1 takes the data into a larger symbol than its digits alone would need.
  ASSERT_LT(GetMatrixSize("0104912345123459", 0, 0).columns,
            GetMatrixSize("0104912345123459", 0, 0, MatrixData::kGs1).columns);
  PartsRec gs1 = CodePart(kDataMatrix);
  gs1.iDmFunc = 1;
  pictures.push_back(Symbol(Printed(gs1, QStringLiteral("0104912345123459"))));

  const auto read = test::ReadWithZxingWasm(pictures);
  ASSERT_EQ(read.size(), 3u);
  ASSERT_TRUE(read[0].has_value());
  EXPECT_EQ(read[0]->identifier, QStringLiteral("]Q0"));
  EXPECT_EQ(read[0]->text, QStringLiteral("MODEL ONE"));
  EXPECT_EQ(read[0]->ecLevel, QStringLiteral("M"));
  ASSERT_TRUE(read[1].has_value());
  EXPECT_EQ(read[1]->format, QStringLiteral("MicroQRCode"));
  EXPECT_EQ(read[1]->text, QStringLiteral("12345"));
  ASSERT_TRUE(read[2].has_value());
  EXPECT_EQ(read[2]->identifier, QStringLiteral("]d2"));
  EXPECT_EQ(read[2]->bytes, QByteArray("0104912345123459"));
}

// Data a symbol of the part's settings cannot hold, or that the Japanese code page cannot,
// makes no picture and no header, and nothing is printed.
TEST_F(TwoDPartPicturesTest, DataThatMakesNoSymbolGivesNoPicture) {
  struct Case {
    const char* name;
    int16_t kind;
    std::function<void(PartsRec&)> tooSmall;
    QString data;
  };
  const Case cases[] = {
      {"Micro QR", kMicroQr, [](PartsRec&) {}, QString(200, u'7')},
      {"DataMatrix 10 x 10", kDataMatrix, [](PartsRec& p) { p.lDmSize_C = p.lDmSize_R = 10; }, QString(200, u'7')},
      {"PDF417 3 rows of 1 column", kPdf417, [](PartsRec& p) { p.iPdfCols = 1; p.iPdfRows = 3; }, QString(200, u'7')},
      {"QR of a character outside the code page", kQrModel2, [](PartsRec&) {}, QStringLiteral("\U0001F600")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartsRec part = CodePart(c.kind);
    ASSERT_TRUE(MakeTwoDScreenPicture(part, QStringLiteral("12"), Resolution()).has_value());
    c.tooSmall(part);
    EXPECT_FALSE(MakeTwoDScreenPicture(part, c.data, Resolution()).has_value());
    EXPECT_FALSE(TwoDPrinterHeader(part, c.data, Resolution()).has_value());
    if (c.kind >= kDataMatrix) {
      EXPECT_FALSE(ModuleSymbolOf(part, c.data).has_value());
    }
  }
  EXPECT_TRUE(slotFiles(0).isEmpty()) << "no picture is written anywhere";
}

}  // namespace
}  // namespace qlt
