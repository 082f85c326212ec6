// The PDF417 size test of the dialogs and the print window: -1 when the library can encode the
// data exactly as asked, 0 when it cannot.

#include <gtest/gtest.h>

#include "symbology/matrix_size_tests.h"

namespace qlt {
namespace {

TEST(TestPdfSize, AnswersWhetherTheDataEncodesExactlyAsAsked) {
  struct Case {
    QString data;
    int16_t truncated;
    int16_t columns;
    int16_t rows;
    int16_t level;
    int16_t expected;
  };
  const Case cases[] = {
      {QStringLiteral("QUILLET"), 0, 0, 0, 2, -1},
      {QStringLiteral("QUILLET"), 1, 0, 0, 2, -1},
      {QStringLiteral("QUILLET"), 0, 4, 12, 4, -1},
      {QStringLiteral("QUILLET"), 0, 4, 12, 8, 0},  // level 8 needs more codewords than 4 x 12
      {QString(400, u'q'), 0, 0, 3, 2, 0},  // three rows cannot hold it: the encoder would add rows
      {QStringLiteral("QUILLET"), 0, 0, 0, 9, 0},  // no level 9
      {QStringLiteral("QUILLET"), 0, 31, 0, 2, 0},
      {QStringLiteral("漢字"), 0, 0, 0, 2, -1},
      {QStringLiteral("\U0001F600"), 0, 0, 0, 2, 0},
      {QString(), 0, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestPdfSize(c.data, c.truncated, c.columns, c.rows, c.level), c.expected)
        << c.data.left(20).toStdString() << " " << c.columns << "x" << c.rows << " level " << c.level;
  }
}

}  // namespace
}  // namespace qlt
