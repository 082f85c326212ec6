// The keys NW-7 data takes.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;

// Start and stop characters are separate settings.
TEST(CodabarKeys, StartAndStopAreNoData) {
  ExpectBarKeys({
      {BarType::kCodabar, u'$', 0, 0}, {BarType::kCodabar, u'+', 0, 0},
      {BarType::kCodabar, u'A', 0, 1}, {BarType::kCodabar, u'D', 0, 1},
  });
}

}  // namespace
}  // namespace qlt
