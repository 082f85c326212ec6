// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/codabar/codabar_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(BarPatterns, Codabar) {
  // A40156B, then with the modulus 16 check: 16+4+0+1+5+6+17 = 49, 16 - 1 = 15 is "+".
  const QString a40156 = u"nnwwnwn" u"g" u"nnwnnwn" u"g" u"nnnnnww" u"g" u"nnnnwwn" u"g" u"wnnnnwn" u"g"
                         u"nwnnnnw"_s;
  EXPECT_EQ(Pattern(EncodeCodabar(u'A', u'B', u"40156"_s, false)), a40156 + u"g" u"nwnwnnw"_s);
  EXPECT_EQ(Pattern(EncodeCodabar(u'A', u'B', u"40156"_s, true)), a40156 + u"g" u"nnwnwnw" u"g" u"nwnwnnw"_s);
  // T, N, *, E are the other names of A, B, C, D.
  EXPECT_EQ(Pattern(EncodeCodabar(u'T', u'N', u"40156"_s, false)), a40156 + u"g" u"nwnwnnw"_s);
  EXPECT_FALSE(EncodeCodabar(u'A', u'X', u"40156"_s, false).has_value());
  EXPECT_FALSE(EncodeCodabar(u'A', u'B', u"4A"_s, false).has_value());
}

}  // namespace
}  // namespace qlt
