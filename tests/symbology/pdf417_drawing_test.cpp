// PDF417 symbols drawn from module bytes, on the printer and into bitmap files: the row pattern
// (start, codewords led by a bar, stop pattern or the truncated end), levels, shapes and
// rotations that read back, where each turn puts the symbol, the surface sizes, and bytes that
// make no symbol.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "symbology/pdf417_drawing.h"
#include "symbology/pdf417_row_pattern.h"
#include "tests/platform/symbols2d/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/symbol_drawing.h"

namespace qlt {
namespace {

const QColor kGrey(128, 128, 128);

DeviceContext Printer(int dpi) { return PrinterContext(nullptr, dpi, dpi); }

// Two rows of two codewords whose bytes differ from codeword to codeword, with light bytes that
// are not "0".
std::vector<char> Bytes(int count) {
  std::vector<char> bytes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int bit = (i * 7 + i / 16) % 3;
    bytes[static_cast<size_t>(i)] = bit == 0 ? '1' : bit == 1 ? '0' : '\0';
  }
  return bytes;
}

QByteArray Modules(std::span<const char> bytes) {
  QByteArray out;
  for (const char b : bytes) out += b == '1' ? '1' : '0';
  return out;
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

TEST(DrawPdf417, RowsAreStartCodewordsWithTheirBarAndStopOrTheTruncatedEnd) {
  const std::vector<char> bytes = Bytes(2 * 2 * 16);
  const QByteArray start = "11111111010101000";                      // 8 1 1 1 1 1 1 3
  const QByteArray stop = "111111101000101001" "0";                  // 7 1 1 3 1 1 1 2 1, a light module
  for (const int16_t truncated : {int16_t{0}, int16_t{1}}) {
    const int width = truncated != 0 ? 17 * 2 + 19 : 17 * 2 + 36;
    EXPECT_EQ(Pdf417RowWidth(truncated, 2), width);
    const QImage page = test::PrinterPage(width + 10, 4, 1440, kGrey, [&](const DeviceContext& printer) {
      EXPECT_TRUE(DrawPdf417(printer, bytes, truncated, 0, 0, 2, 2, 1, 1, 0, 0));
    });
    const std::span<const char> all(bytes);
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(testing::Message() << "truncated " << truncated << " row " << r);
      // The bytes run on from row to row.
      const QByteArray expected = start + '1' + Modules(all.subspan(static_cast<size_t>(r) * 32, 16)) + '1' +
                                  Modules(all.subspan(static_cast<size_t>(r) * 32 + 16, 16)) +
                                  (truncated != 0 ? QByteArray("10") : stop);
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
  bool file;
  uint8_t noQuiet = 0;
};

// Modules 2 dots wide and rows 6 dots high at 300 dots per inch.
QImage Draw(const QTemporaryDir& folder, const Case& c) {
  const test::PdfModules m = test::Pdf417Modules(c.data, c.columns, c.rows, c.truncated, c.level);
  EXPECT_FALSE(m.bytes.empty());
  if (c.file) {
    PictureSurface surface{4.8f, 4.8f, {}};
    const QString base = folder.filePath(QStringLiteral("pdf"));
    EXPECT_TRUE(DrawPdf417File(surface, Printer(300), base, m.bytes, c.truncated, m.size.columns, m.size.rows, 2, 6,
                               0, c.rotation, c.noQuiet));
    const QImage picture(base + QStringLiteral(".bmp"));
    EXPECT_EQ(test::Rgb(picture), test::Rgb(surface.image));
    return test::WithMargin(picture, 20);
  }
  const int side = (17 * m.size.columns + 40) * 2 + m.size.rows * 6 + 40;
  return test::PrinterPage(side, side, 300, Qt::white, [&](const DeviceContext& printer) {
    EXPECT_TRUE(DrawPdf417(printer, m.bytes, c.truncated, 96, 96, m.size.columns, m.size.rows, 2, 6, 0,
                           c.rotation));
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
  QTemporaryDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data.toStdString() << " at " << c.rotation << (c.file ? " file" : ""));
    const auto read = test::ReadWithZxing(Draw(folder, c), QStringLiteral("PDF417"));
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
  QTemporaryDir folder;
  std::vector<QImage> pictures;
  for (const Case& c : cases) pictures.push_back(Draw(folder, c));
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(read[i].has_value()) << cases[i].data.toStdString();
    EXPECT_TRUE(read[i]->format.endsWith(QStringLiteral("PDF417")));
    EXPECT_EQ(read[i]->bytes, cases[i].data);
  }
}

TEST(DrawPdf417, EachTurnPlacesTheSymbolWhereItsLayoutSays) {
  const std::vector<char> bytes = Bytes(2 * 3 * 16);
  constexpr int N = 2;
  constexpr int R = 3;
  constexpr int W = 17 * N + 36;
  constexpr int m = 2;   // dots a module
  constexpr int e = 5;   // dots a row
  constexpr int L = 20;  // 20 twips at 1440 dots per inch
  const auto page = [&](int16_t rotation) {
    return test::PrinterPage(200, 200, 1440, kGrey, [&](const DeviceContext& printer) {
      EXPECT_TRUE(DrawPdf417(printer, bytes, 0, L, L, N, R, m, e, 0, rotation));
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

TEST(DrawPdf417File, SurfaceSizesAndPlacesTheTurnedSymbol) {
  // A printer of 1440 dots per inch and a surface of one pixel a twip: g = 2, l = 6 pixels.
  const std::vector<char> bytes = Bytes(2 * 3 * 16);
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
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("pdf"));
  QImage upright[2];
  for (const Sized& c : cases) {
    SCOPED_TRACE(testing::Message() << "truncated " << c.truncated << " at " << c.rotation << " bare "
                                    << int{c.noQuiet});
    PictureSurface surface{1.0f, 1.0f, {}};
    ASSERT_TRUE(DrawPdf417File(surface, Printer(1440), base, bytes, c.truncated, N, R, g, l, 0, c.rotation,
                               c.noQuiet));
    EXPECT_EQ(surface.image.size(), c.size);
    if (c.symbol.isEmpty()) continue;
    const QImage symbol = surface.image.copy(c.symbol);
    if (c.rotation == 0 && c.noQuiet == 0) upright[c.truncated] = symbol;
    EXPECT_EQ(symbol, test::Turned(upright[c.truncated], c.rotation));
  }
}

TEST(DrawPdf417, BytesThatMakeNoSymbolDrawAndWriteNothing) {
  const std::vector<char> bytes = Bytes(2 * 3 * 16);
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("pdf"));
  struct Refused {
    int32_t columns;
    int32_t rows;
    int16_t width;
    int16_t height;
  };
  const Refused refused[] = {{0, 3, 2, 6}, {2, 0, 2, 6}, {2, 4, 2, 6}, {3, 3, 2, 6}, {2, 3, 0, 6}, {2, 3, 2, 0}};
  for (const Refused& c : refused) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " of " << c.width << " x " << c.height);
    PictureSurface surface{1.0f, 1.0f, {}};
    EXPECT_FALSE(DrawPdf417File(surface, Printer(1440), base, bytes, 0, c.columns, c.rows, c.width, c.height, 0, 0, 0));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".bmp")));
    const QImage page = test::PrinterPage(40, 40, 300, kGrey, [&](const DeviceContext& printer) {
      EXPECT_FALSE(DrawPdf417(printer, bytes, 0, 0, 0, c.columns, c.rows, c.width, c.height, 0, 0));
    });
    EXPECT_EQ(page.pixelColor(5, 5), kGrey);
  }
  // Another rotation draws nothing but still writes the surface, blank.
  PictureSurface surface{1.0f, 1.0f, {}};
  ASSERT_TRUE(DrawPdf417File(surface, Printer(1440), base, bytes, 0, 2, 3, 2, 6, 0, 0, 0));
  ASSERT_TRUE(DrawPdf417File(surface, Printer(1440), base, bytes, 0, 2, 3, 2, 6, 0, 45, 0));
  QImage white(surface.image.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(test::Rgb(QImage(base + QStringLiteral(".bmp"))), white);
  EXPECT_FALSE(DrawPdf417File(surface, Printer(1440), folder.filePath(QStringLiteral("missing/pdf")), bytes, 0, 2, 3,
                              2, 6, 0, 0, 0));
}

}  // namespace
}  // namespace qlt
