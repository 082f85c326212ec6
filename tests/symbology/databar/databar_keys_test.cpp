// The keys GS1 DataBar data takes, with and without a composite part.

#include <gtest/gtest.h>

#include "tests/symbology/typing_cases.h"

namespace qlt {
namespace {

using test::ExpectBarKeys;

// variant: the composite choice.
TEST(DataBarKeys, GtinDigitsAndTheCompositesMarks) {
  ExpectBarKeys({
      {BarType::kDataBarOmni, u'1', 0, 0}, {BarType::kDataBarOmni, u'A', 0, 1},
      {BarType::kDataBarOmni, u'|', 0, 1}, {BarType::kDataBarLimited, u'|', 1, 0},
      {BarType::kDataBarStacked, u'"', 1, 0}, {BarType::kDataBarStacked, u'#', 1, 1},
      {BarType::kDataBarExpanded, u'|', 0, 1}, {BarType::kDataBarExpanded, u'a', 0, 0},
      {BarType::kDataBarExpanded, u'@', 0, 0}, {BarType::kDataBarExpanded, u'|', 1, 0},
  });
}

}  // namespace
}  // namespace qlt
