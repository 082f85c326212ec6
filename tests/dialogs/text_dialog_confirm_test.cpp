// OK of the text dialog: the validation table (message, page and focus of each failing
// fixture), the corrections made before the checks, the part slot, and the commit as one undo
// step that undo takes back.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "dialogs/date_format_frame.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using TextConfirmTest = DialogFixture;

// A text part with one fixed line, marked as a link source under the given name and set in Arial
// at size 10. The fixtures add one as "SRC" so that a new part's name or link can clash with it or
// join it.
PartsRec SourcePart(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kText, name, 0, 100, 100, 1000, 300);
  SetFixedLines(part, {data});
  part.iLinkSource = 1;
  part.sFontName = QStringLiteral("Arial");
  part.dFontSize_Y = 10;
  return part;
}


// Each case starts from a fresh document whose only part is the source "SRC" in slot 0. It loads a
// new part (index -1) on face c.face, applies setUp and presses OK once. A failing check must show
// exactly its one message, select its page and move the focus. It must also keep the dialog open
// and leave slot 1 empty with no undo step.
TEST_F(TextConfirmTest, FailingFixturesStopWithTheirMessagePageAndFocus) {
  struct Case {
    const char* name;
    int16_t face;
    std::function<void(TextPartDialog&)> setUp;
    int message;
    int tab;          // the page selected afterwards
    const char* focus;  // the control that has the focus, "" for none asked
  };
  const Case cases[] = {
      {"empty fixed data", 0, [](TextPartDialog&) {}, 100, 1, "txtData"},
      {"link source without a name", 0,
       [](TextPartDialog& d) {
         d.txtData->setText(QStringLiteral("X"));
         d.chkLinkSrc->setChecked(true);
       },
       101, 1, "txtComment"},
      {"link source with a name in use", 0,
       [](TextPartDialog& d) {
         d.txtData->setText(QStringLiteral("X"));
         d.chkLinkSrc->setChecked(true);
         d.txtComment->setText(QStringLiteral("SRC"));
       },
       105, 1, "txtComment"},
      {"variable data without a name", 0, [](TextPartDialog& d) { d.optDataInput.choose(1); }, 101, 1, "txtComment"},
      {"numbered characters that are not digits", 0,
       [](TextPartDialog& d) {
         d.txtData->setText(QStringLiteral("AB"));
         d.numbering->chkNubering->setChecked(true);
       },
       103, 1, "txtData"},
      {"maximum with a skip character", 0,
       [](TextPartDialog& d) {
         d.txtData->setText(QStringLiteral("1"));
         d.numbering->chkNubering->setChecked(true);
         d.numbering->cmbSkip->setCurrentIndex(9);
         d.numbering->txtMaxNum->setText(QStringLiteral("9"));
       },
       130, 0, "txtMaxNum"},
      {"link mode with nothing joined", 0, [](TextPartDialog& d) { d.optDataInput.choose(2); }, 104, 1, "cmbLinkName"},
      {"link mode copying a stretch of nothing", 0,
       [](TextPartDialog& d) {
         d.optDataInput.choose(2);
         d.link->optLinkCopy.choose(1);
       },
       137, 1, "cmbLinkName"},
      {"date mode without items", 0, [](TextPartDialog& d) { d.optDataInput.choose(3); }, 100, 0, ""},
      {"date link source with a name in use", 0,
       [](TextPartDialog& d) {
         d.optDataInput.choose(3);
         d.dateFormat->appendItem(4);
         d.chkLinkSrc->setChecked(true);
         d.txtComment->setText(QStringLiteral("SRC"));
       },
       105, 1, "txtComment"},
      {"dot font outside printable ASCII", 1, [](TextPartDialog& d) { d.txtData->setText(QStringLiteral("ａ")); }, 128,
       1, "txtData"},
      {"check method on letters", 0,
       [](TextPartDialog& d) {
         d.cmbChkDejit->setCurrentIndex(1);
         d.txtData->setText(QStringLiteral("12A"));
       },
       129, 1, "txtData"},
      {"GS1 data shorter than its identifier", 2,
       [](TextPartDialog& d) {
         d.txtComment->setText(QStringLiteral("SSCC"));
         d.txtData->setText(QStringLiteral("123456789012"));
       },
       135, 0, ""},
      {"GS1 data against its mask", 2,
       [](TextPartDialog& d) {
         d.txtComment->setText(QStringLiteral("SSCC"));
         d.txtData->setText(QStringLiteral("1234567890ABC"));
       },
       122, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    WindowDocument fresh;
    // The history follows the fresh document, so a stored part would show up here as a step.
    history.follow(fresh.doc);
    InitMessages();
    InitDefaults();
    AppendPart(fresh.doc, SourcePart(QStringLiteral("SRC"), QStringLiteral("1")));
    // Messages raised while building the document are dropped, so only those from OK are compared.
    messages.shown.clear();
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(fresh.doc, -1, c.face));
    // Counting starts before setUp, so a close caused by any later step would show.
    const CloseCounter closes(dialog);
    c.setUp(dialog);
    dialog.okClicked();
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(dialog.tabParts->currentIndex(), c.tab);
    // An empty focus name skips the focus check.
    if (*c.focus != '\0') {
      ASSERT_NE(dialog.focusWidget(), nullptr);
      EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(closes.count, 0) << "the dialog stays open";
    // The source sits in slot 0, so a wrongly stored new part would appear in slot 1.
    EXPECT_EQ(fresh.doc.part(1).iKind, PartKind::kEmpty) << "nothing stored";
    EXPECT_EQ(static_cast<int>(history.steps().size()), 0);
  }
}

// OK corrects out-of-range numbering and link values in their boxes before any check runs. The
// corrections therefore stay even though the empty data box then stops the commit with message
// 100.
TEST_F(TextConfirmTest, CorrectionsBeforeTheChecksStayInTheBoxes) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  NumberingFrame& numbering = *dialog.numbering;
  numbering.chkNubering->setChecked(true);
  numbering.txtLength->setText(QStringLiteral("3"));
  numbering.txtMaxNum->setText(QStringLiteral("100"));
  numbering.txtResetNum->setText(QStringLiteral("200"));
  numbering.txtAddVal->setText(QStringLiteral("500"));
  numbering.txtIdentical->setText(QStringLiteral("0"));
  dialog.link->txtLinkLength->setText(QStringLiteral("0"));
  dialog.okClicked();  // stops at the empty data
  // With a maximum of 100, a reset of 200 comes back as 0 and a step of 500 as 100. A repeat of 0
  // and a link length of 0 both come back as 1.
  EXPECT_EQ(numbering.txtResetNum->text(), QStringLiteral("0"));
  EXPECT_EQ(numbering.txtAddVal->text(), QStringLiteral("100"));
  EXPECT_EQ(numbering.txtIdentical->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.link->txtLinkLength->text(), QStringLiteral("1"));
  EXPECT_EQ(messages.numbers(), std::vector<int>{100});

  // In pattern 1 the same correction gives letters: reset "C", above maximum "B", comes back as
  // "A" rather than "0".
  numbering.optNumPtn.choose(1);
  numbering.txtMaxNum->setText(QStringLiteral("B"));
  numbering.txtResetNum->setText(QStringLiteral("C"));
  dialog.okClicked();
  EXPECT_EQ(numbering.txtResetNum->text(), QStringLiteral("A"));
}

