// The DataMatrix size test of the dialogs and the print window: -1 when the library can encode the
// data in the size asked, 0 when it cannot.

#include <gtest/gtest.h>

#include "symbology/matrix_size_tests.h"

namespace qlt {
namespace {

TEST(TestMatrixSize, AnswersWhetherTheDataFitsTheSizeAsked) {
  struct Case {
    QString data;
    int32_t rows;
    int32_t columns;
    int16_t expected;
    bool gs1 = false;  // the part's FNC1 flag
  };
  const Case cases[] = {
      {QStringLiteral("QUILLET"), 0, 0, -1},                 // automatic
      {QString(1000, u'9'), 0, 0, -1},                       //
      {QStringLiteral("LOT 42"), 8, 18, -1},                 // rows first, then columns
      {QStringLiteral("LOT 42"), 18, 8, 0},                  // no such size
      {QString(40, u'A'), 8, 18, 0},                         // too much for it
      {QStringLiteral("LOT 42"), 0, 12, 0},                  // one of the two 0: no size
      {QStringLiteral("0104912345678904" "10LOT42@<FNC1>" "2112345"), 0, 0, -1, true},  // GS1
      {QStringLiteral("ABC"), 0, 0, 0, true},                // GS1 data that is no element string
      {QStringLiteral("0104912345678905"), 0, 0, 0, true},   // nor one the GS1 rules take
      {QStringLiteral("~1ABC"), 0, 0, -1},                   // plain data: "~1" is data
      {QStringLiteral("漢字ｱ"), 0, 0, -1},                   // Japanese code page bytes
      {QStringLiteral("caf\u00e9 \U0001F600"), 0, 0, 0},     // no Japanese code page form
      {QString(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestMatrixSize(c.data, c.rows, c.columns, c.gs1), c.expected)
        << c.data.left(20).toStdString() << " " << c.rows << "x" << c.columns;
  }
}

}  // namespace
}  // namespace qlt
