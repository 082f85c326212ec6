// DataMatrix symbols drawn from their module matrix, on the printer and on the picture surface:
// every size kind, module size and rotation reads back; modules land where the turn puts them;
// the surface takes its size with and without quiet zone; light modules are painted white; no
// symbol draws nothing.

#include <gtest/gtest.h>

#include "symbology/datamatrix/datamatrix_drawing.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/symbol_drawing.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
const QColor kGrey(128, 128, 128);

// A surface at 300 dots per inch, as a printer's page would be.
PictureSurface PrinterResolutionSurface() { return {4.8f, 4.8f, {}}; }

// A surface with one pixel per twip, on which lengths in twips can be read off in pixels.
PictureSurface TwipSurface() { return {1.0f, 1.0f, {}}; }

DeviceContext Printer(int dpi) { return PrinterContext(nullptr, dpi, dpi); }

struct Drawn {
  bool ok = false;
  QImage picture;
};

// On a white printer page from (120, 120) twips, 25 dots, with as much room after the symbol
// (the reader looks for it about the middle of the page).
Drawn OnPrinter(const ModuleMatrix& m, int16_t cell, int16_t rotation, uint8_t noQuiet, int32_t colour = 0) {
  const bool across = rotation == 0 || rotation == 180;
  const int width = ((across ? m.columns() : m.rows()) + 2) * cell + 50;
  const int height = ((across ? m.rows() : m.columns()) + 2) * cell + 50;
  Drawn d;
  d.picture = test::PrinterPage(width, height, kDpi, Qt::white, [&](const DeviceContext& printer) {
    d.ok = DrawDataMatrix(printer, m, 120, 120, cell, colour, rotation, noQuiet);
  });
  return d;
}

Drawn OnSurface(PictureSurface surface, const ModuleMatrix& m, int16_t cell, int16_t rotation, uint8_t noQuiet) {
  Drawn d;
  d.ok = DrawDataMatrixPicture(surface, Printer(kDpi), m, cell, 0, rotation, noQuiet);
  d.picture = test::Rgb(surface.image);
  return d;
}

TEST(DrawDataMatrix, EverySizeKindModuleSizeAndRotationReadsBack) {
  struct Case {
    QByteArray data;
    int32_t rows;
    int32_t columns;
    int16_t cell;
    int16_t rotation;
    uint8_t noQuiet;
    bool surface;
  };
  const Case cases[] = {
      {"QUILLET 1", 0, 0, 4, 0, 0, false},
      {QByteArray(100, 'a'), 0, 0, 3, 90, 0, false},
      {QByteArray(500, '9'), 0, 0, 2, 180, 1, false},
      {"QUILLET 2", 0, 0, 5, 270, 0, true},
      {QByteArray(100, 'b'), 0, 0, 4, 90, 1, true},
      {"LOT 42", 8, 18, 5, 270, 0, false},
      {"LOT 42", 12, 36, 4, 0, 0, true},
      {"LOT 42", 16, 48, 3, 180, 1, true},
      {"LOT 43", 8, 32, 4, 90, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data.left(12).toStdString() << " " << c.rows << "x" << c.columns << " at "
                                    << c.rotation << (c.surface ? " surface" : " printer"));
    const ModuleMatrix m = test::DataMatrixModules(c.data, c.rows, c.columns);
    ASSERT_FALSE(m.isEmpty());
    if (c.rows != 0) {
      EXPECT_EQ(m.rows(), c.rows);
      EXPECT_EQ(m.columns(), c.columns);
    }
    const Drawn d = c.surface ? OnSurface(PrinterResolutionSurface(), m, c.cell, c.rotation, c.noQuiet)
                              : OnPrinter(m, c.cell, c.rotation, c.noQuiet);
    ASSERT_TRUE(d.ok);
    const auto read = test::ReadWithZxing(test::WithMargin(d.picture, 20), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QString::fromLatin1(c.data));
  }
}