// The source takes slot 0, so the new part goes to slot 1, the first free one.
TEST_F(TextConfirmTest, NewPartIsStoredAsOneUndoStep) {
  AppendPart(doc, SourcePart(QStringLiteral("SRC"), QStringLiteral("1")));
  window.calls.clear();  // what building the document drew
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.txtData->setText(QStringLiteral("HELLO"));
  dialog.okClicked();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const PartsRec& stored = doc.part(1);
  EXPECT_EQ(stored.iKind, PartKind::kText);
  EXPECT_EQ(stored.sLine[0], QStringLiteral("HELLO"));
  // Five bytes, one for each ASCII character of "HELLO".
  EXPECT_EQ(stored.iLineLen[0], 5);
  EXPECT_EQ(stored.iRedraw, 1);
  EXPECT_EQ(doc.selectFlag()[1], -1);
  EXPECT_EQ(static_cast<int>(history.steps().size()), 1);
  // The selection is cleared first and the edit redrawn last; the calls between them are not fixed
  // here.
  EXPECT_EQ(window.calls.front(), "ClearSelection -1");
  EXPECT_EQ(window.calls.back(), "RedrawAfterEdit");
  EXPECT_EQ(window.lastRedraw[1], -1);

  // One undo takes the whole commit back, leaving slot 1 empty again.
  history.undo();
  EXPECT_EQ(doc.part(1).iKind, PartKind::kEmpty);
}

TEST_F(TextConfirmTest, EditedPartUndoRestoresTheRecord) {
  const int16_t n = AppendPart(doc, SourcePart(QStringLiteral("SRC"), QStringLiteral("OLD")));
  const PartsRec original = doc.part(n);
  window.calls.clear();  // what building the document drew
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, n, 0));
  dialog.txtData->setText(QStringLiteral("NEW"));
  dialog.okClicked();
  EXPECT_EQ(doc.part(n).sLine[0], QStringLiteral("NEW"));
  EXPECT_EQ(static_cast<int>(history.steps().size()), 1);
  // The part's old place is painted white before the edit, its new place after it.
  const std::vector<std::string> expected = {"ClearSelection -1", "RedrawBackModeParts", "EraseMarkedParts BF",
                                             "EraseMarkedParts BF", "RedrawAfterEdit"};
  EXPECT_EQ(window.calls, expected);
  history.undo();
  // Record equality covers every field, so the undo restores the whole part, not just its data.
  EXPECT_TRUE(doc.part(n) == original);
}

