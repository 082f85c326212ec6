// A part's width and height swapped: the right and bottom edges and their copies follow, the
// left and top edges and their copies stay.

#include <gtest/gtest.h>

#include "core/parts_rec.h"
#include "symbology/part_size_swap.h"

namespace qlt {
namespace {

TEST(SwapPartSize, SwapsTheSizeAndMovesTheFarEdges) {
  PartsRec part;
  part.iKind = PartKind::kBarcode;
  part.dPosi_X = 100;
  part.dPosi_Y = 200;
  part.dSize_W = 300;
  part.dSize_H = 50;
  SetGeometryFromSize(part);
  part.dPrevPosi_X = 7;  // a stale copy of the left edge stays stale
  SwapPartSize(part);
  EXPECT_DOUBLE_EQ(part.dSize_W, 50);
  EXPECT_DOUBLE_EQ(part.dSize_H, 300);
  EXPECT_DOUBLE_EQ(part.dPosi_X2, 150);
  EXPECT_DOUBLE_EQ(part.dPosi_Y2, 500);
  EXPECT_DOUBLE_EQ(part.dPrevPosi_X2, 150);
  EXPECT_DOUBLE_EQ(part.dPrevPosi_Y2, 500);
  EXPECT_DOUBLE_EQ(part.dPosi_X, 100);
  EXPECT_DOUBLE_EQ(part.dPrevPosi_X, 7);
  EXPECT_DOUBLE_EQ(part.dPrevPosi_Y, 200);
}

}  // namespace
}  // namespace qlt
