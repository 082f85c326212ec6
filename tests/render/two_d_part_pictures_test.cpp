// Two-dimensional code parts: the pictures the makers write read back as the part's data, the
// symbols printed module by module have the asked sizes, the part is sized from its picture,
// and a symbol that cannot be made leaves no picture behind.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <vector>

#include "core/fixed_text.h"
#include "core/zoom.h"
#include "platform/picture/picture_file.h"
#include "render/datamatrix_part_pictures.h"
#include "render/pdf417_part_pictures.h"
#include "render/qr_part_picture.h"
#include "render/two_d_picture_files.h"
#include "tests/platform/symbols2d/symbol_pictures.h"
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
constexpr int16_t kAtFullSize = 1;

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
  // 2D part 0 of the current document at (1440, 720) twips, of size 100 x 100.
  static PartsRec& codePart(int16_t kind) {
    PartsRec& p = part(0);
    p = PartsRec{};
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

  static QString base() { return TrimNull(part(0).sPicPath); }
  static QImage picture(const QString& extension) { return LoadPicture(base() + extension); }

  // A printer page of 3 x 2 inches at the printer's resolution after draw(printer).
  template <typename Draw>
  static QImage page(Draw draw) {
    return test::PrinterPage(3 * kPrinterDpi, 2 * kPrinterDpi, kPrinterDpi, Qt::white, draw);
  }
};

TEST_F(TwoDPartPicturesTest, ScreenMagnificationByModuleSize) {
  const std::pair<int16_t, int16_t> cases[] = {{1, 4},  {10, 4}, {49, 4},  {50, 3},  {99, 3},
                                               {100, 2}, {120, 2}, {149, 2}, {150, 1}, {250, 1}};
  for (const auto& [dots, magnification] : cases) EXPECT_EQ(ScreenMagnification(dots), magnification) << dots;
}

TEST_F(TwoDPartPicturesTest, DataMatrixPicturesReadBackAndSizeThePart) {
  codePart(kDataMatrix).iCellSize = 10;
  ASSERT_EQ(MakeDataMatrixImage(0, QStringLiteral("QUILLET 2D 0123456789"), kAtFullSize), 0);
  EXPECT_TRUE(base().startsWith(SlotFolder(0) + u'/'));
  const QImage screen = picture(kScreenPictureExtension);
  const auto read = test::ReadWithZxing(screen, QStringLiteral("DataMatrix"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, QStringLiteral("QUILLET 2D 0123456789"));

  // Modules of 10 dots of 4 twips with one module of quiet zone all round: the part is the
  // bitmap less its measuring margin, to the screen pixel. The screen picture's modules are
  // four times as large.
  const int columns = GetMatrixSize("QUILLET 2D 0123456789", 0, 0).columns;
  ASSERT_GT(columns, 0);
  EXPECT_NEAR(part(0).dSize_W, (columns + 2) * 40, 15);
  EXPECT_NEAR(part(0).dSize_H, (columns + 2) * 40, 15);
  EXPECT_NEAR(screen.width(), ((columns + 2) * 160 + 70) / 15.0, 1);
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
    PartsRec& p = codePart(kDataMatrix);
    p.lDmSize_C = 18;
    p.lDmSize_R = 8;
    p.bQuietZone = c.noQuietZone;
    p.iRotation = c.rotation;
    const QImage printed = page([](const DeviceContext& printer) {
      EXPECT_EQ(PrintDataMatrix(printer, 0, QStringLiteral("1234"), 0, 0), 0);
    });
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
    PartsRec& p = codePart(kDataMatrix);
    p.iDataMode = c.dataMode;
    p.bDelChar = c.delChar;
    p.bDelCharKind = {1, 1, 1};
    const QImage printed = page([&](const DeviceContext& printer) { PrintDataMatrix(printer, 0, c.data, 0, 0); });
    const auto read = test::ReadWithZxing(Symbol(printed), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, c.encoded);
  }
}

