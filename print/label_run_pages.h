#pragma once
// The pages of a run counted in labels, as the print window's run and the automation library's
// Start count them: the labels shared among the page's cells (rows times columns, a 16-bit
// product), a last page for the labels left over.

#include <cstdint>

namespace qlt {

struct PageInfo;

struct LabelRunPages {
  // Why the labels cannot be shared among pages: a page of more cells than 16 bits count (either
  // sign), or of no cell at all.
  enum class Fault { kNone, kOverflow, kDivisionByZero };
  int32_t pages = 0;  // 0 or fewer: a run of no page, which prints nothing
  Fault fault = Fault::kNone;
};

LabelRunPages PagesOfLabels(const PageInfo& page, int32_t labels);

}  // namespace qlt
