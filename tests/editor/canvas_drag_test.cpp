// Drags on the canvas, sent as the window system's mouse events: moving the selection with its
// clamps at the canvas edges and one undo step per part, the band that selects what it comes
// near, and drawing new lines, boxes and circles; after each commit the canvas shows what a
// full repaint shows.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "editor/bar_commands.h"
#include "editor/canvas_input.h"
#include "editor/document_form.h"
#include "editor/drag_clamps.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"
#include "editor/start_app.h"
#include "platform/screen_metrics.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using test::MakePart;

// Tests canvas drags at two levels: first the clamp functions alone, then whole drags sent as
// mouse and key events to a document window's canvas. The fixture loads parts with an empty undo
// history and turns twip points into pixels. It also reads back part positions, the selection and
// the count of undo steps. After each committed edit, MatchesFullRepaint compares the canvas with
// a clear-and-redraw and leaves it redrawn. kCanvas is the 6000 by 3000 canvas that both clamp
// tests share.
constexpr QSizeF kCanvas(6000, 3000);

// An 800 by 500 rectangle is pulled back until 10 twips of it stay on the canvas. Far right puts
// its left edge at 6000 - 10 = 5990 and its right edge at 6790. Far left puts its right edge at 10
// and its left edge at 10 - 800 = -790. Top and bottom work the same way with the height of 500.
TEST(DragClampsTest, AMovedPartKeepsAStripOnTheCanvas) {
  struct Case {
    const char* name;
    DragRect moved;
    DragRect kept;
  } cases[] = {
      {"far right", {9000, 500, 9800, 1000}, {5990, 500, 6790, 1000}},
      {"far left", {-2000, 500, -1200, 1000}, {-790, 500, 10, 1000}},
      {"above", {500, -900, 1300, -400}, {500, -490, 1300, 10}},
      {"below", {500, 4000, 1300, 4500}, {500, 2990, 1300, 3490}},
      {"inside", {500, 500, 1300, 1000}, {500, 500, 1300, 1000}},
  };
  for (const Case& c : cases) {
    DragRect r = c.moved;
    ClampMovedRect(r, 800, 500, kCanvas);
    EXPECT_EQ(r, c.kept) << c.name;
  }
}

// A line is shifted whole, keeping w and h, until each end lies at least 10 twips inside the
// edges. A start at x -300 goes to 10, taking the end from 700 to 1010. An end at y -100 goes to
// 10, and the start follows to 410. On the right, the end at 7500 lands at 5990 and the start at
// 4990.
TEST(DragClampsTest, AMovedLineKeepsItsEndsOnTheCanvas) {
  struct Case {
    const char* name;
    DragRect moved;
    double w, h;
    DragRect kept;
  } cases[] = {
      {"start left of the canvas", {-300, 500, 700, 900}, 1000, 400, {10, 500, 1010, 900}},
      {"end above the canvas", {500, 300, 900, -100}, 400, -400, {500, 410, 900, 10}},
      {"beyond the right edge", {6500, 500, 7500, 500}, 1000, 0, {4990, 500, 5990, 500}},
      {"inside", {500, 500, 900, 900}, 400, 400, {500, 500, 900, 900}},
  };
  for (const Case& c : cases) {
    DragRect r = c.moved;
    ClampMovedLine(r, c.w, c.h, kCanvas);
    EXPECT_EQ(r, c.kept) << c.name;
  }
}

