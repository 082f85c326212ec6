/*
 * Counts a run's pages as its labels shared among a page's cells, rounded up.
 */
#include "print/label_run_pages.h"

#include <limits>

#include "core/page_info.h"

namespace qlt {

LabelRunPages PagesOfLabels(const PageInfo& page, int32_t labels) {
  const int32_t cells = int32_t{page.iLaNum_P} * page.iLaNum_L;
  if (cells > std::numeric_limits<int16_t>::max() || cells < std::numeric_limits<int16_t>::min()) {
    return {0, LabelRunPages::Fault::kOverflow};
  }
  if (cells == 0) return {0, LabelRunPages::Fault::kDivisionByZero};
  // 25 labels on 12 cells give 2 full pages plus 1 for the 1 left over: 3.
  return {labels / cells + (labels % cells > 0 ? 1 : 0), LabelRunPages::Fault::kNone};
}

}  // namespace qlt
