#include <gtest/gtest.h>

#include "symbology/code128/code128_escape_sets.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class Code128EscapeSets : public ::testing::Test {
 protected:
  void SetUp() override { InitCtrlCodeTable(); }
};

TEST_F(Code128EscapeSets, GetCodeSetFindsTheLastSetChangeBeforeAPosition) {
  const QString text = u"12@<B>ab@<C>"_s;
  EXPECT_EQ(GetCodeSet(text, 12), 2);
  EXPECT_EQ(GetCodeSet(text, 11), 1);
  EXPECT_EQ(GetCodeSet(text, 10), 1);
  EXPECT_EQ(GetCodeSet(text, 6), 1);
  EXPECT_EQ(GetCodeSet(text, 5), -1);
  EXPECT_EQ(GetCodeSet(text, 0), -1);
  EXPECT_EQ(GetCodeSet(text, 100), 2);
  EXPECT_EQ(GetCodeSet(u"@<A>x"_s, 5), 0);
  EXPECT_EQ(GetCodeSet(u"abc@<FNC1>"_s, 10), -1);
  EXPECT_EQ(GetCodeSet(u"@@<C>"_s, 5), -1);  // a literal "@" followed by text
  EXPECT_EQ(GetCodeSet(u"@@@<C>"_s, 6), 2);
}

TEST_F(Code128EscapeSets, CheckEscapeItemMeasuresAndTracksTheSet) {
  int16_t set = 1;
  EXPECT_EQ(CheckEscapeItem(u"x@<C>12"_s, 1, set), 4);
  EXPECT_EQ(set, 2);
  EXPECT_EQ(CheckEscapeItem(u"@@"_s, 0, set), -1);  // no literal "@" in set C
  EXPECT_EQ(CheckEscapeItem(u"@<FNC1>"_s, 0, set), 7);
  EXPECT_EQ(CheckEscapeItem(u"@<CR>"_s, 0, set), -1);
  set = 0;
  EXPECT_EQ(CheckEscapeItem(u"@<CR>"_s, 0, set), 5);
  EXPECT_EQ(CheckEscapeItem(u"@@"_s, 0, set), 2);
  EXPECT_EQ(CheckEscapeItem(u"@<XYZ>"_s, 0, set), -1);
  EXPECT_EQ(CheckEscapeItem(u"@<CR"_s, 0, set), -1);
  EXPECT_EQ(set, 0);
}

}  // namespace
}  // namespace qlt
