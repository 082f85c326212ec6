#include <gtest/gtest.h>

#include "content/text_frame.h"
#include "core/document.h"
#include "core/globals.h"
#include "symbology/check_characters.h"
#include "tests/content/text_part_lines.h"
#include "tests/content/recording_text_engine.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// 12-point characters on a 300-dpi printer: 50 pixels high, 25 wide; the recording engine
// measures n characters as 25 n pixels (plus gaps) and every line as 52 pixels high.
class TextFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    doc_.grow(2);
    test::EditPart(doc_, 0, [](PartsRec& p) {
      p.iKind = PartKind::kText;
      p.sFontName = u"Arial"_s;
      p.dFontSize_X = 12;
      p.dFontSize_Y = 12;
    });
  }
  void TearDown() override { ResetGlobals(); }

  const PartsRec& part() const { return doc_.part(0); }
  void SetFrame(double x, double y, double w, double h) {
    test::EditPart(doc_, 0, [&](PartsRec& p) {
      p.dPosi_X = x;
      p.dPosi_Y = y;
      p.dSize_W = w;
      p.dSize_H = h;
      SetGeometryFromSize(p);
    });
  }
  void View() { DrawTextPartsView(doc_, 0, printer_, screen_); }

  Document doc_;
  const DeviceContext printer_ = PrinterContext(nullptr, 300, 300);
  const DeviceContext screen_{nullptr, 15.0f, 15.0f};
  test::RecordingTextEngine engine_;
};

// Two lines, the widest 4 characters: 100 pixels = 480 twips, 504 with the 5 % slant allowance
// of the regular style; the block 2 x 52 pixels = 499.2 twips.
constexpr double kTextW = 504;
constexpr double kTextH = 499.2;

TEST_F(TextFrameTest, NewPartTakesTheSizeOfItsText) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"ABCD"_s, u"AB"_s}); });
  for (const int16_t rotation : {0, 90, 180, 270}) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iRotation = rotation; });
    SetFrame(1000, 1000, 0, 0);
    View();
    const bool turned = rotation == 90 || rotation == 270;
    EXPECT_NEAR(part().dSize_W, turned ? kTextH : kTextW, 1e-3) << rotation;
    EXPECT_NEAR(part().dSize_H, turned ? kTextW : kTextH, 1e-3) << rotation;
    EXPECT_NEAR(part().dPosi_X, 1000, 1e-3) << rotation;
    EXPECT_NEAR(part().dPosi_Y, 1000, 1e-3) << rotation;
  }
}

// A left-aligned frame of 2000 x 3000 twips at (1000, 1000) hugs its text; the corner where the
// text starts stays.
TEST_F(TextFrameTest, FrameFitsTheTextAndKeepsTheStartingCorner) {
  struct Case {
    int16_t rotation;
    double x, y, w, h;
  };
  const Case cases[] = {
      {0, 1000, 1000, kTextW, kTextH},
      {90, 3000 - kTextH, 1000, kTextH, kTextW},  // right and top edges stay
      {180, 3000 - kTextW, 4000 - kTextH, kTextW, kTextH},
      {270, 1000, 4000 - kTextW, kTextH, kTextW},
      {45, 1000, 1000, 2000, 3000},  // any other rotation leaves the frame
  };
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"ABCD"_s, u"AB"_s}); });
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iRotation = c.rotation; });
    SetFrame(1000, 1000, 2000, 3000);
    View();
    const PartsRec& p = part();
    EXPECT_NEAR(p.dPosi_X, c.x, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dPosi_Y, c.y, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dSize_W, c.w, 1e-3) << c.rotation;
    EXPECT_NEAR(p.dSize_H, c.h, 1e-3) << c.rotation;
    EXPECT_DOUBLE_EQ(p.dPosi_X2, p.dPosi_X + p.dSize_W);
    EXPECT_DOUBLE_EQ(p.dPosi_Y2, p.dPosi_Y + p.dSize_H);
    EXPECT_EQ(p.dPrevPosi_X, p.dPosi_X);
    EXPECT_EQ(p.dPrevPosi_Y2, p.dPosi_Y2);
  }
}

TEST_F(TextFrameTest, OnlyLeftAlignedFramesShrinkAlongTheText) {
  struct Case {
    int16_t align;
    double width;
    double fitted;
  };
  const Case cases[] = {{0, 2000, kTextW}, {0, 300, kTextW}, {1, 2000, 2000},
                        {1, 300, kTextW},  {2, 2000, 2000},  {3, 300, kTextW}};
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"ABCD"_s, u"AB"_s}); });
  for (const Case& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iAlign_LR = c.align; });
    SetFrame(1000, 1000, c.width, 3000);
    View();
    EXPECT_NEAR(part().dSize_W, c.fitted, 1e-3) << c.align << " " << c.width;
    EXPECT_NEAR(part().dSize_H, kTextH, 1e-3);  // across the text the frame is the block
  }
}