TEST(DrawDataMatrix, Gs1DataReadsBackAsGs1) {
  // FNC1 after a variable-length field as the library takes it (the GS character).
  const QByteArray gs1 = "0104912345678904" "10LOT42\x1D" "2112345";
  const ModuleMatrix automatic = test::DataMatrixModules(gs1, 0, 0, MatrixData::kGs1);
  const ModuleMatrix fixed = test::DataMatrixModules(gs1, 16, 36, MatrixData::kGs1);
  const std::vector<QImage> pictures{
      OnPrinter(automatic, 4, 90, 0).picture,
      test::WithMargin(OnSurface(PrinterResolutionSurface(), fixed, 4, 0, 0).picture, 10)};
  // Debian's ZXing-C++ does not tell GS1 DataMatrix from plain; the symbology identifier does.
  const auto read = test::ReadWithZxingWasm(pictures);
  for (const auto& r : read) {
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->identifier, QStringLiteral("]d2"));
    EXPECT_EQ(r->bytes, QByteArray("010491234567890410LOT42\x1D" "2112345"));
  }
}

// An asymmetric 5 x 3 symbol.
const ModuleMatrix kSmall = test::MatrixOf({"11101", "10010", "01111"});

TEST(DrawDataMatrix, TheTurnPutsTheTopRowAtTheRightAndLightModulesAreWhite) {
  constexpr int C = 5;
  constexpr int R = 3;
  constexpr int c = 4;   // dots a module
  constexpr int L = 25;  // 120 twips at 300 dots per inch
  QImage upright;
  for (const int16_t rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    for (const uint8_t noQuiet : {uint8_t{0}, uint8_t{1}}) {
      const int q = noQuiet == 1 ? 0 : 1;
      const QImage page = test::PrinterPage(80, 80, kDpi, kGrey, [&](const DeviceContext& printer) {
        EXPECT_TRUE(DrawDataMatrix(printer, kSmall, 120, 120, c, 0x0000FF, rotation, noQuiet));
      });
      const bool across = rotation == 0 || rotation == 180;
      const QImage symbol = page.copy(L + c * q, L + c * q, (across ? C : R) * c, (across ? R : C) * c);
      if (rotation == 0) {
        if (q == 1) upright = symbol;
        EXPECT_EQ(symbol.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(symbol.pixelColor(c * 3, 0), QColor(Qt::white));  // light modules are painted white
        EXPECT_EQ(symbol.pixelColor(c * 1, c * 1), QColor(Qt::white));
        EXPECT_EQ(symbol.pixelColor(c * 3, c * 1), QColor(Qt::red));
      }
      EXPECT_EQ(symbol, test::Turned(upright, rotation));
      // The right and bottom edges of the symbol before turning get a white strip a module wide.
      const QRect edges[4][2] = {
          {{L + c * (C + q), L, c, c * (R + q)}, {L, L + c * (R + q), c * (C + 1), c}},
          {{L, L + c * (C + q), c * (R + 1), c}, {L - c * (1 - q), L + c * q, c, c * (C + 1)}},
          {{L, L - c * (1 - q), c * (C + 1), c}, {L - c * (1 - q), L + c * q, c, c * (R + 1 - q)}},
          {{L + c, L - c * (1 - q), c * R, c}, {L + c * (R + q), L, c, c * (C + 1)}},
      };
      for (const QRect& strip : edges[rotation / 90]) {
        EXPECT_EQ(page.copy(strip), [&] {
          QImage white(strip.size(), QImage::Format_RGB32);
          white.fill(Qt::white);
          return white;
        }()) << strip.x() << "," << strip.y();
      }
      // Beyond the symbol and its strips the page is untouched.
      EXPECT_EQ(page.pixelColor(79, 79), kGrey);
    }
  }
}

TEST(DrawDataMatrixPicture, SurfaceTakesTheTurnedSymbolWithOrWithoutItsQuietZone) {
  // 5 dots at 300 dots per inch are 24 twips; one pixel a twip.
  constexpr int v = 24;
  const ModuleMatrix m = test::DataMatrixModules("LOT 42", 8, 18);
  struct Case {
    int16_t rotation;
    uint8_t noQuiet;
    QSize size;
  };
  const Case cases[] = {
      {0, 0, {18 * v + 2 * v + 70, 8 * v + 2 * v + 70}},
      {180, 0, {18 * v + 2 * v + 70, 8 * v + 2 * v + 70}},
      {90, 0, {8 * v + 2 * v + 70, 18 * v + 2 * v + 70}},
      {270, 1, {8 * v + 70, 18 * v + 70}},
      {0, 1, {18 * v + 70, 8 * v + 70}},
      {0, 2, {18 * v + 2 * v + 70, 8 * v + 2 * v + 70}},  // anything but 1 has a quiet zone
  };
  QImage upright;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rotation << " " << int{c.noQuiet});
    const Drawn d = OnSurface(TwipSurface(), m, 5, c.rotation, c.noQuiet);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.picture.size(), c.size);
    const int q = c.noQuiet == 1 ? 0 : 1;
    const bool across = c.rotation == 0 || c.rotation == 180;
    const QImage symbol = test::Rgb(d.picture).copy(v * q, v * q, (across ? 18 : 8) * v, (across ? 8 : 18) * v);
    if (c.rotation == 0 && q == 1) upright = symbol;
    EXPECT_EQ(symbol, test::Turned(upright, c.rotation));
    // Around the symbol the surface is white.
    EXPECT_EQ(d.picture.pixelColor(d.picture.width() - 1, d.picture.height() - 1), QColor(Qt::white));
  }
}

