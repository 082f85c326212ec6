// The sizes and marks of a document window that follow from the label, the zoom and the scroll
// offsets: the canvas and its scrollable area, the scroll offsets brought to a new zoom, and
// the ticks and labels of the rulers.

#include <gtest/gtest.h>

#include "editor/canvas_extent.h"
#include "editor/ruler_marks.h"

namespace {

using namespace qlt;

TEST(CanvasExtentTest, TheCanvasLeavesRoomBesideTheZoomedLabel) {
  struct Case {
    const char* name;
    double screenW, screenH;
    int32_t labelW, labelH;
    int16_t zoom;
    CanvasExtent expected;
  } cases[] = {
      {"100 x 50 mm at 100 %", 15360, 11520, 5669, 2835, 100, {18469, 10515, 18569, 10615}},
      {"the same at 200 %", 15360, 11520, 5669, 2835, 200, {24138, 13350, 24238, 13450}},
      // 25 % of 5669 is 1417.25 and of 2835 708.75: halves and more round to the nearest.
      {"the same at 25 %", 15360, 11520, 5669, 2835, 25, {14217, 8389, 14317, 8489}},
      // 12000 / 1.2 = 10000; 9000 / 1.5 = 6000; 150 % of 1001 is 1501.5, to even 1502.
      {"an 800 x 600 screen", 12000, 9000, 1001, 1001, 150, {11502, 7502, 11602, 7602}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasExtent extent = CanvasExtentFor(c.screenW, c.screenH, c.labelW, c.labelH, c.zoom);
    EXPECT_EQ(extent.width, c.expected.width);
    EXPECT_EQ(extent.height, c.expected.height);
    EXPECT_EQ(extent.scrollWidth, c.expected.scrollWidth);
    EXPECT_EQ(extent.scrollHeight, c.expected.scrollHeight);
  }
}

TEST(CanvasExtentTest, ScrollOffsetsFollowTheZoomHalvesAwayFromZero) {
  struct Case {
    const char* name;
    int32_t offset;
    int16_t from, to;
    int32_t expected;
  } cases[] = {
      {"100 to 200 %", 1000, 100, 200, 2000},
      {"150 to 25 %", 1003, 150, 25, 167},
      {"64 to 32 %, a half", 5, 64, 32, 3},
      {"unchanged zoom", 777, 75, 75, 777},
      {"from the top", 0, 100, 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RescaledScrollOffset(c.offset, c.from, c.to), c.expected);
  }
}

// One mark as the rulers show it: where, how far the tick runs, its label and where that sits.
struct Mark {
  double at;
  int16_t tickTo;
  const char* label;
  double labelShift;
};

void ExpectMarks(const std::vector<RulerMark>& marks, std::initializer_list<Mark> expected) {
  ASSERT_GE(marks.size(), expected.size());
  std::size_t i = 0;
  for (const Mark& m : expected) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(marks[i].at, m.at, 0.005);
    EXPECT_EQ(marks[i].tickTo, m.tickTo);
    EXPECT_EQ(marks[i].label, QString::fromUtf8(m.label));
    if (!marks[i].label.isEmpty()) {
      EXPECT_EQ(marks[i].labelShift, m.labelShift);
    }
    ++i;
  }
}

TEST(RulerMarksTest, MillimetresByZoom) {
  EXPECT_DOUBLE_EQ(RulerDivision(0), 56.69);
  EXPECT_DOUBLE_EQ(RulerDivision(1), 144.0);
  // 100 %: a label and a long tick at every 10 mm, a middle tick at 5, short ones between.
  const std::vector<RulerMark> full = RulerMarks(0, 100, 0, 2000);
  ExpectMarks(full, {{0, 100, "0", 50}, {56.69, 225, "", 0}, {113.38, 225, "", 0}, {170.07, 225, "", 0},
                     {226.76, 225, "", 0}, {283.45, 175, "", 0}});
  EXPECT_NEAR(full[10].at, 566.9, 0.005);
  EXPECT_EQ(full[10].tickTo, 100);
  EXPECT_EQ(full[10].label, QStringLiteral("10"));
  EXPECT_EQ(full.size(), 36u);  // divisions 0 to 35 (2000 / 56.69 = 35.28)

  // Scrolled by 1000 twips: the first division is 18 (17.64 rounded), 20.42 twips in.
  const std::vector<RulerMark> scrolled = RulerMarks(0, 100, 1000, 2000);
  ExpectMarks(scrolled, {{20.42, 225, "", 0}});

  // 300 %: a label at every 5 mm.
  const std::vector<RulerMark> large = RulerMarks(0, 300, 0, 900);
  ExpectMarks(large, {{0, 100, "0", 50}, {170.07, 225, "", 0}, {340.14, 225, "", 0}, {510.21, 225, "", 0},
                      {680.28, 225, "", 0}, {850.35, 175, "5", 50}});

  // 50 %: only every 10 mm a tick, and a label with a long tick at every 50 mm.
  const std::vector<RulerMark> small = RulerMarks(0, 50, 0, 3000);
  ExpectMarks(small, {{0, 100, "0", 50}, {283.45, 200, "", 0}, {566.9, 200, "", 0}, {850.35, 200, "", 0},
                      {1133.8, 200, "", 0}, {1417.25, 100, "50", 50}});
}

TEST(RulerMarksTest, InchesByZoom) {
  // 100 %: tenths every 144 twips, "0.5" 90 twips before its tick, "1" 50 after.
  const std::vector<RulerMark> full = RulerMarks(1, 100, 0, 1500);
  ASSERT_EQ(full.size(), 11u);
  ExpectMarks(full, {{0, 100, "0", 50}, {144, 225, "", 0}});
  EXPECT_EQ(full[5].at, 720);
  EXPECT_EQ(full[5].tickTo, 175);
  EXPECT_EQ(full[5].label, QStringLiteral("0.5"));
  EXPECT_EQ(full[5].labelShift, -90);
  EXPECT_EQ(full[10].at, 1440);
  EXPECT_EQ(full[10].tickTo, 100);
  EXPECT_EQ(full[10].label, QStringLiteral("1"));
  EXPECT_EQ(full[10].labelShift, 50);

  // 50 %: a label at every inch, ticks to 200 at whole inches and to 100 at every fifth.
  const std::vector<RulerMark> small = RulerMarks(1, 50, 0, 3700);
  ExpectMarks(small, {{0, 100, "0", 50}, {720, 200, "1", 50}, {1440, 200, "2", 50}, {2160, 200, "3", 50},
                      {2880, 200, "4", 50}, {3600, 100, "5", 50}});
}

}  // namespace
