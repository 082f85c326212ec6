// Copy, cut and paste through the program's clipboard, and pictures from the desktop's one.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>
#include <stdexcept>

#include "core/document.h"
#include "core/embedded_files.h"
#include "core/picture_store.h"
#include "core/temp_files.h"
#include "dialogs/variable_name_prompt.h"
#include "core/parts_list.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/commands/system_clipboard.h"
#include "render/work_picture_paths.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/support/private_folders.h"

namespace qlt::test {
namespace {

using ClipboardTest = CommandTest;

// The y position of part n; the paste tests compare the tops of the pasted copies through it.
double Top(const Document& doc, int16_t n) { return doc.part(n).dPosi_Y; }

// The one clipboard of all documents: emptied, it keeps room for every part of the document
// copied from and its end, and never less than it had.
TEST(PartsClipboardTest, EmptiedItHoldsRoomForTheDocumentCopiedFrom) {
  Document doc;
  ASSERT_EQ(CheckPartsNo(doc, 3), PartRoom::kFree);
  PartsClipboard clipboard;
  clipboard.clear(doc);
  EXPECT_EQ(clipboard.count(), 0);
  clipboard.add(MakePart(PartKind::kText, QStringLiteral("a")));
  clipboard.add(MakePart(PartKind::kBox, QStringLiteral("b")));
  EXPECT_EQ(clipboard.count(), 2);
  EXPECT_EQ(clipboard.at(1).sPartsName, QStringLiteral("b"));
  clipboard.clear(doc);
  EXPECT_EQ(clipboard.count(), 0);
  // A smaller document keeps the room the clipboard has: six parts still go in.
  const Document smaller;
  clipboard.clear(smaller);
  for (int k = 0; k < 6; ++k) clipboard.add(MakePart(PartKind::kText, QString::number(k)));
  EXPECT_EQ(clipboard.count(), 6);
  // Six parts are held, so index 7 is past the count and throws std::out_of_range rather than
  // reading the room kept beyond it.
  EXPECT_THROW(static_cast<void>(clipboard.at(7)), std::out_of_range);
}

TEST_F(ClipboardTest, CopyOfNothingEmptiesTheClipboardAndAPasteOnlyDeselects) {
  AddParts(2);
  Select({1});
  // The second argument 0 copies; the cut test below passes 1. Copying the selected part 1 fills
  // the clipboard with one part.
  CopyCutParts(window, 0);
  ASSERT_EQ(window.clipboard().count(), 1);
  doc.setSelectFlag({});
  // With no part selected a copy holds nothing: the part copied before is dropped, not kept.
  CopyCutParts(window, 0);
  EXPECT_EQ(window.clipboard().count(), 0);
  Select({0});
  // Pasting an empty clipboard adds no part and only takes part 0 out of the selection: its flag
  // goes from -1 to 0.
  PasteParts(window, kPasteBelow);
  EXPECT_EQ(CountParts(doc.partList()), 2);
  EXPECT_EQ(doc.selectFlag().at(0), 0);
}

TEST_F(ClipboardTest, CutLeavesALockedPartSelectedWhereItIs) {
  AddParts(3);
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 1; });
  Select({0, 1, 2});
  // A cut (1) of parts 0 to 2 takes only the unlocked P0 and P2, in list order; the locked P1 is
  // left where it is.
  CopyCutParts(window, 1);
  ASSERT_EQ(window.clipboard().count(), 2);
  EXPECT_EQ(window.clipboard().at(0).sPartsName, QStringLiteral("P0"));
  EXPECT_EQ(window.clipboard().at(1).sPartsName, QStringLiteral("P2"));
  EXPECT_EQ(PartNames(doc), QStringList{QStringLiteral("P1")});
  EXPECT_EQ(doc.selectFlag().at(0), -1);
  PasteParts(window, kPasteBelow);
  EXPECT_EQ(CountParts(doc.partList()), 3);
  // The paste appends P0 and P2 at indexes 1 and 2, selects them and deselects P1.
  EXPECT_EQ(doc.selectFlag().at(0), 0);
  EXPECT_EQ(doc.selectFlag().at(1), -1);
  EXPECT_EQ(doc.selectFlag().at(2), -1);
  // Drawing orders are renumbered 0, 1, 2 after the cut and the paste, with no gap left by the
  // cut.
  EXPECT_EQ(PartOrders(doc), (std::vector<int16_t>{0, 1, 2}));
}

