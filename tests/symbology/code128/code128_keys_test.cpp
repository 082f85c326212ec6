// The keys Code 128 and EAN-128 data take in each code set, and where control codes may be put.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;
using test::ExpectControlCodes;

TEST(Code128Keys, EachCodeSetTakesItsCharacters) {
  ExpectBarKeys({
      // set A: codes 32 to 95, as the symbology's table gives them
      {BarType::kCode128, u'a', 0, 1}, {BarType::kCode128, u'`', 0, 1},
      {BarType::kCode128, u'|', 0, 1}, {BarType::kCode128, u'~', 0, 1},
      {BarType::kCode128, u'{', 0, 1}, {BarType::kCode128, u'}', 0, 1},
      {BarType::kCode128, u'\'', 0, 0}, {BarType::kCode128, u'"', 0, 0},
      {BarType::kCode128, u'\\', 0, 0}, {BarType::kCode128, u' ', 0, 0},
      {BarType::kCode128, u'_', 0, 0}, {BarType::kCode128, u'@', 0, 0},
      // set B and AUTO: codes 32 to 127
      {BarType::kCode128, u'a', 1, 0}, {BarType::kCode128, u'\'', 1, 0},
      {BarType::kCode128, u'`', 1, 0}, {BarType::kCode128, u'|', 1, 0},
      {BarType::kCode128, u'~', 1, 0}, {BarType::kCode128, u'{', 1, 0},
      {BarType::kEan128, u'a', 3, 0}, {BarType::kEan128, u'`', 3, 0},
      {BarType::kCode128, u'ｱ', 1, 1},
      // set C lets its escapes be typed (@<A>, @<B>, @<C>, @<FNC1>, @<MOD10>)
      {BarType::kCode128, u'7', 2, 0}, {BarType::kCode128, u'@', 2, 0},
      {BarType::kCode128, u'A', 2, 0}, {BarType::kCode128, u'B', 2, 0},
      {BarType::kCode128, u'C', 2, 0}, {BarType::kCode128, u'<', 2, 0},
      {BarType::kCode128, u'>', 2, 0}, {BarType::kCode128, u'M', 2, 0},
      {BarType::kCode128, u'O', 2, 0}, {BarType::kCode128, u'D', 2, 0},
      {BarType::kCode128, u'F', 2, 0}, {BarType::kCode128, u'N', 2, 0},
      {BarType::kCode128, u'E', 2, 1}, {BarType::kCode128, u'-', 2, 1},
      // an unknown code set takes nothing
      {BarType::kCode128, u'1', 4, 1},
  });
}

// In set A always, in AUTO only in the grid's cells and the dialog.
TEST(Code128Keys, ControlCodesFollowTheCodeSetAndWhereTheyAreTyped) {
  ExpectControlCodes({
      {1, BarType::kCode128, CodeSet::kA, false, true},     {2, BarType::kCode128, CodeSet::kA, true, true},
      {3, BarType::kCode128, CodeSet::kAuto, false, false}, {4, BarType::kCode128, CodeSet::kAuto, true, true},
      {5, BarType::kCode128, CodeSet::kB, true, false},     {6, BarType::kEan128, CodeSet::kC, true, false},
      {7, BarType::kEan128, CodeSet::kA, false, true},
  });
}

}  // namespace
}  // namespace qlt
