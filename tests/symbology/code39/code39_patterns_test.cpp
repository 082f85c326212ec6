// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/code39/code39_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(BarPatterns, Code39) {
  // *CODE39W*: the check W is 12+24+13+14+3+9 = 75, 75 mod 43 = 32.
  EXPECT_EQ(Pattern(EncodeCode39(u"CODE39"_s, true)),
            u"nwnnwnwnn" u"g" u"wnwnnwnnn" u"g" u"wnnnwnnwn" u"g" u"nnnnwwnnw" u"g" u"wnnnwwnnn" u"g" u"wnwwnnnnn"
            u"g" u"nnwwnnwnn" u"g" u"wwwnnnnnn" u"g" u"nwnnwnwnn"_s);
  // Without a check character the seven marks sit between the two start/stop patterns "nwnnwnwnn",
  // each followed by a "g" gap.
  EXPECT_EQ(Pattern(EncodeCode39(u"-. $/+%"_s, false)),
            u"nwnnwnwnn" u"g" u"nwnnnnwnw" u"g" u"wwnnnnwnn" u"g" u"nwwnnnwnn" u"g" u"nwnwnwnnn" u"g" u"nwnwnnnwn"
            u"g" u"nwnnnwnwn" u"g" u"nnnwnwnwn" u"g" u"nwnnwnwnn"_s);
  // The check value 32 comes back as its character W.
  EXPECT_EQ(EncodeCode39(u"CODE39"_s, true)->checkText, u"W");
  // Plain Code 39 has no lower case, so encoding gives no value.
  EXPECT_FALSE(EncodeCode39(u"abc"_s, false).has_value());
  // "*" is the start/stop character, never data.
  EXPECT_FALSE(EncodeCode39(u"A*B"_s, false).has_value());
}

}  // namespace
}  // namespace qlt
