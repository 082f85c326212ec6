// PDF417 symbols on libzint: the size query (codewords per row, then rows), the module matrix
// with every row's start and stop patterns, fixed columns and rows, levels, truncated symbols,
// read back.

#include <gtest/gtest.h>

#include <vector>

#include "symbology/pdf417/pdf417_library.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

struct Request {
  QByteArray data;
  int16_t columns = 0;
  int16_t rows = 0;
  int16_t truncated = 0;
  int16_t level = 2;
};

// The symbol of the request, each row three modules high; empty when the request fails. Its rows
// run from the start pattern through the codewords of the size query, each led by a bar, to the
// stop pattern, or to a single bar when truncated.
ModuleMatrix Symbol(const Request& q) {
  const std::optional<ModuleMatrix> symbol = Pdf417Symbol(q.data, q.columns, q.rows, q.truncated, q.level);
  if (!symbol) return {};
  const PdfSize size = GetPdfSize(q.data, q.columns, q.rows, q.truncated, q.level);
  EXPECT_EQ(symbol->rows(), size.rows);
  const QByteArray start = "11111111010101000";
  const QByteArray stop = q.truncated != 0 ? QByteArray("1") : QByteArray("111111101000101001");
  EXPECT_EQ(symbol->columns(), start.size() + 17 * size.columns + stop.size());
  ModuleMatrix tall(symbol->rows() * 3, symbol->columns());
  for (int r = 0; r < symbol->rows(); ++r) {
    QByteArray row;
    for (int k = 0; k < symbol->columns(); ++k) {
      row += symbol->isDark(r, k) ? '1' : '0';
      for (int h = 0; h < 3; ++h) tall.setDark(r * 3 + h, k, symbol->isDark(r, k));
    }
    EXPECT_TRUE(row.startsWith(start)) << r;
    EXPECT_TRUE(row.endsWith(stop)) << r;
    for (int j = 0; j < size.columns; ++j) EXPECT_EQ(row.at(start.size() + 17 * j), '1') << r << " " << j;
  }
  return tall;
}

TEST(Pdf417Library, LevelsAndFixedShapesReadBack) {
  std::vector<Request> requests;
  for (int16_t level = 0; level <= 8; ++level) {
    requests.push_back({"QUILLET PDF417 LEVEL " + QByteArray::number(level), 0, 0, 0, level});
  }
  requests.push_back({QByteArray(60, 'z'), 1, 0, 0, 2});
  requests.push_back({"FIVE COLUMNS", 5, 0, 0, 3});
  requests.push_back({"THIRTY COLUMNS", 30, 0, 0, 1});
  requests.push_back({"TEN ROWS", 0, 10, 0, 2});
  requests.push_back({"NINETY ROWS", 0, 90, 0, 0});
  requests.push_back({"FOUR BY TWELVE", 4, 12, 0, 4});
  for (const Request& q : requests) {
    SCOPED_TRACE(q.data.toStdString());
    const PdfSize size = GetPdfSize(q.data, q.columns, q.rows, q.truncated, q.level);
    if (q.columns > 0) {
      EXPECT_EQ(size.columns, q.columns + 2);  // the data columns and both row indicators
    }
    if (q.rows > 0) {
      EXPECT_EQ(size.rows, q.rows);
    }
    const auto read = test::ReadWithZxing(test::Picture(Symbol(q), 2), QStringLiteral("PDF417"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QString::fromLatin1(q.data));
  }
}

TEST(Pdf417Library, TruncatedSymbolsReadBack) {
  const std::vector<Request> requests = {
      {"TRUNCATED", 0, 0, 1, 2}, {"TRUNCATED FOUR COLUMNS", 4, 0, 1, 5}, {"TRUNCATED TEN ROWS", 0, 10, 1, 1}};
  std::vector<QImage> pictures;
  for (const Request& q : requests) {
    const PdfSize size = GetPdfSize(q.data, q.columns, q.rows, q.truncated, q.level);
    if (q.columns > 0) {
      EXPECT_EQ(size.columns, q.columns + 1);  // the left row indicator only
    }
    pictures.push_back(test::Picture(Symbol(q), 2));
  }
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < requests.size(); ++i) {
    ASSERT_TRUE(read[i].has_value()) << i;
    EXPECT_TRUE(read[i]->format.endsWith(QStringLiteral("PDF417")));
    EXPECT_EQ(read[i]->bytes, requests[i].data);
  }
}

TEST(Pdf417Library, RequestsTheEncoderWouldChangeGiveZero) {
  const QByteArray many(400, 'q');
  const Request refused[] = {
      {many, 0, 3, 0, 2},   // three rows cannot hold it: the encoder would add rows
      {many, 1, 3, 0, 2},   //
      {"A", 0, 0, 0, 9},    // no level 9
      {"A", 0, 0, 0, -1},   //
      {"A", 31, 0, 0, 2},   // at most 30 columns
      {"A", 0, 2, 0, 2},    // 3 to 90 rows
      {"A", 0, 91, 0, 2},   //
      {{}, 0, 0, 0, 2},     // nothing to encode
  };
  for (const Request& q : refused) {
    const PdfSize size = GetPdfSize(q.data, q.columns, q.rows, q.truncated, q.level);
    EXPECT_EQ(size.columns * size.rows, 0) << q.columns << " " << q.rows << " " << q.level;
    EXPECT_FALSE(Pdf417Symbol(q.data, q.columns, q.rows, q.truncated, q.level).has_value());
  }
}

}  // namespace
}  // namespace qlt