TEST_F(ClipboardTest, PastesLandBelowByEachPartsHeightOrKeepTheArrangementAtThePointer) {
  struct Case {
    const char* name;
    std::vector<int16_t> placements;  // one paste each
    std::vector<double> tops;         // the tops of the pasted parts, in list order
  };
  // Two parts 300 and 800 twips high, both at the top 1000.
  const Case cases[] = {
      {"one paste below", {kPasteBelow}, {1400, 1900}},
      {"two pastes below", {kPasteBelow, kPasteBelow}, {1400, 1900, 1800, 2800}},
      {"at the pointer", {kPasteAtPointer}, {3000, 3000}},
      {"at the pointer, then below", {kPasteAtPointer, kPasteBelow}, {3000, 3000, 1400, 1900}},
  };
  // Worked numbers: S is at y 1000 and 300 high, T at y 1000 and 800 high. Below, each copy lands
  // its own height plus 100 lower than the copy before it: S 1000+300+100 = 1400, T 1000+800+100 =
  // 1900, then 1400+400 = 1800 and 1900+900 = 2800. A paste at the pointer does not advance this,
  // so the paste below after it still gives 1400 and 1900.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetClipboardCommands();
    ShownDocument fresh(window);
    // MakePart takes kind, name, drawing order, x, y, width and height, so S and T stand 1000
    // apart in x.
    AppendPart(fresh.doc, MakePart(PartKind::kBox, QStringLiteral("S"), 0, 500, 1000, 400, 300));
    AppendPart(fresh.doc, MakePart(PartKind::kBox, QStringLiteral("T"), 1, 1500, 1000, 400, 800));
    SelectEveryFlag(fresh.doc);
    CopyCutParts(window, 0);
    window.rightClick = QPointF(2000, 3000);
    for (const int16_t placement : c.placements) PasteParts(window, placement);
    std::vector<double> tops;
    // The copied S and T are parts 0 and 1, so the pasted parts start at index 2.
    for (int16_t n = 2; n < CountParts(fresh.doc.partList()); ++n) tops.push_back(Top(fresh.doc, n));
    EXPECT_EQ(tops, c.tops);
    if (c.placements.front() == kPasteAtPointer) {
      // At the pointer the first part's corner is on the point, the second beside it as before.
      EXPECT_DOUBLE_EQ(fresh.doc.part(2).dPosi_X, 2000);
      EXPECT_DOUBLE_EQ(fresh.doc.part(3).dPosi_X, 3000);
      // 3800 is T's top of 3000 plus its height of 800.
      EXPECT_DOUBLE_EQ(fresh.doc.part(3).dPrevPosi_Y2, 3800);
    }
  }
}

TEST_F(ClipboardTest, TwoPastesOfOnePartLie600And1200Below) {
  // S is at y 200 and 500 high, so one step below is 500 + 100 = 600: the copies land at 800 and
  // then 1400.
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("S"), 0, 0, 200, 100, 500));
  Select({0});
  CopyCutParts(window, 0);
  PasteParts(window, kPasteBelow);
  PasteParts(window, kPasteBelow);
  EXPECT_DOUBLE_EQ(Top(doc, 1), 800);
  EXPECT_DOUBLE_EQ(Top(doc, 2), 1400);
  // Each paste is one undo step, so one undo removes only the second copy and the three parts go
  // back to two.
  EXPECT_EQ(UndoStepCount(), 2);
  history.undo();
  EXPECT_EQ(CountParts(doc.partList()), 2);
}

