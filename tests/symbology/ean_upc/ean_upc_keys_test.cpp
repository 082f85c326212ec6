// The keys JAN, EAN and UPC data takes.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;

TEST(EanUpcKeys, DigitsOnly) {
  ExpectBarKeys({{BarType::kJan13, u'5', 0, 0}, {BarType::kJan13, u'A', 0, 1}});
}

}  // namespace
}  // namespace qlt
