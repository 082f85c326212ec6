// The data editor of one or several lines on the exchange record: line splitting and byte-exact
// round trips, its checks, Cancel and the close box, the 2D path, and the print-data change of
// the document window.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "core/bar_types.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "dialogs/modal_runner.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/nested_dialogs.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// MultiLineWork is a global exchange record. SetMultiLineForm reads it and OK writes the result
// back into it. SetUp blanks it so that no test starts from another test's record.
class MultiLineTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    MultiLineWork = BlankPartsRec;
  }
  // The editor on a record of `kind`, several lines or one, for a part of `on`.
  static void Prepare(MultiLineDialog& editor, Document& on, int16_t kind, bool severalLines) {
    // iOrder is cleared before the form opens. After a successful OK it is 1, while refused checks
    // and Cancel leave it at 0.
    MultiLineWork.iKind = kind;
    MultiLineWork.iMultiLine = severalLines ? 1 : 0;
    MultiLineWork.iOrder = 0;
    editor.SetMultiLineForm(on);
  }
  // Only the first iLineCount slots are listed. Stale slots beyond that stay hidden here, which is
  // why slot 49 is checked separately.
  static QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < MultiLineWork.iLineCount; ++i) lines << MultiLineWork.sLine[static_cast<std::size_t>(i)];
    return lines;
  }
};

