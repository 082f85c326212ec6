// The tools of the bar reaching their commands: the editing commands of the active document
// window with their codes, the style codes of bold and italic, the choice groups of text
// alignment, the drawing tools, the dialogs of new parts, the zoom and font boxes typed into
// and picked from, and the names that have no command.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "editor/bar_commands.h"
#include "editor/canvas_input.h"
#include "editor/document_form.h"
#include "editor/edit_command_hooks.h"
#include "editor/hit_testing.h"
#include "editor/main_bar.h"
#include "editor/start_app.h"
#include "editor/status_panels.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;

// Fills the table of editing commands with recorders of each call ("CopyCutParts 1") and
// empties it again at the end.
class RecordedEditCommands {
 public:
  // Replaces each entry of the shared command table with a lambda that appends its name and code
  // to calls. The name pointers come from string literals and stay valid for the whole test.
  RecordedEditCommands() {
    EditCommands& t = EditCommandTable();
    const auto coded = [this](const char* name) {
      return [this, name](DocumentForm&, int16_t code) { calls << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(code); };
    };
    t.CopyCutParts = coded("CopyCutParts");
    t.PasteParts = coded("PasteParts");
    t.StatusMove = coded("StatusMove");
    t.RotateStart = coded("RotateStart");
    t.MoveLR = coded("MoveLR");
    t.StartSet_LR = coded("StartSet_LR");
    t.StartSet_UD = coded("StartSet_UD");
    t.StartPropaty = coded("StartPropaty");
    t.ChangeStyle = coded("ChangeStyle");
    t.SetActBarFontSize = coded("SetActBarFontSize");
    t.DeleteParts = [this](DocumentForm&) { calls << QStringLiteral("DeleteParts"); };
    t.StartPrintDataChg = [this](DocumentForm&) { calls << QStringLiteral("StartPrintDataChg"); };
    t.SetPrintFlg = [this](DocumentForm&, bool checked) { calls << QStringLiteral("SetPrintFlg %1").arg(checked); };
    t.SetProtectFlg = [this](DocumentForm&, bool checked) { calls << QStringLiteral("SetProtectFlg %1").arg(checked); };
    t.SetActBarFont = [this](DocumentForm&, const QString& name) { calls << QStringLiteral("SetActBarFont ") + name; };
  }
  // Every lambda captures this, so the table is reset to an empty EditCommands before the object
  // and its calls list go away.
  ~RecordedEditCommands() { EditCommandTable() = EditCommands{}; }
  // A copy would hold lambdas still pointing at the original's calls, so copying is deleted.
  RecordedEditCommands(const RecordedEditCommands&) = delete;
  RecordedEditCommands& operator=(const RecordedEditCommands&) = delete;
  QStringList calls;
};

class CommandDispatchTest : public test::DocumentWindowTest {
 protected:
  // Puts one box in the document window, so the editing tools have an active window and a part to
  // act on.
  void SetUp() override {
    DocumentWindowTest::SetUp();
    put({test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 500)});
  }
  MainBar& bar() { return main->bar(); }
  void click(const QString& tool) { BarToolClick(*main, tool); }
  bool checked(const char* tool) { return bar().toolChecked(QLatin1String(tool)); }
  // Keys typed into a box's edit field, as the keyboard sends them.
  void type(const char* box, const QString& text) {
    QLineEdit* edit = bar().combo(QLatin1String(box))->lineEdit();
    edit->selectAll();
    for (const QChar c : text) {
      QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &down);
    }
    QKeyEvent end(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &end);
  }
  // An entry picked from a box's list.
  void pick(const char* box, const QString& entry) {
    QComboBox* combo = bar().combo(QLatin1String(box));
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  // Built with the fixture before SetUp and destroyed after the test, so the recorders are in
  // place for the whole test.
  RecordedEditCommands edits;
};