// Each case fills slots 0 to parts - 1 with distinctly named link sources, then adds one more
// part. With 198 parts the new one is stored as the 199th. With 199 or 200 parts it is refused
// with message 2, so at most 199 parts are ever stored. The dialog closes after OK either way.
TEST_F(TextConfirmTest, PartSlots) {
  struct Case {
    const char* name;
    int parts;  // parts already in the document
    std::vector<int> messages;
    bool stored;
  };
  const Case cases[] = {
      {"parts 0 to 197 take one more", 198, {}, true},
      {"the first free slot is 199", 199, {2}, false},
      {"no slot is free", 200, {2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    WindowDocument fresh;
    InitMessages();
    InitDefaults();
    messages.shown.clear();
    // grow makes room for c.parts slots before PutPart writes into each of them.
    fresh.doc.grow(c.parts);
    for (int i = 0; i < c.parts; ++i) test::PutPart(fresh.doc, static_cast<int16_t>(i), SourcePart(QStringLiteral("P%1").arg(i), QStringLiteral("1")));
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(fresh.doc, -1, 0));
    const CloseCounter closes(dialog);
    dialog.txtData->setText(QStringLiteral("X"));
    dialog.okClicked();
    EXPECT_EQ(messages.numbers(), c.messages);
    EXPECT_EQ(closes.count, 1) << "the dialog closes";
    EXPECT_EQ(CountParts(fresh.doc.partList()), c.parts + (c.stored ? 1 : 0));
  }
}

// The linked part in slot 0 joins "SRC", the source loaded from slot 1. Renaming the source asks
// with message 112. Cancel puts the old name back on page 1 and stores nothing. OK deletes the
// linked part before storing the edit.
TEST_F(TextConfirmTest, RenamedLinkSourceDeletesItsLinkedPartsBeforeTheEdit) {
  PartsRec linked = MakePart(PartKind::kText, QString(), 0);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  AppendPart(doc, linked);
  const int16_t source = AppendPart(doc, SourcePart(QStringLiteral("SRC"), QStringLiteral("1")));
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, source, 0));
  dialog.txtComment->setText(QStringLiteral("RENAMED"));
  messages.scriptAnswers({kAnswerCancel});
  dialog.okClicked();
  EXPECT_EQ(dialog.txtComment->text(), QStringLiteral("SRC"));
  EXPECT_EQ(dialog.tabParts->currentIndex(), 1);
  EXPECT_EQ(CountParts(doc.partList()), 2) << "nothing stored after Cancel";

  dialog.txtComment->setText(QStringLiteral("RENAMED"));
  messages.scriptAnswers({kAnswerOk});
  dialog.okClicked();
  // The message list is not cleared between the two OKs, so it holds both questions.
  EXPECT_EQ(messages.numbers(), (std::vector<int>{112, 112}));
  ASSERT_EQ(CountParts(doc.partList()), 1);
  // Deleting slot 0 moves the edited source down into slot 0.
  EXPECT_EQ(doc.part(0).sPartsName, QStringLiteral("RENAMED")) << "the edited part moved down, intact";
  EXPECT_EQ(doc.part(0).sLine[0], QStringLiteral("1"));
}

// Two new parts on the assist face each show message 201 once, and are stored. Editing the first
// one later shows nothing.
TEST_F(TextConfirmTest, AssistPartsExplainJoiningOnlyWhenNew) {
  for (int i = 0; i < 2; ++i) {
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, -1, 2));
    dialog.txtComment->setText(QStringLiteral("AI%1").arg(i));
    dialog.txtData->setText(QStringLiteral("12345678901234567"));
    dialog.okClicked();
  }
  EXPECT_EQ(messages.numbers(), (std::vector<int>{201, 201}));
  EXPECT_EQ(doc.part(0).bGs1, 1);
  EXPECT_EQ(doc.part(0).iNoPrint, 1);
  // No identifier row was picked, so the part takes "(00)", the row the assist face selects on
  // load.
  EXPECT_EQ(doc.part(0).sGs1Ai, QStringLiteral("(00)"));

  messages.shown.clear();
  TextPartDialog edit;
  ASSERT_TRUE(edit.Load(doc, 0, 2));
  edit.okClicked();
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace qlt::test