TEST(DrawDataMatrix, OtherRotationsDrawNothingButTheSurfaceIsStillCleared) {
  const QImage page = test::PrinterPage(80, 80, kDpi, kGrey, [&](const DeviceContext& printer) {
    EXPECT_TRUE(DrawDataMatrix(printer, kSmall, 0, 0, 4, 0, 45, 0));
  });
  QImage grey(80, 80, QImage::Format_RGB32);
  grey.fill(kGrey);
  EXPECT_EQ(page, grey);

  PictureSurface surface = TwipSurface();
  ASSERT_TRUE(DrawDataMatrixPicture(surface, Printer(kDpi), kSmall, 5, 0, 0, 0));
  const QSize size = surface.image.size();
  ASSERT_TRUE(DrawDataMatrixPicture(surface, Printer(kDpi), kSmall, 5, 0, 45, 0));
  QImage white(size, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(test::Rgb(surface.image), white);
}

TEST(DrawDataMatrix, NoSymbolDrawsNothing) {
  struct Case {
    const char* name;
    ModuleMatrix symbol;
    int16_t cell;
  };
  const Case refused[] = {{"no modules", ModuleMatrix(), 4}, {"no rows", ModuleMatrix(0, 5), 4},
                          {"no module size", kSmall, 0}, {"a negative module size", kSmall, -4}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    PictureSurface surface = TwipSurface();
    EXPECT_FALSE(DrawDataMatrixPicture(surface, Printer(kDpi), c.symbol, c.cell, 0, 0, 0));
    EXPECT_TRUE(surface.image.isNull()) << "the surface stays as it was";
    const QImage page = test::PrinterPage(40, 40, kDpi, kGrey, [&](const DeviceContext& printer) {
      EXPECT_FALSE(DrawDataMatrix(printer, c.symbol, 0, 0, c.cell, 0, 0, 0));
    });
    EXPECT_EQ(page.pixelColor(10, 10), kGrey);
  }
  EXPECT_FALSE(DrawDataMatrix(Printer(kDpi), kSmall, 0, 0, 4, 0, 0, 0));  // no page to draw on
}

}  // namespace
}  // namespace qlt
