// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/two_of_five/industrial25_encoder.h"
#include "symbology/two_of_five/itf_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(BarPatterns, InterleavedTwoOfFive) {
  // Pairs 12, 34, 56: first digit in the bars, second in the spaces.
  EXPECT_EQ(Pattern(EncodeItf(u"123456"_s, false)),
            u"nnnn" u"wnnwnnnnww" u"wnwnnwnnnw" u"wnnwwwnnnn" u"wnn"_s);
  // 12345 and its check digit 7 (5x3 + 4 + 3x3 + 2 + 1x3 = 33).
  EXPECT_EQ(Pattern(EncodeItf(u"12345"_s, true)), u"nnnn" u"wnnwnnnnww" u"wnwnnwnnnw" u"wnnnwnnwnw" u"wnn"_s);
  EXPECT_FALSE(EncodeItf(u"12345"_s, false).has_value());  // odd count
  EXPECT_FALSE(EncodeItf(u"1234"_s, true).has_value());    // odd with its check digit
}

TEST(BarPatterns, IndustrialTwoOfFive) {
  // Start: wide, wide, narrow bar; 1 and 2 in bars only; stop: wide, narrow, wide.
  EXPECT_EQ(Pattern(EncodeIndustrial25(u"12"_s)), u"wnwnn" u"g" u"wnnnnnnnw" u"g" u"nnwnnnnnw" u"g" u"wnnnw"_s);
  EXPECT_FALSE(EncodeIndustrial25(u"1A"_s).has_value());
}

}  // namespace
}  // namespace qlt
