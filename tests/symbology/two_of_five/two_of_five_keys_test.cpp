// The keys 2 of 5 data takes.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;

TEST(TwoOfFiveKeys, DigitsOnly) {
  ExpectBarKeys({{BarType::kIndustrial2of5, u'.', 0, 1}});
}

}  // namespace
}  // namespace qlt
