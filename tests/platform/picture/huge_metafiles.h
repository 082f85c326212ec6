#pragma once
// Metafiles whose placeable box claims 6347 x 7928 pixels at 96 dpi, as a few bytes may: one
// that draws nothing at all, and one with a few rectangles in it (the first, black, covers the
// top-left quarter of the box).

#include "tests/platform/picture/wmf_builder.h"

namespace qlt::test {

inline constexpr int kHugeBoxWidth = 6347;
inline constexpr int kHugeBoxHeight = 7928;
inline WmfBuilder HugeEmptyMetafile() { return WmfBuilder(kHugeBoxWidth, kHugeBoxHeight, 96); }
inline WmfBuilder HugeBoxRectangles() {
  WmfBuilder wmf(kHugeBoxWidth, kHugeBoxHeight, 96);
  wmf.windowOrg(0, 0).windowExt(kHugeBoxWidth, kHugeBoxHeight);
  wmf.pen(5, 0, 0).select(0).brush(0, 0x000000).select(1);
  wmf.rectangle(0, 0, kHugeBoxWidth / 2, kHugeBoxHeight / 2);
  wmf.rectangle(kHugeBoxWidth - 100, kHugeBoxHeight - 100, kHugeBoxWidth, kHugeBoxHeight);
  wmf.rectangle(3000, 6000, 3100, 6100);
  return wmf;
}

}  // namespace qlt::test