// Traces: a\n\nb gives three lines of 1, 0 and 1 bytes. 51 lines are cut to 50. 120 a's ended by a
// break keep 100 bytes and lose the rest. 60 two-byte characters ended by a break keep 50
// characters, or 100 bytes, never half a character. The same 60 characters as the last line stay
// 120 bytes.
TEST_F(MultiLineTest, SeveralLinesAreSplitAtTheirBreaks) {
  AppendPart(doc, MakePart(PartKind::kText, QString()));
  struct Case {
    const char* name;
    QString text;
    QStringList lines;
    std::vector<int16_t> bytes;
  };
  const Case cases[] = {
      {"an empty line between", u"a\n\nb"_s, {u"a"_s, QString(), u"b"_s}, {1, 0, 1}},
      {"a break at the end adds no line", u"a\nb\n"_s, {u"a"_s, u"b"_s}, {1, 1}},
      {"fifty lines at most", QString(u"x\n"_s).repeated(51), QStringList(50, u"x"_s), std::vector<int16_t>(50, 1)},
      {"a line ended by a break keeps 100 bytes", QString(120, u'a') + u"\nz"_s, {QString(100, u'a'), u"z"_s}, {100, 1}},
      {"double-byte characters are not split", QString(60, u'あ') + u"\n"_s, {QString(50, u'あ')}, {100}},
      {"the last line stays whole", QString(60, u'あ'), {QString(60, u'あ')}, {120}},
      {"an empty text", QString(), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every slot is filled with old, so the check on slot 49 shows whether OK clears the slots it
    // does not use.
    MultiLineWork.sLine.fill(u"old"_s);
    MultiLineDialog editor;
    Prepare(editor, doc, PartKind::kText, true);
    editor.txtMulti->setPlainText(c.text);
    editor.okClicked();
    EXPECT_EQ(MultiLineWork.iOrder, 1);
    EXPECT_EQ(Lines(), c.lines);
    for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(MultiLineWork.iLineLen[i], c.bytes[i]) << i;
    EXPECT_EQ(MultiLineWork.sLine[49], c.lines.size() == 50 ? u"x"_s : QString());
  }

  // The record now holds the result of the last case, the empty text.
  MultiLineDialog reopened;
  Prepare(reopened, doc, PartKind::kText, true);
  const QStringList before = Lines();
  reopened.okClicked();
  EXPECT_EQ(Lines(), before) << "opening and confirming changes nothing";
}

// In raw mode the bytes in abRawText must pass through OK unchanged. A CRLF between text counts as
// a break, a trailing CRLF adds no line, and byte 0x01 splits nothing.
TEST_F(MultiLineTest, RawBytesRoundTrip) {
  AppendPart(doc, MakePart(PartKind::kText, QString()));
  struct Case {
    QByteArray bytes;
    int16_t count;
  };
  // The literal is split after \x01 because a hex escape takes every hex digit that follows it, so
  // a joined \x01B would be one character.
  for (const Case& c : {Case{QByteArray("A\r\nB"), 2}, Case{QByteArray("A\r\n"), 1}, Case{QByteArray("A\x01" "B"), 1}}) {
    MultiLineWork.iRawText = 1;
    MultiLineWork.abRawText = c.bytes;
    MultiLineWork.iLineLen[0] = static_cast<int16_t>(c.bytes.size());
    MultiLineDialog editor;
    Prepare(editor, doc, PartKind::kText, true);
    editor.okClicked();
    EXPECT_EQ(MultiLineWork.abRawText, c.bytes);
    EXPECT_EQ(MultiLineWork.iLineLen[0], c.bytes.size());
    EXPECT_EQ(MultiLineWork.iLineCount, c.count);
  }
}

// The barcode uses code set 2. Each case expects exactly one message number from OK, and iOrder
// must stay 0.
TEST_F(MultiLineTest, OneLineChecks) {
  PartsRec barcode = MakePart(PartKind::kBarcode, QString());
  barcode.iBarType = BarType::kCode128;
  barcode.iCode128Set = 2;
  AppendPart(doc, barcode);
  struct Case {
    const char* name;
    int16_t kind;
    QString text;
    int message;
  };
  const Case cases[] = {
      {"empty text part", PartKind::kText, QString(), 100},
      {"empty barcode", PartKind::kBarcode, QString(), 100},
      {"empty 2D code", PartKind::kBar2D, QString(), 100},
      {"odd digits in set C", PartKind::kBarcode, u"123"_s, 123},
      {"a letter in set C", PartKind::kBarcode, u"12AB"_s, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    MultiLineDialog editor;
    Prepare(editor, doc, c.kind, true);
    // Barcodes turn the request for several lines into one line. iMultiLine is then forced to 0
    // and the form reopened, so every kind is typed into txtSingle.
    EXPECT_FALSE(IsShownFlag(editor.txtMulti) && c.kind == PartKind::kBarcode) << "barcodes edit one line";
    EXPECT_EQ(MultiLineWork.iMultiLine, c.kind == PartKind::kBarcode ? 0 : 1);
    MultiLineWork.iMultiLine = 0;
    editor.SetMultiLineForm(doc);
    editor.txtSingle->setText(c.text);
    editor.okClicked();
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(MultiLineWork.iOrder, 0) << "the result stays unset";
  }
}

// A barcode's one line is checked as everywhere its data reaches the symbol, the message saying
// where and why; code set C holds pairs of digits whatever the check option adds.
TEST_F(MultiLineTest, ABarcodesLineIsCheckedAsEverywhereAndTheMessageSaysWhy) {
  UseLanguage(1);
  // Every part here uses check option 2, so the set C case shows that the check option does not
  // change the digit-pair rule.
  const auto barcode = [](int16_t type, int16_t codeSet) {
    PartsRec part = MakePart(PartKind::kBarcode, QString());
    part.iBarType = type;
    part.iCode128Set = codeSet;
    part.iCheckOpt = 2;
    return part;
  };
  struct Case {
    PartsRec part;
    QString text;
    QString told;  // the whole message; empty: taken
  };
  // @@ is accepted as a literal @, while a single @ is refused. 123 has an odd number of digits
  // for set C. The (01) element carries check digit 5 where 4 is computed. The JAN13 data is
  // accepted.
  const Case cases[] = {
      {barcode(BarType::kCode128, CodeSet::kAuto), u"MAIL@@CO.JP"_s, {}},
      {barcode(BarType::kCode128, CodeSet::kAuto), u"MAIL@CO.JP"_s,
       u"The print data are not correct.\nthe \"@\" at character 5 starts no escape: a literal \"@\" is written \"@@\""_s},
      {barcode(BarType::kCode128, CodeSet::kC), u"123"_s,
       u"Input even-digit data.\ncode set C carries digits in pairs: the 3 digits from character 1 are odd in number"_s},
      {barcode(BarType::kEan128, CodeSet::kAuto), u"0104912345678905"_s,
       u"The print data are not correct.\n(01): the check digit should be 4, not 5"_s},
      {barcode(BarType::kJan13, CodeSet::kA), u"4901234567894"_s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Globals are reset and rebuilt in this order for each case. Each check then runs on a fresh
    // document holding only that case's part.
    ResetGlobals();
    WindowDocument fresh;
    InitMessages();
    InitCtrlCodeTable();
    UseLanguage(1);
    AppendPart(fresh.doc, c.part);
    // The exchange record starts as a copy of the part, so the checks see its bar type, code set
    // and check option.
    MultiLineWork = c.part;
    messages.shown.clear();
    MultiLineDialog editor;
    Prepare(editor, fresh.doc, PartKind::kBarcode, false);
    editor.txtSingle->setText(c.text);
    editor.okClicked();
    if (c.told.isEmpty()) {
      EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
      continue;
    }
    // ASSERT stops the case before shown[0] is read when the count is wrong.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.told);
  }
}

// After the form opens, iOrder is set to 5. The expected record differs only by an iOrder of 0, so
// the typed text must not reach the record by either way of closing.
TEST_F(MultiLineTest, CancelAndTheCloseBoxChangeNothingButTheResult) {
  AppendPart(doc, MakePart(PartKind::kText, QString()));
  for (const bool closeBox : {false, true}) {
    MultiLineWork = BlankPartsRec;
    MultiLineWork.sLine[0] = u"kept"_s;
    MultiLineWork.iLineLen[0] = 4;
    MultiLineWork.iLineCount = 1;
    MultiLineDialog editor;
    Prepare(editor, doc, PartKind::kText, true);
    MultiLineWork.iOrder = 5;
    PartsRec expected = MultiLineWork;
    expected.iOrder = 0;
    editor.txtMulti->setPlainText(u"changed"_s);
    if (closeBox) {
      editor.show();
      editor.close();
    } else {
      editor.cmdCancel->click();
    }
    EXPECT_TRUE(MultiLineWork == expected) << (closeBox ? "close box" : "Cancel");
  }
}

// At 10 by 10, 40 A's do not fit. Message 122 appears and the old data stays. AB then fits,
// setting the data, a length of 2 and a result of 1.
TEST_F(MultiLineTest, DataMatrixDataThatDoesNotFitIsRefused) {
  PartsRec matrix = MakePart(PartKind::kBar2D, QString());
  matrix.iBar2DKind = 3;
  matrix.lDmSize_R = 10;
  matrix.lDmSize_C = 10;
  AppendPart(doc, matrix);
  MultiLineWork.sBar2DData = u"old"_s;
  MultiLineDialog editor;
  Prepare(editor, doc, PartKind::kBar2D, true);
  editor.txtMulti->setPlainText(QString(40, u'A'));
  editor.okClicked();
  EXPECT_EQ(messages.numbers(), std::vector<int>{122});
  EXPECT_EQ(MultiLineWork.sBar2DData, u"old"_s);
  editor.txtMulti->setPlainText(u"AB"_s);
  editor.okClicked();
  EXPECT_EQ(MultiLineWork.sBar2DData, u"AB"_s);
  EXPECT_EQ(MultiLineWork.iBar2DDataLen, 2);
  EXPECT_EQ(MultiLineWork.iOrder, 1);
}

// Each ScriptedRunner lives only inside its own block, so the first call is cancelled and the
// second confirmed. Cancel must return false and add no history step. OK must change ONE to TWO as
// a single step that one undo reverses.
TEST_F(MultiLineTest, DocumentWindowChangesPrintDataAsOneUndoStep) {
  PartsRec part = MakePart(PartKind::kText, u"T"_s);
  SetFixedLines(part, {u"ONE"_s});
  const int16_t n = AppendPart(doc, part);
  {
    const ScriptedRunner<MultiLineDialog> runner([](MultiLineDialog& editor) { editor.cmdCancel->click(); });
    EXPECT_FALSE(EditPartPrintData(doc, n));
  }
  EXPECT_TRUE(history.steps().empty());
  {
    const ScriptedRunner<MultiLineDialog> runner([](MultiLineDialog& editor) {
      EXPECT_EQ(editor.txtSingle->text(), u"ONE"_s);
      editor.txtSingle->setText(u"TWO"_s);
      editor.okClicked();
    });
    EXPECT_TRUE(EditPartPrintData(doc, n));
  }
  EXPECT_EQ(doc.part(n).sLine[0], u"TWO"_s);
  history.undo();
  EXPECT_EQ(doc.part(n).sLine[0], u"ONE"_s);
  EXPECT_NE(dynamic_cast<MultiLineEditorDialog*>(&CurrentMultiLineEditor()), nullptr) << "the editor dialogs open";
}

}  // namespace
}  // namespace qlt::test
