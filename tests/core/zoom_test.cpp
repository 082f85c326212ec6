#include <gtest/gtest.h>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/zoom.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

void ExpectGeometryConsistent(const PartsRec& part) {
  EXPECT_EQ(part.dPosi_X2, part.dPosi_X + part.dSize_W);
  EXPECT_EQ(part.dPosi_Y2, part.dPosi_Y + part.dSize_H);
  EXPECT_EQ(part.dPrevPosi_X, part.dPosi_X);
  EXPECT_EQ(part.dPrevPosi_Y, part.dPosi_Y);
  EXPECT_EQ(part.dPrevPosi_X2, part.dPosi_X2);
  EXPECT_EQ(part.dPrevPosi_Y2, part.dPosi_Y2);
}

class ZoomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

TEST_F(ZoomTest, ToAndFromFullSize) {
  struct Case {
    int16_t zoom;
    double x, y, w, h;              // at 100 %
    double zx, zy, zw, zh;          // at the zoom
  };
  const Case cases[] = {
      {200, 1000, 400, 500, 300, 2000, 800, 1000, 600},
      {50, 1000, 400, 500, 300, 500, 200, 250, 150},
      {25, 1440, 720, 100, 60, 360, 180, 25, 15},
      {600, 10, 20, 30, 40, 60, 120, 180, 240},
      {200, 1000, 1000, -400, 300, 2000, 2000, -800, 600},  // a line drawn up and to the left
  };
  for (const Case& c : cases) {
    ResetGlobals();
    test::AppendPart(test::MakePart(PartKind::kLine, QStringLiteral("p"), 0, c.zx, c.zy, c.zw, c.zh));
    Parts(0, 0).dPrevPosi_X = -1;  // stale copies are refreshed

    ZoomParts(0, kZoomToFull, c.zoom, 0);
    const PartsRec& part = Parts(0, 0);
    EXPECT_DOUBLE_EQ(part.dPosi_X, c.x) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dPosi_Y, c.y) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_W, c.w) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_H, c.h) << c.zoom;
    ExpectGeometryConsistent(part);

    ZoomParts(0, kZoomFromFull, c.zoom, 0);
    EXPECT_DOUBLE_EQ(part.dPosi_X, c.zx) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dPosi_Y, c.zy) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_W, c.zw) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_H, c.zh) << c.zoom;
    ExpectGeometryConsistent(part);
  }
}

TEST_F(ZoomTest, HalfSizeOfTheExample) {
  test::AppendPart(test::MakePart(PartKind::kBox, QStringLiteral("p"), 0, 1000, 0, 500, 0));
  ZoomParts(0, kZoomToFull, 200, 0);
  EXPECT_EQ(Parts(0, 0).dPosi_X, 500);
  EXPECT_EQ(Parts(0, 0).dSize_W, 250);
  EXPECT_EQ(Parts(0, 0).dPosi_X2, 750);
  ZoomParts(0, kZoomFromFull, 200, 0);
  EXPECT_EQ(Parts(0, 0).dPosi_X, 1000);
  EXPECT_EQ(Parts(0, 0).dSize_W, 500);
  EXPECT_EQ(Parts(0, 0).dPosi_X2, 1500);
}

TEST_F(ZoomTest, AllPartsOfOneSlotOnly) {
  DocNo = 3;
  test::AppendPart(test::MakePart(PartKind::kText, QStringLiteral("a"), 0, 100, 100, 100, 100));
  test::AppendPart(test::MakePart(PartKind::kText, QStringLiteral("b"), 1, 300, 300, 100, 100));
  DocNo = 4;
  test::AppendPart(test::MakePart(PartKind::kText, QStringLiteral("c"), 0, 100, 100, 100, 100));

  ZoomAllParts(3, kZoomFromFull, 300);
  EXPECT_EQ(Parts(3, 0).dPosi_X2, 600);
  EXPECT_EQ(Parts(3, 1).dPosi_Y, 900);
  EXPECT_EQ(Parts(3, 2), BlankPartsRec);
  EXPECT_EQ(Parts(4, 0).dPosi_X, 100);
}

}  // namespace
}  // namespace qlt
