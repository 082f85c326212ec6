// Drawing order, placing on the label and the text alignment of the selected parts.

#include <algorithm>
#include <cmath>

#include "editor/commands/alignment_commands.h"
#include "editor/commands/drawing_order.h"
#include "tests/editor/commands/command_fixture.h"
#include "core/page_edit.h"

namespace qlt::test {
namespace {

using ArrangementTest = CommandTest;

// One reordering case: the number of parts, the parts selected, the flag, and the iOrder each part
// holds afterwards, by part index.
struct OrderCase {
  const char* name;
  int parts;
  std::vector<int16_t> selected;
  int16_t flag;  // 0 front, 1 back
  std::vector<int16_t> orders;
};

TEST_F(ArrangementTest, DrawingOrderIsRenumberedAroundTheSelectedParts) {
  // To the front, the selected parts take the top orders in index order and the others close up
  // below them. To the back, of parts 1 and 3, part 3 takes 0 and part 1 takes 1, and the others
  // follow from 2 in their old order.
  const OrderCase cases[] = {
      {"first of three to the front", 3, {0}, 0, {2, 0, 1}},
      {"last of three to the back", 3, {2}, 1, {1, 2, 0}},
      {"two of five to the front", 5, {1, 3}, 0, {0, 3, 1, 4, 2}},
      {"two of five to the back", 5, {1, 3}, 1, {2, 1, 3, 0, 4}},
      {"nothing selected", 3, {}, 0, {0, 1, 2}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document for each case, so no case sees the parts of the one before.
    ShownDocument fresh(window);
    AddParts(c.parts);
    for (const int16_t n : c.selected) Select({n});
    StatusMove(window, c.flag);
    EXPECT_EQ(PartOrders(fresh.doc), c.orders);
    // Reordering adds no undo step.
    EXPECT_EQ(UndoStepCount(), 0);
  }
}

TEST_F(ArrangementTest, AFullDocumentBringsItsPartToNumber199) {
  AddParts(kMaxParts);
  ASSERT_EQ(CountParts(doc.partList()), kMaxParts);
  Select({7});
  StatusMove(window, 0);
  // With the document full, the moved part takes order 199, and part 199, which held it, drops to
  // 198.
  EXPECT_EQ(doc.part(7).iOrder, 199);
  EXPECT_EQ(doc.part(199).iOrder, 198);
}

TEST_F(ArrangementTest, WithoutASelectionTheCanvasIsLeftAlone) {
  AddParts(3);
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iBackMode = 2; });
  // The calls are cleared so that only those made by StatusMove are compared.
  window.calls.clear();
  StatusMove(window, 0);
  // No order changes, so nothing is erased or drawn, the inverted part neither.
  EXPECT_EQ(window.calls, std::vector<std::string>{});
  EXPECT_EQ(PartOrders(doc), (std::vector<int16_t>{0, 1, 2}));
}

TEST_F(ArrangementTest, AnInvertedPartIsDrawnByTheRedrawOfTheReorderedParts) {
  AddParts(3);
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iBackMode = 2; });
  Select({0});
  window.calls.clear();
  StatusMove(window, 0);
  EXPECT_EQ(PartOrders(doc), (std::vector<int16_t>{2, 0, 1}));
  // Every part whose order changed, which the parts lying where they do include.
  EXPECT_EQ(FakeCommandWindow::Flagged(window.redrawn), (std::vector<int16_t>{0, 1, 2}));
  // The three reordered parts, the inverted part 1 among them, are drawn again in a single
  // RedrawAfterEdit.
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "RedrawAfterEdit"), 1);
}

TEST_F(ArrangementTest, MoveLRLeavesLockedPartsAndUndoesOnePartAStep) {
  // The label is 5669 twips wide. Parts 0, 1 and 2 start at x 0, 100 and 200, as the undos show.
  EditPageInfo(doc, [&](PageInfo& page) { page.lLabelSize_W = 5669; });
  AddParts(3);
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 1; });
  Select({0, 1, 2});
  MoveLR(window, 0);
  EXPECT_NEAR(doc.part(0).dPosi_X, 85.04, 0.01);
  EXPECT_DOUBLE_EQ(doc.part(1).dPosi_X, 100);
  EXPECT_NEAR(doc.part(2).dPosi_X, 85.04, 0.01);
  // Each moved part adds its own step, and the locked part adds none. The undos take back part 2
  // first, then part 0.
  EXPECT_EQ(UndoStepCount(), 2);
  history.undo();
  EXPECT_DOUBLE_EQ(doc.part(2).dPosi_X, 200);
  EXPECT_NEAR(doc.part(0).dPosi_X, 85.04, 0.01);
  history.undo();
  EXPECT_DOUBLE_EQ(doc.part(0).dPosi_X, 0);
}

TEST_F(ArrangementTest, TextAlignmentChangesSelectedTextPartsOnly) {
  AppendPart(doc, MakePart(PartKind::kBarcode, QStringLiteral("B"), 0));
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("T"), 1));
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("U"), 2));
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 1; });
  // Part 1 is a locked text with bSlantMode set. Part 0 is a barcode, so only part 1 is a selected
  // text.
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.bSlantMode = 1; });
  Select({0, 1});

  // The vertical alignment reaches the locked text part and adds no undo step.
  StartSet_UD(window, 2);
  EXPECT_EQ(doc.part(1).iAlign_UD, 2);
  EXPECT_EQ(doc.part(0).iAlign_UD, 0);
  EXPECT_EQ(doc.part(2).iAlign_UD, 0);
  EXPECT_EQ(UndoStepCount(), 0);

  // The horizontal alignment sets part 1 to 3, clears its bSlantMode, and adds one undo step.
  StartSet_LR(window, 3);
  EXPECT_EQ(doc.part(1).iAlign_LR, 3);
  EXPECT_EQ(doc.part(1).bSlantMode, 0);
  EXPECT_EQ(doc.part(0).iAlign_LR, 0);
  EXPECT_EQ(UndoStepCount(), 1);
  // The part changed, and the parts lying where it does, which its erasing takes off too.
  EXPECT_EQ(FakeCommandWindow::Flagged(window.redrawn), (std::vector<int16_t>{0, 1, 2}));

  // Undo takes back the horizontal alignment, never the vertical one.
  history.undo();
  EXPECT_EQ(doc.part(1).iAlign_LR, 0);
  EXPECT_EQ(doc.part(1).bSlantMode, 1);
  EXPECT_EQ(doc.part(1).iAlign_UD, 2);
}

}  // namespace
}  // namespace qlt::test
