/*
 * Checks that ReplaceFnc1 swaps each "@<FNC1>" escape for the given text, and that HasRssEscape
 * returns 0 only when FNC1 is the sole escape.
 */
#include <gtest/gtest.h>

#include "symbology/databar/databar_fnc1.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(Fnc1ForDataBar, ReplacedAndOtherEscapesFound) {
  EXPECT_EQ(ReplaceFnc1(u"01123@<FNC1>10AB@<FNC1>"_s, u"#"), u"01123#10AB#"_s);
  EXPECT_EQ(ReplaceFnc1(u"@@<FNC1>"_s, u"#"), u"@@<FNC1>"_s);  // a literal "@" and text
  EXPECT_EQ(HasRssEscape(u"0112345@<FNC1>10A"_s), 0);
  EXPECT_EQ(HasRssEscape(u"01@<CR>"_s), -1);
  EXPECT_EQ(HasRssEscape(u"01@2"_s), -1);
  // The literal "@" written "@@" still counts as another escape, so -1.
  EXPECT_EQ(HasRssEscape(u"01@@<FNC1>"_s), -1);
}

}  // namespace
}  // namespace qlt
