// The property dialog and the print-data editor of the first selected part, and the no-print
// and lock flags of the selected parts. Dialogs run through a runner that records them.

#include <QLineEdit>

#include "dialogs/multi_line_dialog.h"
#include "editor/commands/part_commands.h"
#include "tests/editor/commands/command_fixture.h"

namespace qlt::test {
namespace {

using PartCommandTest = CommandTest;

TEST_F(PartCommandTest, PropertiesOpenTheDialogOfTheFirstSelectedPartOfTheKind) {
  struct Case {
    const char* name;
    std::vector<int16_t> kinds;
    std::vector<int16_t> selected;
    int16_t typeFlag;
    QStringList shown;
  };
  using K = std::vector<int16_t>;
  // In the first two cases parts 2 (a line) and 5 (a text) are selected. With any kind, the first
  // selected part, the line, opens its dialog; with the text kind, part 5 does.
  const Case cases[] = {
      {"any kind: the line before the text",
       K{PartKind::kBox, PartKind::kBox, PartKind::kLine, PartKind::kBox, PartKind::kBox, PartKind::kText},
       {2, 5},
       kAnyKind,
       {QStringLiteral("dlgLine")}},
      {"text kind: the text after the line",
       K{PartKind::kBox, PartKind::kBox, PartKind::kLine, PartKind::kBox, PartKind::kBox, PartKind::kText},
       {2, 5},
       PartKind::kText,
       {QStringLiteral("dlgText 5 face 0")}},
      {"circle kind with boxes only", K{PartKind::kBox, PartKind::kBox}, {0, 1}, PartKind::kCircle, {}},
      {"circle kind with a box and a circle", K{PartKind::kBox, PartKind::kCircle}, {0, 1}, PartKind::kCircle,
       {QStringLiteral("dlgDraw")}},
      {"an OLE part first", K{PartKind::kOle, PartKind::kText}, {0, 1}, kAnyKind, {}},
      {"barcode", K{PartKind::kBarcode}, {0}, PartKind::kBarcode, {QStringLiteral("dlgBarcode")}},
      {"2D code", K{PartKind::kBar2D}, {0}, PartKind::kBar2D, {QStringLiteral("dlgQrcode")}},
      {"box", K{PartKind::kBox}, {0}, kAnyKind, {QStringLiteral("dlgDraw")}},
      {"nothing selected", K{PartKind::kText}, {}, kAnyKind, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownDocument fresh(window);
    for (const int16_t kind : c.kinds) {
      // Each part's drawing order is the count of parts before it, so 0, 1, 2 and so on.
      PartsRec part = MakePart(kind, QString(), static_cast<int16_t>(CountParts(fresh.doc.partList())));
      part.dLineWidth = kind >= PartKind::kLine ? 1 : 0;
      AppendPart(fresh.doc, part);
    }
    for (const int16_t n : c.selected) Select({n});
    RecordingRunner runner;
    // With this set, the runner names a text dialog with its part number and face, as in "dlgText
    // 5 face 0".
    runner.namesTextPart = true;
    StartPropaty(window, c.typeFlag);
    // When the first selected part is an OLE part nothing opens, even with a text after it; with
    // no part of the asked kind nothing opens either.
    EXPECT_EQ(runner.shown, c.shown);
  }
}

TEST_F(PartCommandTest, ADotFontTextOpensOnItsOwnFace) {
  PartsRec text = MakePart(PartKind::kText, QStringLiteral("T"));
  text.iDotFont = 1;
  AppendPart(doc, text);
  Select({0});
  RecordingRunner runner;
  runner.namesTextPart = true;
  StartPropaty(window, PartKind::kText);
  // iDotFont 1 shows up as face 1 in the recorded name.
  EXPECT_EQ(runner.shown, QStringList{QStringLiteral("dlgText 0 face 1")});
}

// A fixed text "OLD" that is a link source, a text linked to it, and the editor answering.
class PrintDataTest : public CommandTest {
 protected:
  // The fixture's document: SRC at index 0, selected, and DST linked to it through slot 0.
  PrintDataTest() {
    PartsRec source = MakePart(PartKind::kText, QStringLiteral("SRC"), 0);
    SetFixedLines(source, {QStringLiteral("OLD")});
    source.iLinkSource = 1;
    AppendPart(doc, source);
    // The linked part stands at y 400, below the source.
    PartsRec target = MakePart(PartKind::kText, QStringLiteral("DST"), 1, 0, 400);
    target.iDataMode = DataMode::kLinked;
    target.sLinkName[0] = QStringLiteral("SRC");
    // The stale text lets the OK test see the linked part refreshed from the source.
    target.sLinkText = QStringLiteral("stale");
    AppendPart(doc, target);
    Select({0});
  }

  // The editor closes with OK on `typed`, or with Cancel when it is empty.
  void Answer(const QString& typed) {
    runner.script = [typed](QDialog& dialog) {
      auto& editor = dynamic_cast<MultiLineDialog&>(dialog);
      if (typed.isEmpty()) {
        editor.cancelClicked();
        return;
      }
      editor.txtSingle->setText(typed);
      editor.okClicked();
    };
  }

  RecordingRunner runner;
};

TEST_F(PrintDataTest, CancelChangesNothingAndRecordsNoStep) {
  Answer(QString());
  window.calls.clear();
  StartPrintDataChg(window);
  // The print-data editor was opened as frmMultiLine even though it was cancelled.
  EXPECT_EQ(runner.shown, QStringList{QStringLiteral("frmMultiLine")});
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("OLD"));
  EXPECT_EQ(UndoStepCount(), 0);
  // No edit: nothing is erased or drawn.
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "EraseMarkedParts"), 0);
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "RedrawAfterEdit"), 0);
}