TEST_F(ClipboardTest, PastedPartsAreUnlockedAndNamedAfresh) {
  PartsRec locked = MakePart(PartKind::kBox, QStringLiteral("K"), 0);
  locked.iLock = 1;
  PartsRec source = MakePart(PartKind::kText, QStringLiteral("SRC"), 1);
  source.iLinkSource = 1;
  PartsRec variable = MakePart(PartKind::kText, QStringLiteral("VAR"), 2);
  variable.iDataMode = DataMode::kVariable;
  variable.iLinkSource = 1;
  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("LNK"), 3);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("VAR");
  PartsRec second = variable;
  second.sPartsName = QStringLiteral("VAR2");
  for (const PartsRec& part : {locked, source, variable, linked, second}) AppendPart(doc, part);
  SelectEveryFlag(doc);
  CopyCutParts(window, 0);

  RecordingRunner runner;
  int asked = 0;
  // The prompt runs once per variable part; the script answers NEW1, then NEW2, in paste order.
  runner.script = [&asked](QDialog& dialog) {
    auto& prompt = dynamic_cast<VariableNamePrompt&>(dialog);
    prompt.txtComment->setText(QStringLiteral("NEW%1").arg(++asked));
    prompt.okClicked();
  };
  PasteParts(window, kPasteBelow);
  EXPECT_EQ(asked, 2);
  // Five parts are copied onto five, so the copies are parts 5 to 9, in the copied order.
  ASSERT_EQ(CountParts(doc.partList()), 10);
  EXPECT_EQ(doc.part(5).iLock, 0);
  EXPECT_EQ(doc.part(6).iLinkSource, 0);
  // The link source's copy loses both its source flag and its name.
  EXPECT_TRUE(doc.part(6).sPartsName.isEmpty());
  // The variable part's copy keeps its source flag and takes the name typed into the prompt.
  EXPECT_EQ(doc.part(7).iLinkSource, 1);
  EXPECT_EQ(doc.part(7).sPartsName, QStringLiteral("NEW1"));
  EXPECT_TRUE(doc.part(8).sPartsName.isEmpty());
  EXPECT_EQ(doc.part(9).sPartsName, QStringLiteral("NEW2"));
}

TEST_F(ClipboardTest, CancelInTheNamePromptEndsThePasteThere) {
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("B"), 0));
  PartsRec variable = MakePart(PartKind::kText, QStringLiteral("VAR"), 1);
  variable.iDataMode = DataMode::kVariable;
  AppendPart(doc, variable);
  SelectEveryFlag(doc);
  CopyCutParts(window, 0);
  RecordingRunner runner;
  runner.script = [](QDialog& dialog) { dynamic_cast<VariableNamePrompt&>(dialog).cancelClicked(); };
  window.calls.clear();
  PasteParts(window, kPasteBelow);
  // The box's copy is kept, with an empty name, while VAR's copy is never added.
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("B"), QStringLiteral("VAR"), QString()}));
  EXPECT_EQ(doc.selectFlag().at(2), -1);
  // The paste that Cancel cuts short still records its one step.
  EXPECT_EQ(UndoStepCount(), 1);
  // The part pasted before the cancel is drawn, once.
  EXPECT_EQ(window.redrawn.at(2), -1);
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "RedrawAfterEdit"), 1);
}

TEST_F(ClipboardTest, A190PartDocumentRefusesTenMore) {
  AddParts(190);
  for (int16_t n = 180; n < 190; ++n) Select({n});
  CopyCutParts(window, 0);
  ASSERT_EQ(window.clipboard().count(), 10);
  PasteParts(window, kPasteBelow);
  // 190 and 10 make 200: the paste is refused whole, with message 2, and no part is added.
  EXPECT_EQ(messages.numbers(), std::vector<int>{2});
  EXPECT_EQ(CountParts(doc.partList()), 190);
  // Nine fit.
  doc.setSelectFlag({});
  for (int16_t n = 181; n < 190; ++n) Select({n});
  CopyCutParts(window, 0);
  PasteParts(window, kPasteBelow);
  EXPECT_EQ(CountParts(doc.partList()), 199);
}

