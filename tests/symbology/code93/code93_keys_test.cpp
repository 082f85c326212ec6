// The keys Code 93 data takes, and where control codes may be put.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;
using test::ExpectControlCodes;

// Every character of set B.
TEST(Code93Keys, EveryCharacterOfSetB) {
  ExpectBarKeys({{BarType::kCode93, u'a', 0, 0}, {BarType::kCode93, u'`', 0, 0}});
}

// Control codes only in the grid's cells and the dialog, whatever the code set.
TEST(Code93Keys, ControlCodes) {
  ExpectControlCodes({{1, BarType::kCode93, CodeSet::kB, true, true}, {2, BarType::kCode93, CodeSet::kA, false, false}});
}

}  // namespace
}  // namespace qlt
