// The pages a run of labels takes, which the print window's run and the automation library's
// Start both count with it: labels shared among the page's cells, a last page for the rest, and
// the two pages whose cells cannot share them.

#include <gtest/gtest.h>

#include "core/page_info.h"
#include "print/label_run_pages.h"

namespace qlt {
namespace {

TEST(LabelRunPagesTest, LabelsAreSharedAmongThePagesCellsOrCannotBe) {
  using Fault = LabelRunPages::Fault;
  struct Row {
    int number;
    int16_t rows;
    int16_t columns;
    int32_t labels;
    int32_t pages;
    Fault fault;
  };
  const Row table[] = {
      {1, 3, 4, 10, 1, Fault::kNone},   {2, 3, 4, 12, 1, Fault::kNone},
      {3, 3, 4, 13, 2, Fault::kNone},   {4, 3, 4, 25, 3, Fault::kNone},
      {5, 1, 1, 99999, 99999, Fault::kNone},
      {6, 1, 32767, 32768, 2, Fault::kNone},  // the largest page 16 bits count
      {7, 0, 2, 5, 0, Fault::kDivisionByZero},
      {8, 3, 0, 5, 0, Fault::kDivisionByZero},
      {9, 200, 200, 5, 0, Fault::kOverflow},  // 40000 cells
      {10, -200, 200, 5, 0, Fault::kOverflow},
      {11, -1, 3, 5, 0, Fault::kNone},  // cells below none: a run of no page
      {12, -1, 3, 2, 1, Fault::kNone},  // 2 / -3 is 0, with 2 left over
  };
  for (const Row& row : table) {
    PageInfo page;
    page.iLaNum_P = row.rows;
    page.iLaNum_L = row.columns;
    const LabelRunPages counted = PagesOfLabels(page, row.labels);
    EXPECT_EQ(counted.fault, row.fault) << "row " << row.number;
    if (row.fault == Fault::kNone) {
      EXPECT_EQ(counted.pages, row.pages) << "row " << row.number;
    }
  }
}

}  // namespace
}  // namespace qlt
