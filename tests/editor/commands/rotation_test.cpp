// Turning the selected unlocked parts by a quarter turn inside the box around them.

#include "editor/commands/part_rotation.h"
#include "tests/editor/commands/command_fixture.h"

namespace qlt::test {
namespace {

using RotationTest = CommandTest;

// Holds a part's two corners as stored in its position fields; the defaulted equality lets whole
// vectors of places be compared with EXPECT_EQ.
struct Placed {
  double x, y, x2, y2;
  bool operator==(const Placed&) const = default;
};

// Lets gtest print a Placed in a failure message as "(x, y)-(x2, y2)".
void PrintTo(const Placed& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")-(" << p.x2 << ", " << p.y2 << ")"; }

Placed PlaceOf(const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  return {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2};
}

// A part of `kind` from (x, y) to (x2, y2); a line runs from the first point to the second.
PartsRec Between(int16_t kind, double x, double y, double x2, double y2) {
  // MakePart takes a width and height, passed here as differences, so a line drawn leftwards or
  // upwards gets a negative size: Between(kLine, 600, 600, 100, 100) gives -500 by -500.
  return MakePart(kind, QString(), 0, x, y, x2 - x, y2 - y);
}

TEST_F(RotationTest, PartsTakeTheirPlacesInTheTurnedBox) {
  struct Case {
    const char* name;
    std::vector<PartsRec> parts;  // all selected
    int16_t turn;
    std::vector<Placed> placed;
  };
  // a and b share one row, so together they span a box from (0, 0) to (2000, 500).
  const PartsRec a = Between(PartKind::kBox, 0, 0, 1000, 500);
  const PartsRec b = Between(PartKind::kBox, 1500, 0, 2000, 500);
  // The turned box keeps the top-left corner of the old one, and each part's offset along the old
  // box becomes its offset along the new one. Turning a and b right gives a 500 by 2000 box, so b,
  // 1500 from the left, lands 1500 from the top. Turning left measures from the right instead: a's
  // right edge lies 1000 short of 2000, so a starts at y 1000.
  const Case cases[] = {
      {"one box right", {Between(PartKind::kBox, 2000, 1000, 3000, 1500)}, kTurnRight, {{2000, 1000, 2500, 2000}}},
      {"two boxes right", {a, b}, kTurnRight, {{0, 0, 500, 1000}, {0, 1500, 500, 2000}}},
      {"two boxes left", {a, b}, kTurnLeft, {{0, 1000, 500, 2000}, {0, 0, 500, 500}}},
      {"a circle above and left of the label", {Between(PartKind::kCircle, -500, -300, -300, -200)}, kTurnRight,
       {{-500, -300, -400, -100}}},
      {"a horizontal line right", {Between(PartKind::kLine, 100, 100, 600, 100)}, kTurnRight,
       {{100, 100, 100, 600}}},
      {"a horizontal line left", {Between(PartKind::kLine, 100, 100, 600, 100)}, kTurnLeft, {{100, 600, 100, 100}}},
      {"a line drawn up and leftwards, left", {Between(PartKind::kLine, 600, 600, 100, 100)}, kTurnLeft,
       {{600, 100, 100, 600}}},
      {"a line drawn down and leftwards, right", {Between(PartKind::kLine, 600, 100, 100, 600)}, kTurnRight,
       {{100, 100, 600, 600}}},
      {"a line drawn up and rightwards, left", {Between(PartKind::kLine, 100, 600, 600, 100)}, kTurnLeft,
       {{100, 100, 600, 600}}},
      {"a line beside a box, right", {Between(PartKind::kLine, 0, 0, 400, 0), Between(PartKind::kBox, 0, 100, 1000, 300)},
       kTurnRight, {{300, 0, 300, 400}, {0, 0, 200, 1000}}},
      {"an OLE part keeps its size", {Between(PartKind::kOle, 0, 0, 300, 100), Between(PartKind::kBox, 0, 200, 100, 1000)},
       kTurnRight, {{900, 0, 1200, 100}, {0, 0, 800, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh document, so the parts of one case never meet those of another.
    ShownDocument fresh(window);
    for (const PartsRec& part : c.parts) AppendPart(fresh.doc, part);
    SelectEveryFlag(fresh.doc);
    RotateStart(window, c.turn);
    std::vector<Placed> placed;
    // Reads every part in list order, which is the order the case appended them.
    for (int16_t n = 0; n < CountParts(fresh.doc.partList()); ++n) placed.push_back(PlaceOf(fresh.doc, n));
    EXPECT_EQ(placed, c.placed);
    // One undo step is expected for each part turned.
    EXPECT_EQ(UndoStepCount(), static_cast<int>(c.parts.size()));
  }
}

// Rotation wraps within 0 to 270: 270 turned right gives 0, and 0 turned left gives 270.
TEST_F(RotationTest, TheRotationWrapsAndLockedPartsStay) {
  struct Case {
    const char* name;
    int16_t before;
    int16_t turn;
    int16_t after;
  };
  const Case cases[] = {
      {"270 right", 270, kTurnRight, 0},
      {"0 left", 0, kTurnLeft, 270},
      {"90 right", 90, kTurnRight, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownDocument fresh(window);
    PartsRec box = Between(PartKind::kBox, 0, 0, 100, 50);
    box.iRotation = c.before;
    AppendPart(fresh.doc, box);
    // The locked part is selected with the rest but must neither move nor turn.
    PartsRec locked = Between(PartKind::kBox, 5000, 5000, 6000, 5200);
    locked.iLock = 1;
    AppendPart(fresh.doc, locked);
    SelectEveryFlag(fresh.doc);
    RotateStart(window, c.turn);
    EXPECT_EQ(fresh.doc.part(0).iRotation, c.after);
    // Whatever its starting rotation, the 100 by 50 box becomes 50 by 100 at its own corner.
    EXPECT_EQ(PlaceOf(fresh.doc, 0), (Placed{0, 0, 50, 100}));
    EXPECT_EQ(PlaceOf(fresh.doc, 1), (Placed{5000, 5000, 6000, 5200}));
    EXPECT_EQ(fresh.doc.part(1).iRotation, 0);
  }
}

TEST_F(RotationTest, PicturesThatFollowTheTurnAreMadeAgainAndUndoTurnsBack) {
  PartsRec barcode = Between(PartKind::kBarcode, 0, 0, 800, 300);
  barcode.sBarPicData = QStringLiteral("123");
  AppendPart(doc, barcode);
  PartsRec code = Between(PartKind::kBar2D, 0, 400, 300, 700);
  code.sBar2DPicData = QStringLiteral("ABC");
  AppendPart(doc, code);
  PartsRec dots = Between(PartKind::kText, 0, 800, 600, 900);
  dots.iDotFont = 1;
  AppendPart(doc, dots);
  SelectEveryFlag(doc);
  RotateStart(window, kTurnRight);
  // The fake window lists the parts whose pictures were made again: all three, in list order.
  EXPECT_EQ(window.prepared, (std::vector<int16_t>{0, 1, 2}));
  // The cached barcode and 2D pictures are emptied, and the dot-font text is marked for redrawing
  // instead.
  EXPECT_TRUE(doc.part(0).sBarPicData.isEmpty());
  EXPECT_TRUE(doc.part(1).sBar2DPicData.isEmpty());
  EXPECT_EQ(doc.part(2).iRedraw, 1);
  // The barcode's width takes its old height of 300 at once.
  EXPECT_DOUBLE_EQ(doc.part(0).dSize_W, 300);
  // A 2D code keeps its size until its picture is made.
  EXPECT_DOUBLE_EQ(doc.part(1).dSize_W, 300);
  // One undo per part turned; once all three are undone, part 0 is back at 800 by 300 with
  // rotation 0.
  history.undo();
  history.undo();
  history.undo();
  EXPECT_EQ(PlaceOf(doc, 0), (Placed{0, 0, 800, 300}));
  EXPECT_EQ(doc.part(0).iRotation, 0);
}

}  // namespace
}  // namespace qlt::test
