// DataMatrix symbols on libzint: the size query (columns, then rows), the module matrix, the
// fixed sizes, GS1 data and plain data, read back by ZXing-C++ and a current ZXing-C++.

#include <gtest/gtest.h>

#include <vector>

#include "symbology/datamatrix/datamatrix_library.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

// The symbol of a request, of the size the size query answers; empty when the request fails.
ModuleMatrix Modules(const QByteArray& data, int32_t rows, int32_t columns, MatrixData kind = MatrixData::kPlain) {
  const std::optional<ModuleMatrix> symbol = DataMatrixSymbol(data, rows, columns, kind);
  if (!symbol) return {};
  const MatrixSize size = GetMatrixSize(data, rows, columns, kind);
  EXPECT_EQ(symbol->columns(), size.columns);
  EXPECT_EQ(symbol->rows(), size.rows);
  return *symbol;
}

TEST(DataMatrixLibrary, AutomaticSizeIsTheSmallestSquareAndReadsBack) {
  struct Case {
    QByteArray data;
    int side;
  };
  const Case cases[] = {{"1", 10}, {"QUILLET", 14}, {QByteArray(100, 'a'), 36}, {QByteArray(500, '9'), 64}};
  for (const Case& c : cases) {
    const MatrixSize size = GetMatrixSize(c.data, 0, 0);
    EXPECT_EQ(size.columns, c.side);
    EXPECT_EQ(size.rows, c.side);
    const auto read = test::ReadWithZxing(test::Picture(Modules(c.data, 0, 0), 2), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value()) << c.data.toStdString();
    EXPECT_EQ(read->text, QString::fromLatin1(c.data));
  }
}

TEST(DataMatrixLibrary, FixedSizesAnswerColumnsThenRowsAndReadBack) {
  struct Case {
    int32_t rows;
    int32_t columns;
  };
  const Case cases[] = {{8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48}, {24, 24}, {144, 144}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
    const MatrixSize size = GetMatrixSize("LOT 42", c.rows, c.columns);
    EXPECT_EQ(size.columns, c.columns);
    EXPECT_EQ(size.rows, c.rows);
    const ModuleMatrix modules = Modules("LOT 42", c.rows, c.columns);
    ASSERT_EQ(modules.rows(), c.rows);
    const auto read = test::ReadWithZxing(test::Picture(modules, 2), QStringLiteral("DataMatrix"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QStringLiteral("LOT 42"));
  }
}

TEST(DataMatrixLibrary, DataThatDoesNotFitOrSizesThatDoNotExistGiveZero) {
  for (const auto& [rows, columns] : {std::pair{8, 18}, {9, 9}, {0, 12}, {18, 8}, {-1, -1}}) {
    const MatrixSize size = GetMatrixSize(QByteArray(40, 'A'), rows, columns);
    EXPECT_EQ(size.columns * size.rows, 0) << rows << " x " << columns;
  }
  EXPECT_EQ(GetMatrixSize({}, 0, 0).columns, 0);
  EXPECT_FALSE(DataMatrixSymbol(QByteArray(40, 'A'), 8, 18).has_value());
  EXPECT_FALSE(DataMatrixSymbol(QByteArray(40, 'A'), 9, 9).has_value());
  EXPECT_FALSE(DataMatrixSymbol({}, 0, 0).has_value());
}

// GS1 data, asked for as such, makes a GS1 DataMatrix (FNC1 first, the GS character between
// fields); plain data is bytes, "~1" among them: it never turns into FNC1.
TEST(DataMatrixLibrary, Gs1DataMakesAGs1DataMatrixAndPlainBytesStayAsTheyAre) {
  const QByteArray gs1 = "0104912345678904" "10LOT42\x1D" "2112345";
  const QByteArray kanji("\x8a\xbf\x8e\x9a~1", 6);
  const QByteArray tilde = "10AB~121XYZ";
  const std::vector<QImage> pictures{test::Picture(Modules(gs1, 0, 0, MatrixData::kGs1), 2),
                                     test::Picture(Modules(gs1, 16, 36, MatrixData::kGs1), 2),
                                     test::Picture(Modules(kanji, 0, 0), 2), test::Picture(Modules(tilde, 0, 0), 2),
                                     test::Picture(Modules("~1" + gs1.left(16), 0, 0), 2)};
  const auto read = test::ReadWithZxingWasm(pictures);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->identifier, QStringLiteral("]d2"));  // GS1 DataMatrix
    EXPECT_EQ(read[i]->bytes, gs1);
  }
  const QByteArray plain[] = {kanji, tilde, "~1" + gs1.left(16)};
  for (size_t i = 2; i < read.size(); ++i) {
    ASSERT_TRUE(read[i].has_value()) << i;
    EXPECT_EQ(read[i]->identifier, QStringLiteral("]d1")) << i;
    EXPECT_EQ(read[i]->bytes, plain[i - 2]) << i;
  }
  // Not an element string: nothing to encode as GS1 data.
  EXPECT_EQ(GetMatrixSize("ABC", 0, 0, MatrixData::kGs1).columns, 0);
}

}  // namespace
}  // namespace qlt
