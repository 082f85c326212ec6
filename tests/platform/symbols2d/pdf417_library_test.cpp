// PDF417 symbols on libzint: the size query (codewords per row, then rows), the module bytes
// without the first bar of each codeword, fixed columns and rows, levels, truncated symbols. The
// rows are rebuilt with the start and stop patterns the drawing adds, and read back.

#include <gtest/gtest.h>

#include <vector>

#include "platform/symbols2d/pdf417_library.h"
#include "tests/platform/symbols2d/symbol_pictures.h"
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

// The symbol as the drawing lays it out: start pattern, each codeword with its leading bar, then
// the stop pattern and a light module, or a single bar and a light module when truncated. Every
// row three modules high.
ModuleMatrix Symbol(const Request& q) {
  const PdfSize size = GetPdfSize(q.data, q.columns, q.rows, q.truncated, q.level);
  std::vector<char> buffer(static_cast<size_t>(size.columns) * static_cast<size_t>(size.rows) * 16, 'x');
  if (buffer.empty() || GetPdfImage(q.data, q.columns, q.rows, q.truncated, q.level, buffer) != 0) {
    return {};
  }
  const QByteArray start = "1" "1111111010101000";
  const QByteArray end = q.truncated != 0 ? QByteArray("10") : QByteArray("1" "1111110100010100" "1" "0");
  const int width = static_cast<int>(start.size() + 17 * size.columns + end.size());
  EXPECT_EQ(width, q.truncated != 0 ? 17 * size.columns + 19 : 17 * size.columns + 36);
  ModuleMatrix symbol(size.rows * 3, width);
  size_t next = 0;
  for (int r = 0; r < size.rows; ++r) {
    QByteArray row = start;
    for (int j = 0; j < size.columns; ++j) {
      row += '1';
      row += QByteArray(&buffer[next], 16);
      next += 16;
    }
    row += end;
    for (int k = 0; k < width; ++k) {
      for (int h = 0; h < 3; ++h) {
        symbol.setDark(r * 3 + h, k, row.at(k) == '1');
      }
    }
  }
  return symbol;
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
  }
  std::vector<char> buffer(16, 'x');
  EXPECT_EQ(GetPdfImage("A", 0, 0, 0, 2, buffer), -1);
  EXPECT_EQ(buffer, std::vector<char>(16, 'x'));
}

}  // namespace
}  // namespace qlt