TEST_F(TwoDPartPicturesTest, Pdf417PicturesReadBackAndTruncatedIsNarrower) {
  const QString data = QStringLiteral("QUILLET PDF417 0123456789");
  codePart(kPdf417).iErrLevel = 2;
  ASSERT_EQ(MakePdf417Image(0, data, kAtFullSize), 0);
  const auto screen = test::ReadWithZxing(picture(kScreenPictureExtension), QStringLiteral("PDF417"));
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(screen->text, data);
  EXPECT_GT(part(0).dSize_W, part(0).dSize_H);

  const QImage full = page([&](const DeviceContext& printer) { EXPECT_EQ(PrintPdf417(printer, 0, data, 0, 0), 0); });
  const auto printed = test::ReadWithZxing(full, QStringLiteral("PDF417"));
  ASSERT_TRUE(printed.has_value());
  EXPECT_EQ(printed->text, data);

  codePart(kPdf417Truncated).iErrLevel = 2;
  const QImage truncated = page([&](const DeviceContext& printer) { PrintPdf417(printer, 0, data, 0, 0); });
  EXPECT_EQ(InkBox(truncated).height(), InkBox(full).height());
  EXPECT_LT(InkBox(truncated).width(), InkBox(full).width());
}

// Model 2 read by ZXing-C++; the printer picture holds modules of iCellSize printer dots and
// states the printer's resolution, and the part is the symbol with its quiet zone.
TEST_F(TwoDPartPicturesTest, QrPicturesReadBackAtThePrinterModuleSize) {
  const QString data = QStringLiteral("https://example.com/quillet");
  const int margin = 18;  // 74 twips at 4 twips a dot, halves to even
  for (const uint8_t noQuietZone : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int{noQuietZone});
    PartsRec& p = codePart(kQrModel2);
    p.iCellSize = 4;
    p.bQuietZone = noQuietZone;
    ASSERT_EQ(MakeQrImage(0, data, kAtFullSize), 0);
    const QImage printer = picture(kPrinterMetafileExtension);
    EXPECT_EQ(qRound(printer.dotsPerMeterX() * 0.0254), kPrinterDpi);
    const int modules = (printer.width() - margin) / 4 - (noQuietZone == 1 ? 0 : 8);
    EXPECT_EQ(printer.width() - margin, (modules + (noQuietZone == 1 ? 0 : 8)) * 4);
    EXPECT_EQ(modules % 4, 1);  // 21, 25, 29 ... modules across
    EXPECT_NEAR(part(0).dSize_W, (printer.width() - margin) * 4, 2);
    EXPECT_DOUBLE_EQ(part(0).dSize_W, part(0).dSize_H);
    const QImage screen = picture(kScreenPictureExtension);
    for (const QImage& shown : {test::WithMargin(printer, 16), test::WithMargin(screen, 16)}) {
      const auto read = test::ReadWithZxing(shown, QStringLiteral("QRCode"));
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->text, data);
    }
  }
}

// Both pictures turn clockwise with the part.
TEST_F(TwoDPartPicturesTest, QrPicturesTurnWithThePart) {
  codePart(kQrModel2).iCellSize = 3;
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("TURN"), kAtFullSize), 0);
  const QImage upright = picture(kPrinterMetafileExtension);
  const QImage uprightScreen = picture(kScreenPictureExtension);
  const int margin = 18;
  const QRect symbol(0, 0, upright.width() - margin, upright.height() - margin);
  codePart(kQrModel2).iCellSize = 3;
  part(0).iRotation = 90;
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("TURN"), kAtFullSize), 0);
  EXPECT_EQ(test::Rgb(picture(kPrinterMetafileExtension).copy(symbol)),
            test::Rgb(test::Turned(upright.copy(symbol), 90)));
  EXPECT_EQ(test::Rgb(picture(kScreenPictureExtension)), test::Rgb(test::Turned(uprightScreen, 90)));
}

// QR model 1 and Micro QR (read only by the current ZXing), and GS1 DataMatrix with its FNC1.
TEST_F(TwoDPartPicturesTest, ModelOneMicroQrAndGs1DataMatrixReadBack) {
  std::vector<QImage> pictures;
  PartsRec& model1 = codePart(kQrModel1);
  model1.iCellSize = 4;
  model1.iErrLevel = 1;
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("MODEL ONE"), kAtFullSize), 0);
  pictures.push_back(test::WithMargin(picture(kPrinterMetafileExtension), 16));
  PartsRec& micro = codePart(kMicroQr);
  micro.iCellSize = 4;
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("12345"), kAtFullSize), 0);
  pictures.push_back(test::WithMargin(picture(kPrinterMetafileExtension), 16));
  // FNC1 takes the data into a larger symbol than its digits alone would need.
  ASSERT_LT(GetMatrixSize("0104912345123459", 0, 0).columns, GetMatrixSize("~10104912345123459", 0, 0).columns);
  PartsRec& gs1 = codePart(kDataMatrix);
  gs1.iDmFunc = 1;
  pictures.push_back(Symbol(page([](const DeviceContext& printer) {
    PrintDataMatrix(printer, 0, QStringLiteral("0104912345123459"), 0, 0);
  })));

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

