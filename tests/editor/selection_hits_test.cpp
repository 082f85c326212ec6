// What lies near a place of the canvas and under a point: the lists an edit marks and grows,
// the order parts are drawn in, the part on top at a point, the handles of a part and their
// pointer shapes, and the single selection.

#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "editor/hit_testing.h"
#include "editor/redraw_lists.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using test::MakePart;

// A part from (x1, y1) to (x2, y2) of the kind.
PartsRec Placed(int16_t kind, int16_t order, double x1, double y1, double x2, double y2) {
  PartsRec part = MakePart(kind, QString(), order, x1, y1, x2 - x1, y2 - y1);
  return part;
}

std::vector<int> Flagged(const PartFlags& flags) {
  std::vector<int> flagged;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] == -1) flagged.push_back(static_cast<int>(i));
  }
  return flagged;
}

class SelectionHitsTest : public testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  Document doc;
};

TEST_F(SelectionHitsTest, MarkingEnlargesTheRectangleAndNeedsAStrictOverlap) {
  // The rectangle (1000, 1000)-(2000, 1500) with no line width is enlarged by 100 + 40 to
  // (860, 860)-(2140, 1640); given from right to left, by 100 - 40 to (940, 940)-(2060, 1560).
  test::PutParts(doc, {Placed(PartKind::kBox, 0, 2139, 1200, 2500, 1300),
                           Placed(PartKind::kBox, 1, 2140, 1200, 2500, 1300),
                           Placed(PartKind::kBox, 2, 2059, 1559, 2500, 1700),
                           Placed(PartKind::kBox, 3, 0, 0, 861, 861),
                           Placed(PartKind::kBox, 4, 0, 0, 860, 860)});
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    std::vector<int> flagged;
  } cases[] = {
      {"left to right", 1000, 1000, 2000, 1500, {0, 2, 3}},
      {"right to left", 2000, 1000, 1000, 1500, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartFlags flags{};
    MarkPartsInRect(doc, flags, c.x1, c.y1, c.x2, c.y2, 0);
    EXPECT_EQ(Flagged(flags), c.flagged);
  }
  // A flag already set, to any value, stays as it is.
  PartFlags flags{};
  flags[0] = 5;
  MarkPartsInRect(doc, flags, 1000, 1000, 2000, 1500, 0);
  EXPECT_EQ(flags[0], 5);
}

// Parts are held at 100 %: the canvas's 100-twip margin shrinks as the zoom grows, the line
// width does not.
TEST_F(SelectionHitsTest, MarkingWidensByTheLineWidthAndTheCanvasMarginAtTheZoom) {
  const struct {
    int line;
    int16_t zoom;
    double met, missed;  // the bottoms of two boxes above the line: one meets the band, one touches it
  } cases[] = {
      // e = 40, b = 30: the band reaches 1000 - (100 x 100 / zoom + 30 + 40) above the line.
      {__LINE__, 100, 831, 830},
      {__LINE__, 150, 865, 863},
      {__LINE__, 200, 881, 880},
      {__LINE__, 600, 914, 913},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ResetGlobals();
    doc.setZoomRate(c.zoom);
    PartsRec line = Placed(PartKind::kLine, 0, 1000, 1000, 2000, 1000);
    line.dLineWidth = 30;
    line.bWidthUnit = 1;  // twips
    test::PutParts(doc, {line, Placed(PartKind::kBox, 1, 1500, 700, 1600, c.met),
                             Placed(PartKind::kBox, 2, 1500, 700, 1600, c.missed)});
    PartFlags flags{};
    MarkPartsInRect(doc, flags, 1000, 1000, 2000, 1000, line.dLineWidth, 0);
    EXPECT_EQ(Flagged(flags), (std::vector<int>{0, 1}));
  }
}

TEST_F(SelectionHitsTest, TheRedrawListGrowsAlongChainsOfMeetingParts) {
  // Three boxes in a row, 50 twips apart, and a fourth far off.
  test::PutParts(doc, {Placed(PartKind::kBox, 0, 0, 0, 500, 500), Placed(PartKind::kBox, 1, 550, 0, 1050, 500),
                           Placed(PartKind::kBox, 2, 1100, 0, 1600, 500),
                           Placed(PartKind::kBox, 3, 5000, 5000, 5500, 5500)});
  PartFlags redraw{};
  PartFlags erase{};
  redraw[0] = -1;
  ExpandRedrawList(doc, redraw, erase);
  EXPECT_EQ(Flagged(redraw), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Flagged(erase), (std::vector<int>{1, 2}));  // the first only if it was there before
}

TEST_F(SelectionHitsTest, PartsAreDrawnByOrderThenListPositionAndInvertedOnesLast) {
  PartsRec inverted = Placed(PartKind::kBox, 0, 0, 0, 10, 10);
  inverted.iBackMode = 2;
  // Orders 3, 1, 0 (no 2), a second 0, and an inverted box: every part is drawn.
  test::PutParts(doc, {Placed(PartKind::kText, 3, 0, 0, 1, 1), Placed(PartKind::kBox, 1, 0, 0, 1, 1), inverted,
                           Placed(PartKind::kLine, 0, 0, 0, 1, 1), Placed(PartKind::kCircle, 0, 0, 0, 1, 1)});
  EXPECT_EQ(PartsInDrawingOrder(doc.partList()), (std::vector<int16_t>{3, 4, 1, 0}));
  EXPECT_EQ(InvertParts(doc.partList()), (std::vector<int16_t>{2}));
}