// The frame is held at 100 %: the zoom the view shows changes nothing in it.
TEST_F(TextFrameTest, FrameFollowsSlantAndLineSpacingWhateverTheZoom) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"ABCD"_s, u"AB"_s});
    p.iFontStyle = 3;      // bold italic: 10 % whatever bSlantMode says
    p.dLineSpace = 48;     // 10 printer pixels
  });
  for (const int16_t zoom : {100, 200, 600}) {
    doc_.setZoomRate(zoom);
    SetFrame(1000, 1000, 0, 0);
    View();
    EXPECT_NEAR(part().dSize_W, 100 * 4.8 * 1.1, 1e-3) << zoom;
    EXPECT_NEAR(part().dSize_H, (10 + 2 * 52) * 4.8, 1e-3) << zoom;
  }
}

TEST_F(TextFrameTest, NegativeWidthCountsWithTheCharacterSpacing) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"AB"_s});
    p.dCharSpace = -480;  // -100 printer pixels: "AB" measures 50 - 100
  });
  SetFrame(1000, 1000, 0, 0);
  View();
  EXPECT_NEAR(part().dSize_W, (-50 - 100) * 4.8 * 1.05, 1e-3);
}

TEST_F(TextFrameTest, ViewShowsIdentifierAndCheckCharacterOfFixedData) {
  test::EditPart(doc_, 0, [&](PartsRec& p) {
    test::SetFixedLines(p, {u"123"_s});
    p.sLinkText = u"123"_s;  // what linked data shows in the view
    p.iLinkLineCount = 1;
    p.bGs1 = 1;
    p.sGs1Ai = u"(01)"_s;
    p.iCheckDigit = 1;
  });
  const QString check = CheckCharacterText(u"123", 1);
  ASSERT_FALSE(check.isEmpty());
  const struct {
    int16_t mode;
    QString shown;
  } cases[] = {{DataMode::kFixed, u"(01)123"_s + check}, {DataMode::kLinked, u"(01)123"_s}};
  for (const auto& c : cases) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p.iDataMode = c.mode; });
    engine_.measured.clear();
    engine_.drawn.clear();
    View();
    ASSERT_EQ(engine_.measured.size(), 2u);  // once for the frame, once for the line
    EXPECT_EQ(engine_.measured[0].text, c.shown);
    ASSERT_EQ(engine_.drawn.size(), 1u);
    EXPECT_EQ(engine_.drawn[0].text, c.shown);
  }
}

TEST_F(TextFrameTest, VariablePartShowsOneLine) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetVariableLines(p, u"name"_s, {u"a"_s, u"b"_s, u"c"_s}); });
  View();
  EXPECT_EQ(engine_.measured.size(), 2u);
  EXPECT_EQ(engine_.drawn.size(), 1u);
}

// Lines are drawn on the screen at the document's zoom: 12-point characters 16 pixels high on
// a 15-twip screen, the printer's metrics alongside.
TEST_F(TextFrameTest, EmptyLineIsMeasuredButNotDrawn) {
  test::EditPart(doc_, 0, [&](PartsRec& p) { test::SetFixedLines(p, {u"AB"_s, u""_s, u"CD"_s}); });
  SetFrame(1000, 1000, 0, 0);
  View();
  EXPECT_EQ(engine_.measured.size(), 3u + 2u);
  EXPECT_NEAR(part().dSize_H, 3 * 52 * 4.8, 1e-3);  // the empty line's height counts
  ASSERT_EQ(engine_.drawn.size(), 2u);
  const test::DrawnLine& third = engine_.drawn[1];
  EXPECT_EQ(third.text, u"CD"_s);
  EXPECT_FALSE(third.onPrinter);
  EXPECT_EQ(third.x, 67);                         // 1000 / 15, whole
  EXPECT_EQ(third.y, 67 + 33);                    // two lines of 52 x 4.8 / 15 = 16.64
  EXPECT_EQ(third.height, -16);
  EXPECT_EQ(third.width, -8);
  EXPECT_EQ(third.printerHeight, -50);
  EXPECT_EQ(third.printerWidth, -25);
  EXPECT_EQ(third.zoom, 100);
}

}  // namespace
}  // namespace qlt
