/*
 * Checks WalkLabelCells, which walks the cells of a label grid row by row, numbering labels from
 * one past the given start, and for each cell calls beginCell and then a drawing call for each
 * printed part. RecordingCells logs these calls so the tests can compare the drawing order, each
 * cell's origin, and how the walk ends: all cells done, a label limit reached, or a painter that
 * returns false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "render/cell_walker.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

// One drawing call: the cell's label number, pass 1 for drawPart or 2 for drawInvertedPart, and
// the part's index in the list.
struct Drawn {
  int32_t label;
  int pass;
  int16_t part;
  bool operator==(const Drawn&) const = default;
};

class RecordingCells : public CellPainter {
 public:
  void beginCell(const LabelCell& cell) override { cells.push_back(cell); }
  // Returning false for the part at stopAt is what ends the walk with WalkEnd::kStopped; the
  // default of -1 matches no list index.
  bool drawPart(int16_t n, const LabelCell& cell) override {
    drawn.push_back({cell.label, 1, n});
    return n != stopAt;
  }
  bool drawInvertedPart(int16_t n, const LabelCell& cell) override {
    drawn.push_back({cell.label, 2, n});
    return true;
  }

  std::vector<LabelCell> cells;
  std::vector<Drawn> drawn;
  int16_t stopAt = -1;
};

class CellWalkerTest : public ::testing::Test {
 protected:
  // Globals are reset before and after each test so that one test's settings never carry into
  // another's walk.
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  Document doc_;
};

// Every printed part is drawn, by order number and then by its place in the list, whatever
// gaps or repeats the order numbers have; invert-mode boxes and ellipses follow in list order.
TEST_F(CellWalkerTest, EveryPrintedPartInDrawingOrderThenTheInvertedShapes) {
  // List indexes: 0 has order 3, 1 order 0, 2 is the unprinted box of order 1, 3 the inverted
  // circle of order 1, 4 the line of order 0, and 5 the inverted box of order 7.
  AppendPart(doc_, MakePart(PartKind::kText, u"order 3"_s, 3));
  AppendPart(doc_, MakePart(PartKind::kText, u"order 0"_s, 0));
  PartsRec noPrint = MakePart(PartKind::kBox, u"not printed"_s, 1);
  noPrint.iNoPrint = 1;
  noPrint.iBackMode = 2;
  AppendPart(doc_, noPrint);
  PartsRec inverted = MakePart(PartKind::kCircle, u"inverted"_s, 1);
  inverted.iBackMode = 2;
  AppendPart(doc_, inverted);
  AppendPart(doc_, MakePart(PartKind::kLine, u"order 0 again"_s, 0));
  PartsRec invertedBox = MakePart(PartKind::kBox, u"inverted box"_s, 7);
  invertedBox.iBackMode = 2;
  AppendPart(doc_, invertedBox);

  RecordingCells cells;
  // A one-cell grid with start 4 gives label 5; with 0 as the last value every cell is walked.
  const WalkResult result =
      WalkLabelCells(TakeLabelSnapshot(doc_, SnapshotUse::kPreview), {{1, 1, 0, 0, 100, 100, 0, 0}, 4, 0}, cells);
  // Pass 1 runs by order: indexes 1 and 4 (order 0), then 3 (order 1, index 2 being unprinted),
  // then 0 (order 3), then 5 (order 7); pass 2 draws the inverted shapes 3 and 5.
  const std::vector<Drawn> expected = {{5, 1, 1}, {5, 1, 4}, {5, 1, 3}, {5, 1, 0}, {5, 1, 5},
                                       {5, 2, 3}, {5, 2, 5}};
  EXPECT_EQ(cells.drawn, expected);
  EXPECT_EQ(result.end, WalkEnd::kAllCells);
  EXPECT_EQ(result.label, 5);
}

TEST_F(CellWalkerTest, CellsRowByRowWithTheirOriginsAndStops) {
  AppendPart(doc_, MakePart(PartKind::kText, u"T"_s));
  // Two rows and three columns from origin 567 x 283, with cells of 2835 x 1417 twips and gaps of
  // 283 and 142, so cells step 3118 across and 1559 down.
  const CellGrid grid{2, 3, 567, 283, 2835, 1417, 283, 142};
  RecordingCells all;
  WalkResult result = WalkLabelCells(TakeLabelSnapshot(doc_, SnapshotUse::kPreview), {grid, 12, 0}, all);
  ASSERT_EQ(all.cells.size(), 6u);
  EXPECT_EQ(result.end, WalkEnd::kAllCells);
  EXPECT_EQ(result.label, 18);
  for (std::size_t i = 0; i < 6; ++i) {
    const LabelCell& cell = all.cells[i];
    EXPECT_EQ(cell.label, 13 + static_cast<int32_t>(i));
    EXPECT_EQ(cell.row, static_cast<int32_t>(i / 3));
    EXPECT_EQ(cell.column, static_cast<int32_t>(i % 3));
    EXPECT_EQ(cell.x, 567 + 3118 * cell.column);
    EXPECT_EQ(cell.y, 283 + 1559 * cell.row);
  }

  RecordingCells counted;
  // With start 6 and limit 7, the first cell is label 7, which reaches the limit, so the walk ends
  // after one cell with kLabelCount.
  result = WalkLabelCells(TakeLabelSnapshot(doc_, SnapshotUse::kPreview), {grid, 6, 7}, counted);
  EXPECT_EQ(counted.cells.size(), 1u);
  EXPECT_EQ(result.end, WalkEnd::kLabelCount);
  EXPECT_EQ(result.label, 7);

  RecordingCells stopped;
  // The painter refuses part 0 in the first cell, so the walk stops there.
  stopped.stopAt = 0;
  result = WalkLabelCells(TakeLabelSnapshot(doc_, SnapshotUse::kPreview), {grid, 0, 0}, stopped);
  EXPECT_EQ(stopped.cells.size(), 1u);
  EXPECT_EQ(result.end, WalkEnd::kStopped);

  // The label number never passes the largest 32-bit number.
  RecordingCells last;
  // Start 2147483646 makes the first cell label 2147483647, and the walk then stops with kStopped
  // instead of numbering past it.
  result = WalkLabelCells(TakeLabelSnapshot(doc_, SnapshotUse::kPreview), {grid, 2147483646, 0}, last);
  EXPECT_EQ(last.cells.size(), 1u);
  EXPECT_EQ(result.end, WalkEnd::kStopped);
  EXPECT_EQ(result.label, 2147483647);
}

}  // namespace
}  // namespace qlt
