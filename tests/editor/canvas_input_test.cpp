// The canvas's mouse and keys, sent as the window system's events: the press over the
// modifiers and buttons, the pop-up menu of the right button, the double click that opens the
// part's dialog on its face, the shortcuts that open the dialogs of new parts, and the nudge
// with Ctrl and the arrow keys.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "dialogs/modal_runner.h"
#include "dialogs/text_dialog.h"
#include "editor/bar_commands.h"
#include "editor/canvas_input.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/document_form.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/start_app.h"
#include "platform/screen_metrics.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using test::MakePart;

using test::RecordingRunner;

class CanvasInputTest : public test::DocumentWindowTest {
 protected:
  // Builds one mouse event at a point given in twips, converted through pixel(), and sends it
  // straight to the canvas. A move carries no held button, while a press, release or double click
  // holds the button it names. sendEvent delivers it synchronously, so the canvas state can be
  // checked on the next line.
  void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QWidget& canvas = window().canvas();
    const QPointF at = pixel(x, y);
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), modifiers);
    QApplication::sendEvent(&canvas, &event);
  }
  // A whole click at one point: a move first, so the canvas sees the pointer there, then the press
  // and the release.
  void press(double x, double y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
    mouse(QEvent::MouseMove, x, y, Qt::NoButton, modifiers);
    mouse(QEvent::MouseButtonPress, x, y, button, modifiers);
    mouse(QEvent::MouseButtonRelease, x, y, button, modifiers);
  }
  // Sends the key down and the key up to the canvas, as a keystroke arrives from the keyboard.
  void key(int qtKey, Qt::KeyboardModifiers modifiers) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &up);
  }
  // Returns the indices of the selected parts in ascending order, the form the cases write their
  // expected selections in.
  std::vector<int> selected() {
    std::vector<int> parts;
    for (int n = 0; n < CountParts(doc().partList()); ++n) {
      if (doc().isSelected(n)) parts.push_back(n);
    }
    return parts;
  }
  static PartsRec box(int16_t order, double x) { return MakePart(PartKind::kBox, QString(), order, x, 500, 800, 500); }
  // Hides the bar's pop-up menu after each case, so every case starts with it hidden and can check
  // that a right press shows it.
  void closePopup() { main->bar().popup()->hide(); }
};