TEST_F(CommandDispatchTest, EditingToolsReachTheCommandsOfTheActiveWindowWithTheirCodes) {
  struct Case {
    const char* tool;
    bool checkedBefore;
    const char* call;
  } cases[] = {
      {"miEditCut", false, "CopyCutParts 1"},       {"miEditCopy", false, "CopyCutParts 0"},
      {"miEditPaste", false, "PasteParts 0"},       {"miEditPaste_R", false, "PasteParts 1"},
      {"miEditClear", false, "DeleteParts"},        {"miFormatText", false, "StartPropaty 1"},
      {"miFormatGaiji", false, "StartPropaty 1"},   {"miFormatEanAssist", false, "StartPropaty 1"},
      {"miFormatBarcode", false, "StartPropaty 2"}, {"miFormatPicture", false, "StartPropaty 3"},
      {"miFormatQRCode", false, "StartPropaty 4"},  {"miFormatLine", false, "StartPropaty 6"},
      {"miFormatBox", false, "StartPropaty 7"},     {"miFormatCircle", false, "StartPropaty 8"},
      {"miProperties", false, "StartPropaty -1"},   {"miStatusFront", false, "StatusMove 0"},
      {"miStatusBack", false, "StatusMove 1"},      {"miStatusRolLeft", false, "RotateStart 0"},
      {"miStatusRolRight", false, "RotateStart 1"}, {"miStatAlignLeft", false, "MoveLR 0"},
      {"miStatusAlignRight", false, "MoveLR 1"},    {"miStatAlignCenter", false, "MoveLR 2"},
      {"miNoPrint", false, "SetPrintFlg 0"},        {"miNoPrint", true, "SetPrintFlg 1"},
      {"miLock", false, "SetProtectFlg 0"},         {"miLock", true, "SetProtectFlg 1"},
      {"miData", false, "StartPrintDataChg"},
  };
  for (const Case& c : cases) {
    // Each tool is set to checkedBefore first. miNoPrint and miLock pass that state on as their
    // flag, and the click leaves the state unchanged.
    bar().setToolChecked(QLatin1String(c.tool), c.checkedBefore);
    edits.calls.clear();
    click(QLatin1String(c.tool));
    EXPECT_EQ(edits.calls, QStringList{QLatin1String(c.call)}) << c.tool;
    EXPECT_EQ(checked(c.tool), c.checkedBefore) << c.tool << ": the command leaves the tool's state alone";
  }
  // Without a document window the same tools do nothing.
  main->documentWindow(0)->parentWidget()->close();
  edits.calls.clear();
  for (const Case& c : cases) click(QLatin1String(c.tool));
  EXPECT_TRUE(edits.calls.isEmpty()) << edits.calls.join(u',').toStdString();
}

// The style sent is 1 for bold plus 2 for italic. Italic on gives 2, bold on gives 3, bold off
// gives 2, italic off gives 0, and bold on gives 1, so only bold ends checked.
TEST_F(CommandDispatchTest, BoldAndItalicFlipAndSendTheStyleOfBoth) {
  struct Step {
    const char* tool;
    int16_t style;
  } steps[] = {{"miItalic", 2}, {"miBold", 3}, {"miBold", 2}, {"miItalic", 0}, {"miBold", 1}};
  for (const Step& step : steps) {
    edits.calls.clear();
    click(QLatin1String(step.tool));
    EXPECT_EQ(edits.calls, QStringList{QStringLiteral("ChangeStyle %1").arg(step.style)}) << step.tool;
  }
  EXPECT_TRUE(checked("miBold"));
  EXPECT_FALSE(checked("miItalic"));
}

// Every other tool of both groups is checked first. Code 2 is the centre in both groups, and
// checking it unchecks the rest of its group.
TEST_F(CommandDispatchTest, AnAlignmentToolIsCheckedAloneInItsGroup) {
  for (const char* tool : {"miLRLeft", "miLRRight", "miLRJustify", "miUDUpper", "miUDLower"}) {
    bar().setToolChecked(QLatin1String(tool), true);
  }
  click(QStringLiteral("miLRCenter"));
  click(QStringLiteral("miUDCenter"));
  EXPECT_EQ(edits.calls, (QStringList{QStringLiteral("StartSet_LR 2"), QStringLiteral("StartSet_UD 2")}));
  for (const char* tool : {"miLRLeft", "miLRRight", "miLRJustify", "miUDUpper", "miUDLower"}) {
    EXPECT_FALSE(checked(tool)) << tool;
  }
  EXPECT_TRUE(checked("miLRCenter"));
  EXPECT_TRUE(checked("miUDCenter"));
}