TEST_F(PrintDataTest, OkStoresTheDataAsOneStepAndRefreshesTheLinkedPart) {
  Answer(QStringLiteral("NEW"));
  StartPrintDataChg(window);
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("NEW"));
  // The linked part's link text follows the source's new line within the same edit.
  EXPECT_EQ(doc.part(1).sLinkText, QStringLiteral("NEW"));
  EXPECT_EQ(UndoStepCount(), 1);
  // Both the source and its linked part are redrawn.
  EXPECT_EQ(FakeCommandWindow::Flagged(window.redrawn), (std::vector<int16_t>{0, 1}));
  // Undoing the single step brings the source line back to OLD.
  history.undo();
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("OLD"));
}

TEST_F(PrintDataTest, ADotFontTextIsMarkedForANewPicture) {
  doc.editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.iDotFont = 1; });
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iDotFont = 1; });
  Answer(QStringLiteral("NEW"));
  StartPrintDataChg(window);
  // With dot fonts, both the source and the linked part get iRedraw 1 after the new data.
  EXPECT_EQ(doc.part(0).iRedraw, 1);
  EXPECT_EQ(doc.part(1).iRedraw, 1);
}

TEST_F(PartCommandTest, NoPrintAndLockFlagsFollowTheToolWithoutUndo) {
  AddParts(4);
  doc.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.iLock = 1; });
  Select({0, 1, 2});
  // Tool value 0 sets the no-print flag on every selected part, the locked P1 included.
  SetPrintFlg(window, 0);
  EXPECT_EQ(doc.part(0).iNoPrint, 1);
  EXPECT_EQ(doc.part(1).iNoPrint, 1);
  EXPECT_EQ(doc.part(2).iNoPrint, 1);
  EXPECT_EQ(doc.part(3).iNoPrint, 0);
  // The parts changed, and part 3, which lies where they do: their erasing takes it off too.
  EXPECT_EQ(FakeCommandWindow::Flagged(window.redrawn), (std::vector<int16_t>{0, 1, 2, 3}));
  // -1 clears the flag, on the locked part 1 as well.
  SetPrintFlg(window, -1);
  EXPECT_EQ(doc.part(1).iNoPrint, 0);

  // Lock follows the same values: 0 locks the selected parts and -1 unlocks them, part 1 included.
  SetProtectFlg(window, 0);
  EXPECT_EQ(doc.part(0).iLock, 1);
  EXPECT_EQ(doc.part(2).iLock, 1);
  EXPECT_EQ(doc.part(3).iLock, 0);
  SetProtectFlg(window, -1);
  EXPECT_EQ(doc.part(0).iLock, 0);
  EXPECT_EQ(doc.part(1).iLock, 0);
  // None of these flag changes records an undo step.
  EXPECT_EQ(UndoStepCount(), 0);
}

}  // namespace
}  // namespace qlt::test
