// Numbers as the PDF writer writes them: no exponent, the decimals asked for at most, no
// trailing zeros, the same text for the same value, and nothing a reader refuses for a value
// beyond any page.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/pdf/pdf_bytes.h"

namespace qlt::pdf {
namespace {

TEST(PdfNumbersTest, NumbersAreWrittenAsReadersTakeThem) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      /*  1 */ {0, 4, "0"},
      /*  2 */ {12, 4, "12"},
      /*  3 */ {-12, 4, "-12"},
      /*  4 */ {12.015625, 4, "12.0156"},
      /*  5 */ {0.5, 4, "0.5"},
      /*  6 */ {-0.00004, 4, "0"},  // rounds to nothing: no "-0"
      /*  7 */ {-0.25, 4, "-0.25"},
      /*  8 */ {595.2755905511812, 6, "595.275591"},
      /*  9 */ {1e30, 4, "0"},
      /* 10 */ {std::numeric_limits<double>::quiet_NaN(), 4, "0"},
      /* 11 */ {2.5, 0, "3"},
      /* 12 */ {123456789.125, 3, "123456789.125"},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    Bytes out;
    AppendNumber(out, entry.value, entry.decimals);
    EXPECT_EQ(out, entry.text) << "case " << row;
  }
  Bytes hex;
  AppendHex4(hex, 0x1A2F);
  AppendHex4(hex, 7);
  EXPECT_EQ(hex, "1A2F0007");
}

}  // namespace
}  // namespace qlt::pdf