TEST_F(SelectionHitsTest, TheTopmostPartUnderThePointWithinItsToleranceIsHit) {
  PartsRec thin = Placed(PartKind::kLine, 0, 1000, 1000, 2000, 1000);
  PartsRec wide = Placed(PartKind::kLine, 0, 1000, 5000, 2000, 5000);
  wide.dLineWidth = 40;
  wide.bWidthUnit = 1;
  test::PutParts(doc, {thin, Placed(PartKind::kBox, 5, 3000, 3000, 4000, 4000),
                           Placed(PartKind::kBox, 3, 3500, 3500, 4500, 4500), Placed(PartKind::kBox, 5, 3000, 3000, 3900, 3900),
                           wide});
  struct Case {
    const char* name;
    int16_t zoom;
    float x, y;
    int16_t expected;
  } cases[] = {
      {"a thin line 29.9 twips below", 100, 1500, 1029.9f, 0},
      {"a thin line 30 twips below", 100, 1500, 1030, -1},
      {"the higher order wins over list position", 100, 3700, 3700, 1},
      {"equal orders: the lower index", 100, 3100, 3100, 1},
      {"the lower order where only it lies", 100, 4200, 4200, 2},
      // Half the line's width, and 30 twips of the canvas at the zoom.
      {"a 40-twip line at 100 %: 49.9 below", 100, 1500, 5049.9f, 4},
      {"a 40-twip line at 100 %: 50 below", 100, 1500, 5050, -1},
      {"a 40-twip line at 150 %: 39.9 below", 150, 1500, 5039.9f, 4},
      {"a 40-twip line at 150 %: 40 below", 150, 1500, 5040, -1},
      {"a 40-twip line at 200 %: 34.9 below", 200, 1500, 5034.9f, 4},
      {"a 40-twip line at 200 %: 35 below", 200, 1500, 5035, -1},
      {"a 40-twip line at 600 %: 24.9 below", 600, 1500, 5024.9f, 4},
      {"a 40-twip line at 600 %: 25 below", 600, 1500, 5025, -1},
      {"a thin line at 600 %: 4.9 below", 600, 1500, 1004.9f, 0},
      {"a thin line at 600 %: 5 below", 600, 1500, 1005, -1},
      {"nothing there", 100, 8000, 8000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.setZoomRate(c.zoom);
    EXPECT_EQ(HitTestParts(doc, c.x, c.y), c.expected);
  }
}

TEST_F(SelectionHitsTest, HandlesAreHitStrictlyInsideTheirSquaresWithTheirPointers) {
  PartsRec flat = Placed(PartKind::kLine, 0, 1000, 1000, 2000, 1000);
  PartsRec rising = Placed(PartKind::kLine, 0, 1000, 2000, 2000, 1000);
  PartsRec falling = Placed(PartKind::kLine, 0, 1000, 1000, 2000, 2000);
  test::PutParts(doc, {Placed(PartKind::kBox, 0, 1000, 1000, 2000, 2000), flat, rising, falling,
                           Placed(PartKind::kText, 0, 1000, 1000, 2000, 2000)});
  struct Case {
    const char* name;
    int16_t part;
    float x, y;
    int16_t hit, pointer, handle;
    int16_t zoom = 100;  // a handle is 100 twips of the canvas across
  } cases[] = {
      {"box corner 0", 0, 1000, 1000, -1, 8, 0},
      {"box top middle", 0, 1500, 1000, -1, 7, 1},
      {"box top right", 0, 2000, 1000, -1, 6, 2},
      {"box left middle", 0, 1000, 1500, -1, 9, 3},
      {"box right middle", 0, 2000, 1500, -1, 9, 4},
      {"box bottom left", 0, 1000, 2000, -1, 6, 5},
      {"box bottom middle", 0, 1500, 2000, -1, 7, 6},
      {"box end corner", 0, 2000, 2000, -1, 8, 7},
      {"49.9 twips right of a centre", 0, 1049.9f, 1000, -1, 8, 0},
      {"50 twips right of a centre", 0, 1050, 1000, 0, -9, -9},
      {"a horizontal line's start", 1, 1000, 1000, -1, 6, 0},
      {"a horizontal line's end", 1, 2000, 1000, -1, 6, 7},
      {"a line has no middle handle", 1, 1500, 1000, 0, -9, -9},
      {"a line rising to the right", 2, 2000, 1000, -1, 6, 7},
      {"a line falling to the right", 3, 2000, 2000, -1, 8, 7},
      {"a text has no handles", 4, 1000, 1000, 0, -9, -9},
      {"33.3 twips right of a centre at 150 %", 0, 1033.3f, 1000, -1, 8, 0, 150},
      {"33.4 twips right of a centre at 150 %", 0, 1033.4f, 1000, 0, -9, -9, 150},
      {"8.3 twips below a centre at 600 %", 0, 2000, 2008.3f, -1, 8, 7, 600},
      {"8.4 twips below a centre at 600 %", 0, 2000, 2008.4f, 0, -9, -9, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.setZoomRate(c.zoom);
    int16_t pointer = -9;
    int16_t handle = -9;
    EXPECT_EQ(HitHandle(doc, c.part, c.x, c.y, pointer, handle), c.hit);
    EXPECT_EQ(pointer, c.pointer);
    EXPECT_EQ(handle, c.handle);
  }
}

TEST_F(SelectionHitsTest, ASingleSelectionIsOneSelectedPart) {
  test::PutParts(doc, {Placed(PartKind::kBox, 0, 0, 0, 1, 1), Placed(PartKind::kBox, 1, 0, 0, 1, 1)});
  EXPECT_EQ(GetSingleSelect(doc), -1);
  doc.setSelected(1, true);
  EXPECT_EQ(GetSingleSelect(doc), 1);
  doc.setSelected(0, true);
  EXPECT_EQ(GetSingleSelect(doc), -1);
}

}  // namespace