TEST_F(CommandDispatchTest, InsertToolsOpenTheDialogsOfNewPartsOrArmTheCanvas) {
  test::RecordingRunner runner;
  for (const char* tool : {"miInsertText", "miInsertGaiji", "miInsertEanAssist", "miInsertBarcode", "miInsertPicture",
                           "miInsertQRCode"}) {
    click(QLatin1String(tool));
  }
  EXPECT_EQ(runner.shown, (QStringList{QStringLiteral("dlgText face 0"), QStringLiteral("dlgText face 1"),
                                       QStringLiteral("dlgText face 2"), QStringLiteral("dlgBarcode"),
                                       QStringLiteral("dlgImage"), QStringLiteral("dlgQrcode")}));
  // After the circle tool the canvas pointer is armed, and the document holds a second part that
  // is a circle.
  click(QStringLiteral("miInsertCircle"));
  EXPECT_EQ(window().input().pointer, CanvasPointer::kArmed);
  EXPECT_EQ(CountParts(doc().partList()), 2);
  EXPECT_EQ(doc().part(1).iKind, PartKind::kCircle);
}

TEST_F(CommandDispatchTest, NamesWithoutACommandDoNothing) {
  test::RecordingRunner runner;
  const std::vector<PartsRec> before = test::PartsOf(doc());
  // Names that differ only in case, like "miinsertText", and the empty name match no command
  // either.
  for (const char* name : {"miUnderline", "miInsertPDF417", "miFileLink", "mnuFile", "mnuEdit", "miinsertText", ""}) {
    click(QLatin1String(name));
  }
  EXPECT_TRUE(edits.calls.isEmpty());
  EXPECT_TRUE(runner.shown.isEmpty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::PartsOf(doc()), before);
}