TEST_F(CanvasInputTest, APressSelectsByItsModifiersAndButton) {
  struct Case {
    const char* name;
    std::vector<int> before;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool onPart;  // on part 1, else on empty canvas
    std::vector<int> after;
    int16_t mouseDownFlag;
    bool popup;
  } cases[] = {
      {"plain on an unselected part", {0}, Qt::LeftButton, {}, true, {1}, -1, false},
      {"plain on a part of the selection keeps it", {0, 1}, Qt::LeftButton, {}, true, {0, 1}, -1, false},
      {"Ctrl adds", {0}, Qt::LeftButton, Qt::ControlModifier, true, {0, 1}, -1, false},
      {"Ctrl removes and arms no drag", {0, 1}, Qt::LeftButton, Qt::ControlModifier, true, {0}, 0, false},
      {"Ctrl with the middle button changes nothing", {0}, Qt::MiddleButton, Qt::ControlModifier, true, {0}, -1, false},
      {"Shift leaves an unselected part", {0}, Qt::LeftButton, Qt::ShiftModifier, true, {0}, -1, false},
      {"Alt leaves an unselected part", {0}, Qt::LeftButton, Qt::AltModifier, true, {0}, -1, false},
      {"Ctrl+Shift is a plain press", {0}, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, true, {1}, -1, false},
      {"right on an unselected part", {0}, Qt::RightButton, {}, true, {1}, 0, true},
      {"on empty canvas", {0, 1}, Qt::LeftButton, {}, false, {}, -1, false},
      {"right on empty canvas", {0, 1}, Qt::RightButton, {}, false, {}, 0, true},
  };
  // Part 0 starts at x 500 and part 1 at x 2000; the press at x 2400, y 700 falls on part 1, and
  // the one at x 4500 falls on empty canvas.
  put({box(0, 500), box(1, 2000)});
  // A copy of the canvas with nothing selected, kept to compare with the canvas after each case
  // clears its selection.
  const QImage bare = window().canvas().image().copy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from no selection, then selects its own parts and draws their frames, so no
    // case inherits the marks of the one before.
    window().ClearSelection(-1);
    for (const int n : c.before) doc().setSelected(n, true);
    window().DrawSelectFrames();
    const double x = c.onPart ? 2400 : 4500;
    mouse(QEvent::MouseMove, x, 700, Qt::NoButton, c.modifiers);
    // Only the press is sent here, so the selection, the flag and the pop-up are checked before
    // any release.
    mouse(QEvent::MouseButtonPress, x, 700, c.button, c.modifiers);
    EXPECT_EQ(selected(), c.after);
    EXPECT_EQ(window().input().mouseDownFlag, c.mouseDownFlag);
    EXPECT_EQ(main->bar().popup()->isVisible(), c.popup);
    closePopup();
    // A left release where the press was ends the press without a change.
    mouse(QEvent::MouseButtonRelease, x, 700, c.button, c.modifiers);
    // A left release sets the flag to 0, and a middle or right release leaves it where the press
    // put it.
    EXPECT_EQ(window().input().mouseDownFlag, c.button == Qt::LeftButton ? 0 : c.mouseDownFlag);
    EXPECT_EQ(selected(), c.after);
    EXPECT_EQ(window().input().editStart, QPointF(x, 700)) << "the press point in twips";
    if (c.popup && !c.onPart) {
      EXPECT_EQ(window().input().rightClickPoint, QPointF(x, 700));
    }
    // The marks on the canvas are those of the selection.
    window().ClearSelection(-1);
    // Zero differing pixels means that no frame or mark of the press stays once the selection is
    // cleared.
    EXPECT_EQ(test::DifferentPixels(bare, window().canvas().image()), 0);
  }
}

TEST_F(CanvasInputTest, ADoubleClickOpensThePartsDialogOnItsFace) {
  // Texts of a few characters at their corner; the canvas fits each frame to its text.
  const auto text = [](int16_t order, double y) {
    PartsRec part = MakePart(PartKind::kText, QString(), order, 300, y, 1000, 300);
    part.sFontName = QStringLiteral("ＭＳ ゴシック");
    part.dFontSize_X = part.dFontSize_Y = 20;
    test::SetFixedLines(part, {QStringLiteral("WWWWWW")});
    return part;
  };
  // The three texts differ only in their dot-font and bGs1 fields: neither gives face 0, both give
  // face 1, and bGs1 alone gives face 2, as the expected dialog names show.
  PartsRec plain = text(0, 300);
  PartsRec dotFont = text(1, 1000);
  dotFont.iDotFont = 1;
  dotFont.bGs1 = 1;
  PartsRec assist = text(2, 1700);
  assist.bGs1 = 1;
  put({plain, dotFont, assist, MakePart(PartKind::kBox, QString(), 3, 3000, 300, 800, 500)});
  // The runner records the name of each dialog that would be shown, in order, in its shown list.
  RecordingRunner runner;
  for (const int16_t n : {0, 1, 2}) {
    const PartsRec& part = doc().part(n);
    // The centre of the part as the document holds it after put(), once the canvas has fitted the
    // frame to its text.
    const double x = part.dPosi_X + part.dSize_W / 2;
    const double y = part.dPosi_Y + part.dSize_H / 2;
    // A real double click arrives after a click at the same point, so the press comes first.
    press(x, y);
    mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, {});
  }
  // The centre region of the box at x 3000, y 300, whose double click opens dlgDraw.
  press(3400, 500);
  mouse(QEvent::MouseButtonDblClick, 3400, 500, Qt::LeftButton, {});
  // On empty canvas the pointer is not over a part: nothing opens.
  press(4500, 2500);
  mouse(QEvent::MouseButtonDblClick, 4500, 2500, Qt::LeftButton, {});
  EXPECT_EQ(runner.shown, (QStringList{QStringLiteral("dlgText face 0"), QStringLiteral("dlgText face 1"),
                                       QStringLiteral("dlgText face 2"), QStringLiteral("dlgDraw")}));
}