// A maker that cannot make the symbol says so, removes the part's pictures, so that nothing of
// older data is drawn, and leaves the part's size and path alone.
TEST_F(TwoDPartPicturesTest, ASymbolThatCannotBeMadeLeavesNoPicture) {
  struct Case {
    const char* name;
    int16_t kind;
    std::function<void(PartsRec&)> tooSmall;
    int16_t (*make)(int16_t, const QString&, int16_t);
    QString extension;
  };
  const Case cases[] = {
      {"Micro QR", kMicroQr, [](PartsRec&) {}, &MakeQrImage, kPrinterMetafileExtension},
      {"DataMatrix 10 x 10", kDataMatrix, [](PartsRec& p) { p.lDmSize_C = p.lDmSize_R = 10; }, &MakeDataMatrixImage,
       kMeasuredBitmapExtension},
      {"PDF417 3 rows of 1 column", kPdf417, [](PartsRec& p) { p.iPdfCols = 1; p.iPdfRows = 3; }, &MakePdf417Image,
       kMeasuredBitmapExtension},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    codePart(c.kind);
    ASSERT_EQ(c.make(0, QStringLiteral("12"), kAtFullSize), 0);
    const QString made = base();
    ASSERT_TRUE(QFileInfo::exists(made + c.extension));
    const PartsRec before = part(0);
    c.tooSmall(part(0));
    EXPECT_EQ(c.make(0, QString(200, u'7'), kAtFullSize), -1);
    EXPECT_EQ(part(0).sPicPath, before.sPicPath);
    EXPECT_EQ(part(0).dSize_W, before.dSize_W);
    EXPECT_EQ(part(0).dPosi_X2, before.dPosi_X2);
    for (const QString& extension : {kPrinterMetafileExtension, kMeasuredBitmapExtension, kScreenPictureExtension}) {
      EXPECT_FALSE(QFileInfo::exists(made + extension)) << extension.toStdString();
    }
  }
  // Data the Japanese code page cannot hold has no symbol either.
  codePart(kQrModel2);
  EXPECT_EQ(MakeQrImage(0, QStringLiteral("\U0001F600"), kAtFullSize), -1);
  EXPECT_TRUE(slotFiles(0).isEmpty());
}

// The picture keeps the number at the end of its path, in the folder of the current slot.
TEST_F(TwoDPartPicturesTest, PicturesKeepTheirNumberInTheCurrentSlot) {
  codePart(kQrModel2).sPicPath = SlotFolder(0) + QStringLiteral("/4711");
  DocNo = 2;
  Parts(2, 0) = Parts(0, 0);
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("SLOT"), kAtFullSize), 0);
  EXPECT_EQ(base(), SlotFolder(2) + QStringLiteral("/4711"));
  EXPECT_TRUE(QFileInfo::exists(SlotFolder(2) + QStringLiteral("/4711.jpg")));

  DocNo = 0;
  codePart(kQrModel2);
  ASSERT_EQ(MakeQrImage(0, QStringLiteral("NEW"), kAtFullSize), 0);
  EXPECT_TRUE(base().startsWith(SlotFolder(0) + u'/'));
  EXPECT_FALSE(base().endsWith(QStringLiteral("/4711")));
}

// Called from the layout editor (mode 0), only the part comes to 100 % around the measuring.
TEST_F(TwoDPartPicturesTest, ModeZeroMeasuresThePartAtFullSize) {
  codePart(kDataMatrix);
  ASSERT_EQ(MakeDataMatrixImage(0, QStringLiteral("ZOOM"), kAtFullSize), 0);
  const double fullWidth = part(0).dSize_W;
  ZoomRate.at(0) = 200;
  ZoomParts(0, kZoomFromFull, 200, 0);
  ASSERT_EQ(MakeDataMatrixImage(0, QStringLiteral("ZOOM"), 0), 0);
  EXPECT_DOUBLE_EQ(part(0).dSize_W, 2 * fullWidth);
  EXPECT_DOUBLE_EQ(part(0).dPosi_X, 2 * 1440);
}

}  // namespace
}  // namespace qlt
