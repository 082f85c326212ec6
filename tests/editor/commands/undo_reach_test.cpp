// Undo takes back one part a step and holds ten steps: a command that would destroy more parts
// than that (Clear, Cut) says so before it runs, naming itself and how many parts cannot come
// back, with Cancel as the answer Enter gives. Cancel leaves the document, the clipboard and the
// history as they were; OK runs the command, and Undo then brings back the last ten parts it
// destroyed. Commands that destroy nothing (paste, style, alignment, turns) run on any number of
// parts without a question, and the oldest of their steps drop. Ten parts or fewer never ask.

#include <functional>

#include "core/document_changes.h"
#include "editor/commands/alignment_commands.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/part_deletion.h"
#include "editor/commands/part_rotation.h"
#include "editor/commands/text_format.h"
#include "platform/message_box.h"
#include "tests/editor/commands/command_fixture.h"

namespace qlt::test {
namespace {

using UndoReachTest = CommandTest;

// What a document shows of its parts: names, places, styles and rotations, in list order.
QStringList PartsAsShown(const Document& doc) {
  QStringList shown;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    const PartsRec& part = doc.part(n);
    shown << QStringLiteral("%1 %2,%3 style %4 align %5 turn %6")
                 .arg(part.sPartsName)
                 .arg(part.dPosi_X)
                 .arg(part.dPosi_Y)
                 .arg(part.iFontStyle)
                 .arg(part.iAlign_LR)
                 .arg(part.iRotation);
  }
  return shown;
}

struct Command {
  const char* name;
  std::function<void(FakeCommandWindow&)> run;
  bool pastesAll = false;  // the clipboard holds every part; else the first part alone
  const char* asked = nullptr;  // the command the question names; none for one that never asks
};

const Command kCommands[] = {
    {"0: Clear", [](FakeCommandWindow& w) { DeleteParts(w); }, false, "クリア"},
    {"1: Cut", [](FakeCommandWindow& w) { CopyCutParts(w, 1); }, false, "切り取り"},
    {"2: Paste", [](FakeCommandWindow& w) { PasteParts(w, kPasteBelow); }, true},
    {"3: Bold", [](FakeCommandWindow& w) { ChangeStyle(w, 1); }},
    {"4: Right of the label", [](FakeCommandWindow& w) { MoveLR(w, LabelSide::kRight); }},
    {"5: Text centred", [](FakeCommandWindow& w) { StartSet_LR(w, 2); }},
    {"6: Turned right", [](FakeCommandWindow& w) { RotateStart(w, kTurnRight); }},
};

// `count` text parts, every one selected, and the clipboard the command's row asks for (a copy
// records no step).
void Prepare(FakeCommandWindow& window, const Command& command, int count) {
  Document& doc = window.document();
  for (int n = 0; n < count; ++n) {
    AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("P%1").arg(n), static_cast<int16_t>(n), 100.0 * n, 100, 100, 100));
  }
  doc.setSelected(0, true);
  if (command.pastesAll) SelectEveryFlag(doc);
  CopyCutParts(window, 0);
  SelectEveryFlag(doc);
}

TEST_F(UndoReachTest, ACommandDestroyingMorePartsThanUndoHoldsAsksAndCancelChangesNothing) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name);
    ShownDocument shown(window);
    Document& front = shown.doc;
    Prepare(window, command, kUndoSteps + 2);
    const QStringList before = PartsAsShown(front);
    const int clipboardBefore = window.clipboard().count();
    messages.shown.clear();
    messages.scriptAnswers({kAnswerCancel});
    command.run(window);
    if (command.asked == nullptr) {
      EXPECT_TRUE(messages.shown.empty()) << "nothing is destroyed: no question";
      EXPECT_NE(PartsAsShown(front), before) << "the command ran";
      EXPECT_EQ(UndoStepCount(), kUndoSteps) << "its oldest steps dropped";
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u) << "the command asked first";
    const MessageRequest& question = messages.shown[0];
    EXPECT_EQ(question.buttons, kButtonsOkCancel);
    EXPECT_EQ(question.defaultAnswer, kAnswerCancel) << "Enter answers Cancel";
    EXPECT_EQ(question.text, QStringLiteral("「%1」で 12 個のパーツが消えます。元に戻すで戻せるのは最後の 10 個だけで、2 "
                                            "個は元に戻せません。続けますか？")
                                 .arg(QString::fromUtf8(command.asked)));
    EXPECT_EQ(PartsAsShown(front), before);
    EXPECT_EQ(window.clipboard().count(), clipboardBefore);
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_FALSE(DocumentChanged(front));
  }
}

TEST_F(UndoReachTest, TenPartsRunWithoutAQuestion) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name);
    ShownDocument shown(window);
    Prepare(window, command, kUndoSteps);
    messages.shown.clear();
    command.run(window);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(UndoStepCount(), kUndoSteps) << "one step a part";
  }
}

// The user goes on (OK): the twelve parts go, and Undo brings back the last ten deleted, one a step.
TEST_F(UndoReachTest, ADeleteOfTwelveAskedAndAnsweredOkBringsBackTenByUndo) {
  AddParts(12);
  SelectEveryFlag(doc);
  DeleteParts(window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("「クリア」で 12 個のパーツが消えます。")));
  EXPECT_EQ(CountParts(doc.partList()), 0);
  for (int k = 0; k < 12; ++k) history.undo();
  QStringList back = PartNames(doc);
  back.sort();
  QStringList expected;
  for (int n = 2; n < 12; ++n) expected << QStringLiteral("P%1").arg(n);
  expected.sort();
  EXPECT_EQ(back, expected);
}

// The parts linked to a deleted link source go with it, a step each: one source and ten parts
// linked to it are eleven steps, which the question counts before the source's own question.
TEST_F(UndoReachTest, TheLinkedPartsOfADeletedSourceAreCounted) {
  PartsRec source = MakePart(PartKind::kText, QStringLiteral("A"), 0);
  source.iLinkSource = 1;
  AppendPart(doc, source);
  for (int n = 1; n <= kUndoSteps; ++n) {
    PartsRec linked = MakePart(PartKind::kText, QStringLiteral("L%1").arg(n), static_cast<int16_t>(n));
    linked.iDataMode = DataMode::kLinked;
    linked.sLinkName[0] = QStringLiteral("A");
    AppendPart(doc, linked);
  }
  doc.setSelected(0, true);
  messages.scriptAnswers({kAnswerCancel});
  DeleteParts(window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].number, -1) << "the undo question, before the source's own (124)";
  EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral(" 11 個のパーツが消えます"))) << messages.shown[0].text.toStdString();
  EXPECT_EQ(CountParts(doc.partList()), kUndoSteps + 1);
  EXPECT_EQ(UndoStepCount(), 0);
}

TEST_F(UndoReachTest, TheQuestionSpeaksEnglishToo) {
  LangFlag = 1;
  AddParts(11);
  SelectEveryFlag(doc);
  messages.scriptAnswers({kAnswerCancel});
  DeleteParts(window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("\"Clear\" removes 11 parts, and Undo brings back only the last 10: 1 of "
                                                   "them cannot be undone. Go on?"));
  EXPECT_EQ(messages.shown[0].caption, QStringLiteral("ORVANE KASTEL  Quillet"));
  EXPECT_EQ(CountParts(doc.partList()), 11);
}

}  // namespace
}  // namespace qlt::test
