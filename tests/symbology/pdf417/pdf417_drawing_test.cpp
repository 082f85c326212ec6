// PDF417 symbols drawn from their module matrix, on the printer and on the picture surface: each
// row as the symbol holds it and one light module after it, levels, shapes and rotations that
// read back, where each turn puts the symbol, the surface sizes, and no symbol drawing nothing.

#include <gtest/gtest.h>

#include "symbology/pdf417/pdf417_drawing.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/symbol_drawing.h"

namespace qlt {
namespace {

const QColor kGrey(128, 128, 128);

DeviceContext Printer(int dpi) { return PrinterContext(nullptr, dpi, dpi); }

// Row r of a symbol of two codewords a row, as the encoder hands it over: the start pattern,
// each codeword's 17 modules led by a bar (differing from codeword to codeword and row to
// row), then the stop pattern or, truncated, a single bar.
QByteArray RowText(int r, int16_t truncated) {
  QByteArray row = "11111111010101000";  // 8 1 1 1 1 1 1 3
  for (int j = 0; j < 2; ++j) {
    row += '1';
    for (int k = 0; k < 16; ++k) row += (k * 7 + j * 3 + r) % 3 == 0 ? '1' : '0';
  }
  row += truncated != 0 ? QByteArray("1") : QByteArray("111111101000101001");  // 7 1 1 3 1 1 1 2 1
  return row;
}

ModuleMatrix Symbol(int rows, int16_t truncated) {
  const int width = static_cast<int>(RowText(0, truncated).size());
  ModuleMatrix symbol(rows, width);
  for (int r = 0; r < rows; ++r) {
    const QByteArray row = RowText(r, truncated);
    for (int k = 0; k < width; ++k) symbol.setDark(r, k, row.at(k) == '1');
  }
  return symbol;
}

// One printer dot a module and a row: the pixels of each row as "1" (dark) and "0" (white).
QByteArray RowOnPaper(const QImage& page, int row, int width) {
  QByteArray out;
  for (int x = 0; x < width; ++x) {
    const QColor c = page.pixelColor(x, row);
    EXPECT_TRUE(c == Qt::black || c == Qt::white) << x;
    out += c == Qt::black ? '1' : '0';
  }
  return out;
}

TEST(DrawPdf417, RowsAreDrawnAsTheSymbolHoldsThemWithALightModuleAfter) {
  for (const int16_t truncated : {int16_t{0}, int16_t{1}}) {
    const int width = truncated != 0 ? 17 * 2 + 19 : 17 * 2 + 36;
    const QImage page = test::PrinterPage(width + 10, 4, 1440, kGrey, [&](const DeviceContext& printer) {
      EXPECT_TRUE(DrawPdf417(printer, Symbol(2, truncated), 0, 0, 1, 1, 0, 0));
    });
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(testing::Message() << "truncated " << truncated << " row " << r);
      const QByteArray expected = RowText(r, truncated) + '0';
      ASSERT_EQ(expected.size(), width);
      EXPECT_EQ(RowOnPaper(page, r, width), expected);
    }
    EXPECT_EQ(page.pixelColor(width, 0), kGrey);  // nothing past the row
  }
}

struct Case {
  QByteArray data;
  int16_t columns;
  int16_t rows;
  int16_t truncated;
  int16_t level;
  int16_t rotation;
  bool surface;
  uint8_t noQuiet = 0;
};

// Modules 2 dots wide and rows 6 dots high at 300 dots per inch.
QImage Draw(const Case& c) {
  const ModuleMatrix m = test::Pdf417Modules(c.data, c.columns, c.rows, c.truncated, c.level);
  EXPECT_FALSE(m.isEmpty());
  if (c.surface) {
    PictureSurface surface{4.8f, 4.8f, {}};
    EXPECT_TRUE(DrawPdf417Picture(surface, Printer(300), m, 2, 6, 0, c.rotation, c.noQuiet));
    return test::WithMargin(test::Rgb(surface.image), 20);
  }
  const int side = (m.columns() + 40) * 2 + m.rows() * 6 + 40;
  return test::PrinterPage(side, side, 300, Qt::white, [&](const DeviceContext& printer) {
    EXPECT_TRUE(DrawPdf417(printer, m, 96, 96, 2, 6, 0, c.rotation));
  });
}

TEST(DrawPdf417, LevelsShapesAndRotationsReadBack) {
  const Case cases[] = {
      {"QUILLET PDF417", 0, 0, 0, 2, 0, false},
      {QByteArray(60, 'z'), 3, 0, 0, 5, 90, false},
      {"TEN ROWS", 0, 10, 0, 0, 180, false},
      {"LEVEL EIGHT", 0, 0, 0, 8, 270, false},
      {"FOUR BY TWELVE", 4, 12, 0, 4, 0, true},
      {"ON THE SURFACE", 0, 0, 0, 3, 90, true, 1},
      {"TURNED OVER", 0, 0, 0, 1, 180, true},
      {"A QUARTER BACK", 2, 0, 0, 2, 270, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data.toStdString() << " at " << c.rotation << (c.surface ? " surface" : ""));
    const auto read = test::ReadWithZxing(Draw(c), QStringLiteral("PDF417"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QString::fromLatin1(c.data));
  }
}

TEST(DrawPdf417, TruncatedSymbolsReadBack) {
  const Case cases[] = {
      {"TRUNCATED", 0, 0, 1, 2, 0, false},
      {"TRUNCATED FOUR COLUMNS", 4, 0, 1, 5, 270, false},
      {"TRUNCATED TEN ROWS", 0, 10, 1, 1, 90, true},
      {"TRUNCATED BARE", 0, 0, 1, 3, 180, true, 1},
  };
  std::vector<QImage> pictures;
  for (const Case& c : cases) pictures.push_back(Draw(c));
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(read[i].has_value()) << cases[i].data.toStdString();
    EXPECT_TRUE(read[i]->format.endsWith(QStringLiteral("PDF417")));
    EXPECT_EQ(read[i]->bytes, cases[i].data);
  }
}

TEST(DrawPdf417, EachTurnPlacesTheSymbolWhereItsLayoutSays) {
  const ModuleMatrix symbol = Symbol(3, 0);
  constexpr int N = 2;
  constexpr int R = 3;
  constexpr int W = 17 * N + 36;
  constexpr int m = 2;   // dots a module
  constexpr int e = 5;   // dots a row
  constexpr int L = 20;  // 20 twips at 1440 dots per inch
  const auto page = [&](int16_t rotation) {
    return test::PrinterPage(200, 200, 1440, kGrey, [&](const DeviceContext& printer) {
      EXPECT_TRUE(DrawPdf417(printer, symbol, L, L, m, e, 0, rotation));
    });
  };
  const QImage upright = page(0).copy(L, L, m * W, e * R);
  // The turned layouts are offset from (L, T) as they always were.
  const QRect areas[4] = {{L, L, m * W, e * R},
                          {L + e, L + 2 * m, e * R, m * W},
                          {L + m, L + e - m, m * W, e * R},
                          {L + 2 * m, L + m, e * R, m * W}};
  for (const int16_t rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    const QImage drawn = page(rotation);
    EXPECT_EQ(drawn.copy(areas[rotation / 90]), test::Turned(upright, rotation));
    // Nothing is drawn outside the symbol: the printer variant has no quiet zone.
    QImage outside = drawn;
    QPainter(&outside).fillRect(areas[rotation / 90], kGrey);
    QImage grey(outside.size(), QImage::Format_RGB32);
    grey.fill(kGrey);
    EXPECT_EQ(outside, grey);
  }
}

TEST(DrawPdf417Picture, SurfaceSizesAndPlacesTheTurnedSymbol) {
  // A printer of 1440 dots per inch and a surface of one pixel a twip: g = 2, l = 6 pixels.
  constexpr int N = 2;
  constexpr int R = 3;
  constexpr int g = 2;
  constexpr int l = 6;
  struct Sized {
    int16_t truncated;
    int16_t rotation;
    uint8_t noQuiet;
    QSize size;
    QRect symbol;  // the rows' area; none for the bare symbols, whose last light module is cut
  };
  constexpr int W = 17 * N + 36;
  constexpr int Wt = 17 * N + 19;
  const Sized cases[] = {
      {0, 0, 0, {g * (W - 1) + 4 * g + 70, l * R + 4 * g + 70}, {2 * g, 2 * g, g * W, l * R}},
      {0, 90, 0, {l * R + 4 * g + 70, g * (W - 1) + 4 * g + 70}, {l - g, 2 * g, l * R, g * W}},
      {0, 180, 0, {g * (W - 1) + 4 * g + 70, l * R + 4 * g + 70}, {g, l - g, g * W, l * R}},
      {0, 270, 0, {l * R + 4 * g + 70, g * (W - 1) + 4 * g + 70}, {2 * g, g, l * R, g * W}},
      {1, 0, 0, {g * (Wt - 1) + 4 * g + 70, l * R + 4 * g + 70}, {2 * g, 2 * g, g * Wt, l * R}},
      {0, 0, 1, {g * (W - 2) + 80, l * R + 80}, {0, 0, g * W, l * R}},
      {0, 90, 1, {l * R + 80, g * (W - 2) + 80}, {}},
      {1, 270, 1, {l * R + 80, g * (Wt - 2) + 80}, {}},
  };
  QImage upright[2];
  for (const Sized& c : cases) {
    SCOPED_TRACE(testing::Message() << "truncated " << c.truncated << " at " << c.rotation << " bare "
                                    << int{c.noQuiet});
    PictureSurface surface{1.0f, 1.0f, {}};
    ASSERT_TRUE(DrawPdf417Picture(surface, Printer(1440), Symbol(R, c.truncated), g, l, 0, c.rotation, c.noQuiet));
    EXPECT_EQ(surface.image.size(), c.size);
    if (c.symbol.isEmpty()) continue;
    const QImage symbol = surface.image.copy(c.symbol);
    if (c.rotation == 0 && c.noQuiet == 0) upright[c.truncated] = symbol;
    EXPECT_EQ(symbol, test::Turned(upright[c.truncated], c.rotation));
  }
}

TEST(DrawPdf417, NoSymbolDrawsNothing) {
  struct Refused {
    const char* name;
    ModuleMatrix symbol;
    int16_t width;
    int16_t height;
  };
  const Refused refused[] = {{"no modules", ModuleMatrix(), 2, 6}, {"no rows", ModuleMatrix(0, 70), 2, 6},
                             {"no module width", Symbol(3, 0), 0, 6}, {"no row height", Symbol(3, 0), 2, 0}};
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    PictureSurface surface{1.0f, 1.0f, {}};
    EXPECT_FALSE(DrawPdf417Picture(surface, Printer(1440), c.symbol, c.width, c.height, 0, 0, 0));
    EXPECT_TRUE(surface.image.isNull()) << "the surface stays as it was";
    const QImage page = test::PrinterPage(40, 40, 300, kGrey, [&](const DeviceContext& printer) {
      EXPECT_FALSE(DrawPdf417(printer, c.symbol, 0, 0, c.width, c.height, 0, 0));
    });
    EXPECT_EQ(page.pixelColor(5, 5), kGrey);
  }
  // Another rotation draws nothing but still clears the surface.
  PictureSurface surface{1.0f, 1.0f, {}};
  ASSERT_TRUE(DrawPdf417Picture(surface, Printer(1440), Symbol(3, 0), 2, 6, 0, 0, 0));
  ASSERT_TRUE(DrawPdf417Picture(surface, Printer(1440), Symbol(3, 0), 2, 6, 0, 45, 0));
  QImage white(surface.image.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(test::Rgb(surface.image), white);
  EXPECT_FALSE(DrawPdf417(Printer(300), Symbol(3, 0), 0, 0, 2, 6, 0, 0));  // no page to draw on
}

}  // namespace
}  // namespace qlt