class CanvasDragTest : public test::DocumentWindowTest {
 protected:
  // Clears the history after loading, so each test counts only the steps its own edits make.
  void put(const std::vector<PartsRec>& parts) {
    DocumentWindowTest::put(parts);
    main->undoHistory().clear();
  }
  // As Qt's mouse events report them, button is the button that changed and held is the set of
  // buttons down after the event.
  void mouse(QEvent::Type type, QPointF twips, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget& canvas = window().canvas();
    const QPointF at = pixel(twips.x(), twips.y());
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
  }
  // A left drag from one point to another through a few steps.
  void drag(QPointF from, QPointF to, int steps = 4) {
    // A plain move first, so the canvas sees the pointer at the press point before the press.
    mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The path is split into steps even moves. With steps 0 no move is sent, and the press and
    // release share a point.
    for (int s = 1; s <= steps; ++s) mouse(QEvent::MouseMove, from + (to - from) * s / steps, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Sends only the press; tests that hold a key send the matching release themselves.
  void key(int qtKey, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &down);
  }
  int undoSteps() const { return static_cast<int>(main->undoHistory().steps().size()); }
  // Indexes of the selected parts, in list order.
  std::vector<int> selected() {
    std::vector<int> parts;
    for (int n = 0; n < CountParts(doc().partList()); ++n) {
      if (doc().isSelected(n)) parts.push_back(n);
    }
    return parts;
  }
  // An 800 by 500 box with its left edge at x and its top at y.
  static PartsRec box(int16_t order, double x, double y = 500) { return MakePart(PartKind::kBox, QString(), order, x, y, 800, 500); }
  // Canvas width in twips, compared with part positions to check the right clamp.
  double canvasWidth() { return window().canvasSize().width(); }
};

TEST_F(CanvasDragTest, MovingAPartTakesOneStepAndStopsAtTheCanvasEdges) {
  put({box(0, 500), box(1, 2500)});
  // The press at (700, 700) lands on the first box. Moving by (500, 200) puts its left edge at
  // 1000, its top at 700 and its right edge at 1800, all in one undo step.
  drag({700, 700}, {1200, 900});
  EXPECT_EQ(doc().part(0).dPosi_X, 1000);
  EXPECT_EQ(doc().part(0).dPosi_Y, 700);
  EXPECT_EQ(doc().part(0).dPosi_X2, 1800);
  EXPECT_EQ(doc().part(1).dPosi_X, 2500) << "an unselected part stays";
  EXPECT_EQ(undoSteps(), 1);
  EXPECT_TRUE(test::MatchesFullRepaint(window()));

  // The far-right drag leaves the left edge 10 twips inside the canvas width. The next drag starts
  // 100 twips into the box where it now lies.
  drag({1200, 900}, {30000, 900});
  EXPECT_EQ(doc().part(0).dPosi_X, canvasWidth() - 10) << "far right";
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
  drag({doc().part(0).dPosi_X + 100, 900}, {-30000, 900});
  EXPECT_EQ(doc().part(0).dPosi_X2, 10) << "far left";
  EXPECT_EQ(doc().part(0).dPosi_X, 10 - 800);
  EXPECT_EQ(undoSteps(), 3);
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

TEST_F(CanvasDragTest, AReleaseAtThePressPointCommitsNothing) {
  put({box(0, 500)});
  drag({700, 700}, {700, 700});
  EXPECT_EQ(doc().part(0).dPosi_X, 500);
  EXPECT_EQ(undoSteps(), 0);
  EXPECT_EQ(window().input().mouseDownFlag, 0);
}

TEST_F(CanvasDragTest, ThreePartsMovedTakeThreeStepsAndALockedOneStays) {
  PartsRec locked = box(3, 4000, 1500);
  locked.iLock = 1;
  put({box(0, 500), box(1, 1500), box(2, 2500), locked});
  // After selecting all, a drag of 600 down moves the three unlocked boxes from 500 to 1100, each
  // as its own step, while the locked box stays at 1500.
  window().StartAllSelect();
  drag({700, 700}, {700, 1300});
  for (int n = 0; n < 3; ++n) EXPECT_EQ(doc().part(n).dPosi_Y, 1100) << n;
  EXPECT_EQ(doc().part(3).dPosi_Y, 1500);
  EXPECT_EQ(undoSteps(), 3);
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
  // Undo takes back only the last step, which is part 2's move.
  main->undoHistory().undo();
  EXPECT_EQ(doc().part(2).dPosi_Y, 500) << "each undo puts back one part, the last first";
  EXPECT_EQ(doc().part(1).dPosi_Y, 1100);
}

TEST_F(CanvasDragTest, ALineAtTheEdgeHoldsBackTheWholeSelection) {
  PartsRec line = MakePart(PartKind::kLine, QString(), 0, 300, 1500, 1000, 0);
  put({line, box(1, 2000)});
  window().StartAllSelect();
  drag({2200, 700}, {1000, 700});  // 1200 to the left: the line may go 290 only
  EXPECT_EQ(doc().part(0).dPosi_X, 10);
  EXPECT_EQ(doc().part(1).dPosi_X, 2000 - 290) << "the box stops where the line stops";
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

TEST_F(CanvasDragTest, ABandSelectsWhatItComesNearAndMayRunRightToLeft) {
  put({box(0, 500, 500), box(1, 2500, 500), box(2, 4500, 1800)});
  drag({3600, 200}, {400, 1200});  // right to left over the first two
  // The band from x 3600 back to 400 covers both boxes at 500 and 2500; the third box, at 4500 and
  // y 1800, is left out.
  EXPECT_EQ(selected(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
  // This band, x 4300 to 4450 and y 2350 to 2800, does not overlap the third box (4500 to 5300,
  // 1800 to 2300). It only comes within 50 twips of that box's lower-left corner, and it replaces
  // the earlier selection.
  drag({4300, 2800}, {4450, 2350});  // left to right, near the third's corner
  EXPECT_EQ(selected(), (std::vector<int>{2}));
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

TEST_F(CanvasDragTest, DrawnShapesAreStoredFromTheirUpperLeftAndSelectedAlone) {
  put({box(0, 4000)});
  // The box at 4000 is selected first, so each check that the new part is selected alone also
  // shows that drawing drops the earlier selection.
  window().StartAllSelect();
  struct Case {
    const char* name;
    const char* tool;
    QPointF from;
    QPointF to;
    double x, y, w, h;
  } cases[] = {
      {"box up and left", "miInsertBox", {2000, 1500}, {1000, 900}, 1000, 900, 1000, 600},
      {"circle down and right", "miInsertCircle", {500, 500}, {900, 800}, 500, 500, 400, 300},
      {"line up and left", "miInsertLine", {2000, 2000}, {1500, 1200}, 1500, 1200, 500, 800},
      {"line down and left", "miInsertLine", {3000, 1000}, {2500, 1600}, 3000, 1000, -500, 600},
  };
  for (const Case& c : cases) {
    // The count before drawing is the index the new part gets.
    const int16_t n = CountParts(doc().partList());
    BarToolClick(*main, QLatin1String(c.tool));
    // Boxes and circles are stored from their upper-left corner with positive sizes, so (2000,
    // 1500) to (1000, 900) gives x 1000, y 900, w 1000, h 600. A line is stored from its upper
    // end, and its width may be negative, as in 3000 to 2500 giving -500.
    EXPECT_EQ(window().input().pointer, CanvasPointer::kArmed) << c.name;
    EXPECT_TRUE(test::MatchesFullRepaint(window())) << c.name << ": the selection shown while the tool is armed";
    drag(c.from, c.to);
    const PartsRec& part = doc().part(n);
    EXPECT_EQ(part.dPosi_X, c.x) << c.name;
    EXPECT_EQ(part.dPosi_Y, c.y) << c.name;
    EXPECT_EQ(part.dSize_W, c.w) << c.name;
    EXPECT_EQ(part.dSize_H, c.h) << c.name;
    EXPECT_EQ(part.dLineWidth, 3) << c.name;
    EXPECT_EQ(selected(), std::vector<int>{n}) << c.name;
    EXPECT_EQ(window().input().pointer, CanvasPointer::kIdle) << c.name;
    EXPECT_TRUE(test::MatchesFullRepaint(window())) << c.name;
  }
  // Four shapes make four steps; undo removes the last one, leaving the box and three drawn parts.
  EXPECT_EQ(undoSteps(), 4);
  main->undoHistory().undo();
  EXPECT_EQ(CountParts(doc().partList()), 4) << "undo takes the last drawn part away";
}

TEST_F(CanvasDragTest, ShiftHoldsADrawnLineStraight) {
  put({});
  struct Case {
    const char* name;
    QPointF to;
    double w, h;
  } cases[] = {{"wider", {1300, 700}, 300, 0}, {"taller", {1200, 800}, 0, 300}, {"tie", {1300, 800}, 300, 0}};
  for (const Case& c : cases) {
    const int16_t n = CountParts(doc().partList());
    BarToolClick(*main, QStringLiteral("miInsertLine"));
    key(Qt::Key_Shift);  // the window system gives the state before the key: Shift comes with it
    drag({1000, 500}, c.to);
    EXPECT_EQ(doc().part(n).dSize_W, c.w) << c.name;
    EXPECT_EQ(doc().part(n).dSize_H, c.h) << c.name;
    // Shift is released after each case so it does not carry into the next.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, {});
    QApplication::sendEvent(&window().canvas(), &up);
  }
}

TEST_F(CanvasDragTest, AClickOrEscLeavesNoPartAndNoStepAndAFullDocumentRefuses) {
  put({box(0, 500)});
  drag({3000, 1000}, {3000, 1000}, 0);  // a click on empty canvas: the point of the last press
  BarToolClick(*main, QStringLiteral("miInsertLine"));
  BarToolClick(*main, QStringLiteral("miInsertCircle"));  // chosen again: one armed part
  // Arming a tool already adds a part: after Line and then Circle there is one extra part, and it
  // is a circle.
  EXPECT_EQ(CountParts(doc().partList()), 2);
  EXPECT_EQ(doc().part(1).iKind, PartKind::kCircle);
  // A release at the last press point keeps the tool armed. A click at a new point ends it, and
  // the armed part goes with no undo step.
  drag({3000, 1000}, {3000, 1000}, 0);
  EXPECT_EQ(window().input().pointer, CanvasPointer::kArmed) << "released at the last press point: still armed";
  drag({2000, 2000}, {2000, 2000}, 0);
  EXPECT_EQ(CountParts(doc().partList()), 1) << "a click without a shape";
  EXPECT_EQ(undoSteps(), 0);
  EXPECT_EQ(window().input().pointer, CanvasPointer::kIdle);

  BarToolClick(*main, QStringLiteral("miInsertBox"));
  mouse(QEvent::MouseButtonPress, {1000, 1000}, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, {1500, 1400}, Qt::NoButton, Qt::LeftButton);
  // Esc during the drag cancels it, so the release after it adds nothing.
  key(Qt::Key_Escape);
  mouse(QEvent::MouseButtonRelease, {1500, 1400}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(CountParts(doc().partList()), 1) << "Esc";
  EXPECT_EQ(undoSteps(), 0);
  EXPECT_TRUE(test::MatchesFullRepaint(window()));

  std::vector<PartsRec> many;
  // With 199 parts the document is full: arming Box gives message 2, adds no part and leaves the
  // pointer idle.
  for (int16_t n = 0; n < 199; ++n) many.push_back(box(n, 100 + n));
  put(many);
  BarToolClick(*main, QStringLiteral("miInsertBox"));
  EXPECT_EQ(messages.numbers(), std::vector<int>{2});
  EXPECT_EQ(CountParts(doc().partList()), 199);
  EXPECT_EQ(undoSteps(), 0);
  EXPECT_EQ(window().input().pointer, CanvasPointer::kIdle);
}

TEST_F(CanvasDragTest, AHandleStretchesTheSelectedPart) {
  // An 800 by 400 box, dragged by its corner at (1800, 900) with (1000, 500) held. At 100 right
  // and 100 below, the scales are 1/8 and 1/4, and the smaller gives 100 by 50, keeping 2:1. At
  // 400 right, they are 1/2 and 1/4, giving 200 by 100. Level with the anchor, the size stays 800
  // by 400.
  const auto wide = [] { return MakePart(PartKind::kBox, QString(), 0, 1000, 500, 800, 400); };
  // Its left handle at (1000, 800), taken to 1950, would leave a width of 50. The width is held at
  // 200, twice dRound, with the left edge at 1950.
  const auto rounded = [] {
    PartsRec part = MakePart(PartKind::kBox, QString(), 0, 1000, 500, 1000, 600);
    part.iRound = 1;
    part.dRound = 100;
    return part;
  };
  // A line from (1000, 1000) to (1500, 1200). With Shift, its end moved to (1300, 1300) is 300
  // across and 300 down, a tie that stays horizontal. Its start dragged to (2000, 1500) remains
  // the start, giving sizes -500 and -300.
  const auto line = [] { return MakePart(PartKind::kLine, QString(), 0, 1000, 1000, 500, 200); };
  // The lock does not stop a handle: the right edge goes from 1800 to 2200, making the width 1200.
  const auto locked = [] {
    PartsRec part = MakePart(PartKind::kBox, QString(), 0, 1000, 500, 800, 500);
    part.iLock = 1;
    return part;
  };
  // In the first case, the right handle of the box at 1000 crosses the left edge to 600. The box
  // is then stored from 600 to 1000 and keeps its height of 500.
  struct Case {
    const char* name;
    PartsRec part;
    int16_t zoom;
    QPointF handle;
    QPointF to;
    bool shift;
    double x, y, w, h;
  } cases[] = {
      {"right edge past the left edge", box(0, 1000, 500), 100, {1800, 750}, {600, 750}, false, 600, 500, 400, 500},
      {"2:1 corner, pointer 100 right and 100 below", wide(), 100, {1800, 900}, {1100, 600}, false, 1000, 500, 100, 50},
      {"2:1 corner, pointer 400 right and 100 below", wide(), 100, {1800, 900}, {1400, 600}, false, 1000, 500, 200, 100},
      {"corner level with the anchor", wide(), 100, {1800, 900}, {1400, 500}, false, 1000, 500, 800, 400},
      // At 200 % a pixel is 7.5 twips: the pointer ends on one.
      {"rounded box at 200 % keeps its arcs", rounded(), 200, {1000, 800}, {1950, 800}, false, 1950, 500, 200, 600},
      {"line end, Shift, a tie", line(), 100, {1500, 1200}, {1300, 1300}, true, 1000, 1000, 300, 0},
      {"line start past its end", line(), 100, {1000, 1000}, {2000, 1500}, false, 2000, 1500, -500, -300},
      {"a locked box", locked(), 100, {1800, 750}, {2200, 750}, false, 1000, 500, 1200, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads its own part at its own zoom and clears the history, so it ends with exactly
    // one step.
    DocumentWindowTest::put({c.part}, c.zoom);
    main->undoHistory().clear();
    window().StartAllSelect();
    if (c.shift) key(Qt::Key_Shift);
    // A single move, so the handle goes straight to its end point.
    drag(c.handle, c.to, 1);
    if (c.shift) {
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, {});
      QApplication::sendEvent(&window().canvas(), &up);
    }
    const PartsRec& part = doc().part(0);
    EXPECT_EQ(part.dPosi_X, c.x);
    EXPECT_EQ(part.dPosi_Y, c.y);
    EXPECT_EQ(part.dSize_W, c.w);
    EXPECT_EQ(part.dSize_H, c.h);
    EXPECT_EQ(selected(), std::vector<int>{0});
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(test::MatchesFullRepaint(window()));
  }
}

// An inverted part stays inverted through every way the canvas edits a part lying on it: each
// edit takes the inversions off before it paints white and puts them back after.
TEST_F(CanvasDragTest, AnInvertedPartUnderAnEditedPartEndsAsAFullRepaintDrawsIt) {
  // The box at (800, 600), 1600 by 1000, overlaps the first box (500 to 1300 by 500 to 1000), so
  // every edit below paints over it.
  PartsRec inverted = MakePart(PartKind::kBox, QString(), 1, 800, 600, 1600, 1000);
  inverted.iBackMode = 2;
  enum class Edit { kMove, kResize, kNudge, kDrawOver };
  const struct {
    const char* name;
    Edit edit;
  } cases[] = {{"moved", Edit::kMove}, {"resized by its right handle", Edit::kResize}, {"nudged", Edit::kNudge},
               {"a box drawn over it", Edit::kDrawOver}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put({box(0, 500), inverted});
    doc().setSelected(0, true);
    // A full repaint first, so the canvas starts in the state the final check compares against.
    window().Cls();
    window().RedrawLayout();
    // The parts are copied before the edit to show that each case really changed the document,
    // since an unchanged canvas would trivially match a repaint.
    const std::vector<PartsRec> before = test::PartsOf(doc());
    switch (c.edit) {
      case Edit::kMove: drag({700, 700}, {1500, 1100}); break;
      // (1300, 750) is the middle of the selected box's right edge, where its right handle lies.
      case Edit::kResize: drag({1300, 750}, {2000, 750}, 1); break;
      case Edit::kNudge: key(Qt::Key_Down, Qt::ControlModifier); break;
      case Edit::kDrawOver:
        BarToolClick(*main, QStringLiteral("miInsertBox"));
        drag({1000, 1000}, {2600, 1400});
        break;
    }
    EXPECT_NE(test::PartsOf(doc()), before) << "the edit changed nothing";
    EXPECT_TRUE(test::MatchesFullRepaint(window()));
  }
}

}  // namespace
