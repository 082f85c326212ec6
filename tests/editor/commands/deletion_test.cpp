// Deleting the selected parts, with the parts linked to a deleted link source.

#include "core/parts_order.h"
#include "editor/commands/part_commands.h"
#include "editor/commands/part_deletion.h"
#include "platform/message_box.h"
#include "tests/editor/commands/command_fixture.h"

namespace qlt::test {
namespace {

using DeletionTest = CommandTest;

// "A" a fixed text that is a link source, "B" a box, "L" a locked text linked to "A".
void AddSourceAndLinkedPart(Document& doc) {
  PartsRec source = MakePart(PartKind::kText, QStringLiteral("A"), 0);
  source.iLinkSource = 1;
  AppendPart(doc, source);
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("B"), 1));
  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("L"), 2);
  linked.iDataMode = DataMode::kLinked;
  // The link name sits in slot 3, not 0, and the deletion below still finds it.
  linked.sLinkName[3] = QStringLiteral("A");
  linked.iLock = 1;
  AppendPart(doc, linked);
}

TEST_F(DeletionTest, LockedPartsStayAndKeepTheirSelection) {
  AddParts(4);
  Select({0, 1, 2});
  // Tool value 0 locks the selected parts 0 to 2; part 0 is then unlocked, so only P0 can go.
  SetProtectFlg(window, 0);
  doc.editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 0; });
  DeleteParts(window);
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
  EXPECT_EQ(PartOrders(doc), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(doc.selectFlag().at(0), -1);
  EXPECT_EQ(doc.selectFlag().at(1), -1);
  // The locked P1 and P2 stay selected; P3 was never selected.
  EXPECT_EQ(doc.selectFlag().at(2), 0);
  EXPECT_EQ(window.calls.back(), "RepaintLayout");
}

TEST_F(DeletionTest, ALinkSourceGoesWithItsLinkedPartsAndUndoBringsAllBack) {
  AddSourceAndLinkedPart(doc);
  Select({0});
  DeleteParts(window);
  // Deleting a link source shows message 124 and takes the linked L along with A.
  EXPECT_EQ(messages.numbers(), std::vector<int>{124});
  EXPECT_EQ(PartNames(doc), QStringList{QStringLiteral("B")});
  // The deletion records two steps, so two undos are needed to bring back both A and L.
  EXPECT_EQ(UndoStepCount(), 2);
  history.undo();
  history.undo();
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("L")}));
  // L comes back locked, as it was before the deletion.
  EXPECT_EQ(doc.part(2).iLock, 1);
}

TEST_F(DeletionTest, CancelKeepsTheSourceAndItsLinkedPartsButDeletesTheOthers) {
  AddSourceAndLinkedPart(doc);
  Select({0, 1});
  // Cancel on the message keeps A and its linked L; the box B is still deleted, and A stays
  // selected.
  messages.scriptAnswers({kAnswerCancel});
  DeleteParts(window);
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("A"), QStringLiteral("L")}));
  EXPECT_EQ(doc.selectFlag().at(0), -1);
}

TEST_F(DeletionTest, AFullDocumentCanBeDeletedWhole) {
  AddParts(kMaxParts);
  SelectEveryFlag(doc);
  DeleteParts(window);
  EXPECT_EQ(CountParts(doc.partList()), 0);
  // Deleting the whole full document records exactly kUndoSteps steps.
  EXPECT_EQ(UndoStepCount(), kUndoSteps);
}

}  // namespace
}  // namespace qlt::test