TEST_F(ClipboardTest, APasteIntoADocumentAtAnotherZoomKeepsTheTrueSize) {
  doc.setZoomRate(150);
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("B"), 0, 100.1, 200.3, 400.7, 300.9));
  Select({0});
  CopyCutParts(window, 0);
  ShownDocument other(window);
  other.doc.setZoomRate(200);
  PasteParts(window, kPasteBelow);
  // Both documents hold 100 %: the pasted part is the copied one, one step below, to the bit.
  const PartsRec& pasted = other.doc.part(0);
  // EXPECT_EQ rather than EXPECT_DOUBLE_EQ: the size and the place come through the zooms of 150
  // and 200 exactly.
  EXPECT_EQ(pasted.dSize_W, 400.7);
  EXPECT_EQ(pasted.dSize_H, 300.9);
  EXPECT_EQ(pasted.dPosi_X, 100.1);
  // One step below is the height plus 100: 200.3 + 300.9 + 100.
  EXPECT_EQ(pasted.dPosi_Y, 200.3 + (300.9 + 100));
}

TEST_F(ClipboardTest, ACopyLeavesTheDesktopClipboardsTextAlone) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("the user's text"));
  AddParts(1);
  Select({0});
  CopyCutParts(window, 0);
  EXPECT_EQ(clipboard->text(), QStringLiteral("the user's text"));
  ASSERT_NE(clipboard->mimeData(), nullptr);
  // The copy puts the parts on the desktop clipboard under kPartsCopyMimeType, alongside the
  // user's text.
  EXPECT_TRUE(clipboard->mimeData()->hasFormat(QString::fromLatin1(kPartsCopyMimeType)));
}

TEST_F(ClipboardTest, APictureOnTheDesktopClipboardPastesAsAnImagePart) {
  PrivateFolders folders;
  AddParts(2);
  Select({1});
  CopyCutParts(window, 0);
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // The picture is put on the desktop clipboard after the parts copy, and the paste takes it
  // instead of the copied P1.
  QGuiApplication::clipboard()->setImage(picture);
  PasteParts(window, kPasteBelow);
  ASSERT_EQ(CountParts(doc.partList()), 3);
  const PartsRec& image = doc.part(2);
  EXPECT_EQ(image.iKind, PartKind::kImage);
  EXPECT_EQ(image.iOrder, 2);
  EXPECT_DOUBLE_EQ(image.dPosi_X, 0);
  EXPECT_GT(image.dSize_W, 0);
  // The size keeps the picture's 40 by 20 proportion, so the width is twice the height.
  EXPECT_DOUBLE_EQ(image.dSize_W, 2 * image.dSize_H);
  EXPECT_EQ(doc.pictures.picture(ImageArray::kDisp, image.iImageNo).size(), picture.size());
  // The image is left unselected and P1 keeps its selection, which the next copy uses.
  EXPECT_EQ(doc.selectFlag().at(2), 0);
  EXPECT_EQ(doc.selectFlag().at(1), -1);
  // The picture paste empties the parts clipboard and records no undo step.
  EXPECT_EQ(window.clipboard().count(), 0);
  EXPECT_EQ(UndoStepCount(), 0);

  // A copy of parts after it marks the clipboard: the next paste takes the parts.
  CopyCutParts(window, 0);
  // The copy above took P1, which is still selected, so this paste adds a box as part 3.
  PasteParts(window, kPasteBelow);
  EXPECT_EQ(CountParts(doc.partList()), 4);
  EXPECT_EQ(doc.part(3).iKind, PartKind::kBox);
}

TEST_F(ClipboardTest, AnImagePartKeepsItsPictureAfterItsDocumentIsGone) {
  PrivateFolders folders;
  QImage picture(30, 60, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  PasteParts(window, kPasteBelow);
  ASSERT_EQ(CountParts(doc.partList()), 1);
  Select({0});
  CopyCutParts(window, 0);
  ShownDocument other(window);
  PasteParts(window, kPasteBelow);
  ASSERT_EQ(CountParts(other.doc.partList()), 1);
  const PartsRec& pasted = other.doc.part(0);
  EXPECT_FALSE(pasted.embedded.isEmpty()) << "the part carries its picture";
  EXPECT_EQ(other.doc.pictures.picture(ImageArray::kDisp, pasted.iImageNo).size(), picture.size());
  // A pixel at 5, 5 is red, so the picture's contents arrive and not only its 30 by 60 size.
  EXPECT_EQ(other.doc.pictures.picture(ImageArray::kDisp, pasted.iImageNo).pixelColor(5, 5), QColor(Qt::red));
}

}  // namespace
}  // namespace qlt::test