TEST_F(CanvasInputTest, ShortcutsOpenTheDialogsOfNewParts) {
  put({});
  RecordingRunner runner;
  for (const int letter : {Qt::Key_T, Qt::Key_E, Qt::Key_B, Qt::Key_I, Qt::Key_Q}) key(letter, Qt::ControlModifier);
  key(Qt::Key_T, {});  // without Ctrl: nothing
  EXPECT_EQ(runner.shown, (QStringList{QStringLiteral("dlgText face 0"), QStringLiteral("dlgText face 1"),
                                       QStringLiteral("dlgBarcode"), QStringLiteral("dlgImage"),
                                       QStringLiteral("dlgQrcode")}));
}

// At 56.69 twips to the millimetre, Ctrl+Shift+Right moves the parts by 5.67 twips and Ctrl+Down
// by 56.69, the same at 200 % as at 100 %.
TEST_F(CanvasInputTest, CtrlArrowsNudgeTheSelectedUnlockedPartsWithoutAnUndoStep) {
  PartsRec locked = box(2, 3500);
  locked.iLock = 1;
  put({box(0, 500), box(1, 2000), locked}, 200);
  // The history is emptied so that the check at the end sees only what the nudges add.
  main->undoHistory().clear();
  window().StartAllSelect();
  const std::vector<PartsRec> before = test::PartsOf(doc());
  key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  // A tenth of a millimetre, held at 100 % whatever the zoom (200 % here).
  EXPECT_NEAR(doc().part(0).dPosi_X - before[0].dPosi_X, 5.67, 0.005);
  // Part 1 is checked through dPosi_X2, which moves by the same 5.67 as its dPosi_X.
  EXPECT_NEAR(doc().part(1).dPosi_X2 - before[1].dPosi_X2, 5.67, 0.005);
  EXPECT_EQ(doc().part(2).dPosi_X, before[2].dPosi_X) << "a locked part stays";
  EXPECT_TRUE(main->undoHistory().steps().empty()) << "no undo step";
  key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_NEAR(doc().part(0).dPosi_Y - before[0].dPosi_Y, 56.69, 0.005);
  key(Qt::Key_Left, {});  // without Ctrl: nothing
  EXPECT_NEAR(doc().part(0).dPosi_X - before[0].dPosi_X, 5.67, 0.005);
  // The canvas after the nudges matches a full repaint, so the partial redraws leave nothing
  // stale.
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

TEST_F(CanvasInputTest, APasteFromThePopUpLandsAtTheClickPointAndDeleteTakesItAway) {
  // The clipboard commands are reset before and after, so no copy made here reaches other tests.
  ResetClipboardCommands();
  put({box(0, 500)});
  window().StartAllSelect();
  BarToolClick(*main, QStringLiteral("miEditCopy"));
  // The right press at 3000, 1500 records the click point that miEditPaste_R places the copy at.
  press(3000, 1500, Qt::RightButton);
  closePopup();
  BarToolClick(*main, QStringLiteral("miEditPaste_R"));
  ASSERT_EQ(CountParts(doc().partList()), 2);
  EXPECT_EQ(doc().part(1).dPosi_X, 3000);
  EXPECT_EQ(doc().part(1).dPosi_Y, 1500);
  EXPECT_EQ(selected(), std::vector<int>{1});
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
  // The pasted copy is the only selected part, so Delete takes away just that copy.
  key(Qt::Key_Delete, {});
  EXPECT_EQ(CountParts(doc().partList()), 1);
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
  ResetClipboardCommands();
}

}  // namespace
