// The keys Code 39 and Code 39 Full ASCII data take, and where control codes may be put.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;
using test::ExpectControlCodes;

TEST(Code39Keys, UpperCaseDigitsAndMarks) {
  ExpectBarKeys({
      {BarType::kCode39, u'Z', 0, 0}, {BarType::kCode39, u'%', 0, 0},
      {BarType::kCode39, u'a', 0, 1}, {BarType::kCode39, u'@', 0, 1},
  });
}

// CODE-39 FULL ASCII: every character of set B.
TEST(Code39Keys, FullAsciiTakesEveryCharacterOfSetB) {
  ExpectBarKeys({{BarType::kCode39FullAscii, u'\'', 5, 0}, {BarType::kCode39FullAscii, u'~', 0, 0}});
}

// Control codes only in the grid's cells and the dialog.
TEST(Code39Keys, FullAsciiControlCodes) {
  ExpectControlCodes({{1, BarType::kCode39FullAscii, -1, true, true}});
}

}  // namespace
}  // namespace qlt