TEST_F(CommandDispatchTest, LinkToolsSayWhenNoPartHasDataToLink) {
  click(QStringLiteral("mnuLinkAccess"));
  click(QStringLiteral("mnuLinkExcel"));
  // Message 116 is shown once for each link tool while no part is in variable data mode. After
  // part 0 is set to variable, the link tool shows nothing.
  EXPECT_EQ(messages.numbers(), (std::vector<int>{116, 116}));
  messages.shown.clear();
  doc().editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.iDataMode = DataMode::kVariable; });
  click(QStringLiteral("mnuLinkAccess"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CommandDispatchTest, TheZoomBoxTakesValuesFrom25To600AndShowsTheZoomAgainForOthers) {
  struct Case {
    const char* name;
    const char* text;
    bool picked;
    int16_t zoom;
    const char* shown;
  } cases[] = {
      // Typed values that no entry of the list begins with, which the box would complete.
      {"typed", "130", false, 130, "130%"},
      {"above the limit", "601", false, 130, "130%"},
      {"upper limit", "600.0", false, 600, "600%"},
      {"below the limit", "24.9", false, 600, "600%"},
      {"lower limit", "25.0", false, 25, "25%"},
      {"not a number", "abc", false, 25, "25%"},
      {"picked", "200%", true, 200, "200%"},
      {"the same picked", "200%", true, 200, "200%"},
      {"half to even", "200.5", false, 200, "200%"},
      {"with a percent sign", "75%", false, 75, "75%"},
  };
  // The cases run in order, each one starting from the zoom left by the case before. "601" and
  // "24.9" are refused and keep 130 and 600, "abc" keeps 25, and "200.5" rounds half to even,
  // giving 200. The box always ends up showing the zoom with "%".
  for (const Case& c : cases) {
    if (c.picked) {
      pick("miZoom", QLatin1String(c.text));
    } else {
      type("miZoom", QLatin1String(c.text));
    }
    EXPECT_EQ(doc().zoomRate(), c.zoom) << c.name;
    EXPECT_EQ(bar().comboText(QStringLiteral("miZoom")), QLatin1String(c.shown)) << c.name;
    EXPECT_EQ(window().canvasZoom(), c.zoom) << c.name;
  }
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

// Keys with their codes typed into a box of the tool bars over what it shows, then Enter, as the
// keyboard sends them.
void TypeKeys(QComboBox* box, const QString& text) {
  // Unlike type(), each key press carries the character's own code as its key, and the edit field
  // gets focus before the keys arrive.
  QLineEdit* edit = box->lineEdit();
  edit->setFocus();
  edit->selectAll();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
}

// What is typed is taken as typed, never completed to an entry of the list that begins with it
// (40 to 400 %, 7 to 72 points); a zoom out of range is refused with its range.
TEST_F(CommandDispatchTest, TypedNumbersAreTakenAsTypedAndAZoomOutOfRangeSaysItsRange) {
  // LangFlag is set to 1 before the cases; the range text expected in the status bar is the one
  // shown under it.
  LangFlag = 1;
  const struct {
    const char* box;
    const char* typed;
    int16_t zoom;
    const char* call;
    const char* shown;
    const char* told;
  } cases[] = {
      {"miZoom", "40", 40, nullptr, "40%", ""},
      {"miZoom", "30", 30, nullptr, "30%", ""},
      {"miZoom", "60", 60, nullptr, "60%", ""},
      {"miZoom", "12", 60, nullptr, "60%", "The zoom takes 25 to 600 %"},
      {"miFontSize", "7", 60, "SetActBarFontSize 7", "7", ""},
      {"miFontSize", "8", 60, "SetActBarFontSize 8", "8", ""},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const auto& c = cases[n];
    SCOPED_TRACE(n + 1);
    edits.calls.clear();
    // The status message is cleared in each case, so an empty told means that the case showed
    // nothing.
    main->status().clearMessage();
    // "12" is below 25, so the zoom stays at 60 and the range is told. "7" stays 7 and is not
    // completed to 72.
    TypeKeys(bar().combo(QLatin1String(c.box)), QLatin1String(c.typed));
    EXPECT_EQ(doc().zoomRate(), c.zoom);
    EXPECT_EQ(edits.calls, c.call != nullptr ? QStringList{QLatin1String(c.call)} : QStringList());
    EXPECT_EQ(bar().comboText(QLatin1String(c.box)), QLatin1String(c.shown));
    EXPECT_EQ(main->status().currentMessage(), QLatin1String(c.told));
  }
}

// A document opened at 300 % shows "300%" while the list's current entry stays "100%": a typed
// "100" is still the user's new zoom, and the box shows it with its "%".
TEST_F(CommandDispatchTest, AZoomTypedAfterOpeningADocumentAtAnotherZoomTakesEffect) {
  // Opening at 300 % makes the box show "300%" while its list entry stays at "100%".
  put({test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 500)}, 300);
  ShowOpenedDocument(*main);
  ASSERT_EQ(bar().comboText(QStringLiteral("miZoom")), QStringLiteral("300%"));
  // Keys with their codes, as the keyboard sends them, so that the box completes the text.
  QLineEdit* edit = bar().combo(QStringLiteral("miZoom"))->lineEdit();
  edit->setFocus();
  edit->selectAll();
  // Qt::Key_1 and Qt::Key_0 have the character codes of '1' and '0', so QChar(key) gives each
  // key's text.
  for (const int key : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_Return}) {
    const QString text = key == Qt::Key_Return ? QString() : QString(QChar(key));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(doc().zoomRate(), 100);
  EXPECT_EQ(window().canvasZoom(), 100);
  EXPECT_EQ(bar().comboText(QStringLiteral("miZoom")), QStringLiteral("100%"));
}

TEST_F(CommandDispatchTest, AValueTypedIntoABoxIsAppliedOnce) {
  // "12" is applied, "abc" is not a number and calls nothing, the picked "10" and the typed font
  // name are applied, one call each.
  type("miFontSize", QStringLiteral("12"));
  type("miFontSize", QStringLiteral("abc"));  // not a number: nothing
  pick("miFontSize", QStringLiteral("10"));
  type("miFont", QStringLiteral("Zz Label Font"));
  EXPECT_EQ(edits.calls, (QStringList{QStringLiteral("SetActBarFontSize 12"), QStringLiteral("SetActBarFontSize 10"),
                                      QStringLiteral("SetActBarFont Zz Label Font")}));
  edits.calls.clear();
  // An entry typed whole is also one the list holds: still applied once.
  type("miFontSize", QStringLiteral("14"));
  EXPECT_EQ(edits.calls, QStringList{QStringLiteral("SetActBarFontSize 14")});
}

TEST_F(CommandDispatchTest, ASizeTypedWithDecimalsIsTakenAsAWholeNumber) {
  struct Case {
    const char* typed;
    const char* call;  // null: nothing is called
  } cases[] = {
      {"10.5", "SetActBarFontSize 10"},  // halves to even
      {"11.5", "SetActBarFontSize 12"},
      {" 9.25 ", "SetActBarFontSize 9"},
      {"12pt", nullptr},
      {"", nullptr},
      {"40000", nullptr},  // beyond a 16-bit number
  };
  for (const Case& c : cases) {
    edits.calls.clear();
    type("miFontSize", QLatin1String(c.typed));
    EXPECT_EQ(edits.calls, c.call != nullptr ? QStringList{QLatin1String(c.call)} : QStringList()) << c.typed;
  }
}

}  // namespace
