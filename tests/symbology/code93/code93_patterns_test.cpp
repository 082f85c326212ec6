// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/code93/code93_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(BarPatterns, Code93) {
  // TEST93 with its check characters C = "+" and K = "6", the standard's own example.
  EXPECT_EQ(Pattern(EncodeCode93(u"TEST93"_s)),
            u"111141" u"211221" u"221211" u"211122" u"211221" u"141111" u"111411" u"113121" u"121311" u"111141"
            u"1"_s);
  // Full ASCII: "a" is (+)A, a carriage return ($)M, "@" (%)V; values 46 10 43 22 44 31.
  // C: 31 + 2x44 + 3x22 + 4x43 + 5x10 + 6x46 = 683, mod 47 = 25 (P);
  // K: 25 + 2x31 + 3x44 + 4x22 + 5x43 + 6x10 + 7x46 = 904, mod 47 = 11 (B).
  EXPECT_EQ(Pattern(EncodeCode93(u"a@<CR>@@"_s)),
            u"111141" u"122211" u"211113" u"121221" u"111222" u"312111" u"222111" u"131121" u"211212" u"111141"
            u"1"_s);
  // Code 93 has no barcode functions: their escapes resolve to nothing, as a stored document's
  // data prints (new data holding them is refused by the check of barcode data); an "@" must
  // start an escape.
  EXPECT_EQ(Pattern(EncodeCode93(u"AB@<FNC1>CD"_s)), Pattern(EncodeCode93(u"ABCD"_s)));
  EXPECT_EQ(Pattern(EncodeCode93(u"@<FNC1>AB"_s)), Pattern(EncodeCode93(u"AB"_s)));
  EXPECT_EQ(Pattern(EncodeCode93(u"AB@<SHIFT>c"_s)), Pattern(EncodeCode93(u"ABc"_s)));
  EXPECT_FALSE(EncodeCode93(u"@<FNC1>"_s).has_value());
  EXPECT_FALSE(EncodeCode93(u"MAIL@CO.JP"_s).has_value());
}

}  // namespace
}  // namespace qlt
