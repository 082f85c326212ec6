// The print-data grid on the parts of the current document: its rows, the byte limits of its
// data cells, the key filter, storing, and the first failing check of a run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QWidget>
#include <utility>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "core/widgets/refused_keys.h"
#include "print/widgets/print_data_grid.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/print/grid_data_document.h"
#include "tests/support/document_parts.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::RecordingMessageSink;
using namespace Qt::StringLiterals;

// Stands in for the control-code palette: each showing is counted, the palette asked for must be
// number 1, and every string in presses is handed to the callback in order, as if the user had
// pressed those codes one after another.
class FakePalette : public ControlCodePalette {
 public:
  // The codes pressed on the next showing; a test sets them before ctrlInClicked, and with none
  // set the palette shows and nothing reaches the cell.
  QStringList presses;
  int shown = 0;
  void StartCtrlDisp(int16_t iNo, const std::function<void(const QString&)>& pressed) override {
    ++shown;
    EXPECT_EQ(iNo, 1);
    for (const QString& code : presses) pressed(code);
  }
};

// Stands in for the multi-line editor: each showing is counted and edit, when set, runs in place
// of the user's typing, usually by writing MultiLineWork; with no edit the work area is left as it
// was.
class FakeEditor : public MultiLineEditor {
 public:
  std::function<void()> edit;
  int shown = 0;
  void showModalOn(Document&) override {
    ++shown;
    if (edit) edit();
  }
};

// A text part in variable mode with one line of data whose byte limit is iVarLen[0]; its comment
// is the name plus " comment", which the grid shows in comment mode.
PartsRec VariableText(const QString& name, const QString& data, int16_t maxBytes) {
  PartsRec part = MakePart(PartKind::kText, name);
  part.iDataMode = DataMode::kVariable;
  part.sComment = name + QStringLiteral(" comment");
  part.sVarLine[0] = data;
  part.iVarLen[0] = maxBytes;
  part.iVarCount = 1;
  part.sFontName = QStringLiteral("ＭＳ ゴシック");  // a font that takes double-byte characters
  return part;
}

// A barcode part in variable mode: codeSet goes into iCode128Set, the data into sBarVarData and
// the byte limit into iBarVarInLen.
PartsRec VariableBarcode(const QString& name, int16_t barType, int16_t codeSet, const QString& data,
                         int16_t maxBytes) {
  PartsRec part = MakePart(PartKind::kBarcode, name);
  part.iDataMode = DataMode::kVariable;
  part.iBarType = barType;
  part.iCode128Set = codeSet;
  part.sBarVarData = data;
  part.iBarVarInLen = maxBytes;
  return part;
}

// A two-dimensional symbol part in variable mode, of the given kind, with its data and byte limit.
PartsRec Variable2D(const QString& name, int16_t kind, const QString& data, int16_t maxBytes) {
  PartsRec part = MakePart(PartKind::kBar2D, name);
  part.iDataMode = DataMode::kVariable;
  part.iBar2DKind = kind;
  part.sBar2DVarData = data;
  part.iBar2DVarLen = maxBytes;
  return part;
}

// Each test starts from reset globals with the control-code table, the messages and the bar type
// names for language 1 loaded, and TearDown resets them again so no state reaches the next test.
class PrintDataGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitCtrlCodeTable();
    InitMessages();
    SetBarTypeNames(1);
    LangFlag = 1;
  }
  void TearDown() override { ResetGlobals(); }

  // A reference into document_; newDocument replaces that document, so a reference taken before it
  // must not be used after it.
  Document& doc() { return *document_; }
  // A new document in place of the test's, without a grid until one is asked for.
  void newDocument() {
    // The grid is dropped first so it never outlives the document it was built on.
    grid_.reset();
    document_ = std::make_unique<Document>();
  }

  // Built on first use, so every part appended before the first call gets its row; parts appended
  // later show only after the grid is filled again.
  PrintDataGrid& grid() {
    if (!grid_) {
      grid_ = std::make_unique<PrintDataGrid>(doc(), &window_, palette_, editor_);
      grid_->SetDispColumnTitle();
      grid_->FillPrintDataGrid(0);
    }
    return *grid_;
  }

  // Types the text into the data cell of the row through the cell's editor.
  QString typeInto(int row, const QString& text) { return test::TypeIntoDataCell(grid(), row, text); }

  // Private folders for the lifetime of each test.
  test::PrivateFolders folders_;
  // The parent the grid is built on.
  QWidget window_;
  FakePalette palette_;
  FakeEditor editor_;
  std::unique_ptr<Document> document_ = std::make_unique<Document>();
  // Declared last so it is destroyed first, before the document, editor, palette and window it was
  // given.
  std::unique_ptr<PrintDataGrid> grid_;
};

TEST_F(PrintDataGridTest, RowsOnlyForVariablePartsInPartOrderWithTheirColumns) {
  AppendPart(doc(), MakePart(PartKind::kText, QStringLiteral("FIXED")));
  AppendPart(doc(), VariableText(QStringLiteral("NAME"), QStringLiteral("Alice"), 20));
  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("LINKED"));
  linked.iDataMode = DataMode::kLinked;
  AppendPart(doc(), linked);
  PartsRec serial = VariableText(QStringLiteral("SERIAL"), QStringLiteral("0001"), 4);
  serial.iNumbering = 1;
  serial.iFixLength = 1;
  AppendPart(doc(), serial);
  AppendPart(doc(),
             VariableBarcode(QStringLiteral("CODE"), BarType::kCode128, CodeSet::kB, QStringLiteral("AB12"), 12));
  AppendPart(doc(), Variable2D(QStringLiteral("QR"), 0, QStringLiteral("qr data"), 30));

  PrintDataGrid& g = grid();
  // Six parts give four rows: the fixed part and the linked part have none.
  ASSERT_EQ(g.iGridRows(), 4);
  EXPECT_TRUE(g.vaSpread()->isEnabled());
  EXPECT_EQ(g.columnTitle(2), QStringLiteral("Byte"));
  const QString names[] = {"NAME", "SERIAL", "CODE", "QR"};
  // The fixed-length serial part shows its limit with a marker after it; the others show the limit
  // alone.
  const QString bytes[] = {"20", "4(固定)", "12", "30"};
  const QString data[] = {"Alice", "0001", "AB12", "qr data"};
  // GetRowPartsNo maps each row, counted from 1, to the part's index in the document, skipping
  // indexes 0 and 2.
  const int parts[] = {1, 3, 4, 5};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(g.cellText(1, row), names[row - 1]);
    EXPECT_EQ(g.cellText(2, row), bytes[row - 1]);
    EXPECT_EQ(g.cellText(3, row), data[row - 1]);
    EXPECT_EQ(g.GetRowPartsNo(row), parts[row - 1]);
  }
  // Row 5 lies beyond the rows and holds no text.
  EXPECT_EQ(g.cellText(1, 5), QString());

  // Typed data survives the switch to comment mode, which shows the comments.
  g.setCellText(3, 1, QStringLiteral("Bob"));
  // Switches column 2 from byte limits to comments; the data column keeps what was typed.
  g.dispChgClicked();
  EXPECT_EQ(g.columnTitle(2), QStringLiteral("Comment"));
  EXPECT_EQ(g.cellText(2, 1), QStringLiteral("NAME comment"));
  EXPECT_EQ(g.cellText(3, 1), QStringLiteral("Bob"));

  // Stored into the parts, with the count mode.
  g.countsPages = [] { return false; };
  g.StorePrintData();
  EXPECT_EQ(std::as_const(doc()).part(1).sVarLine[0], QStringLiteral("Bob"));
  // The stored length is the byte count of "Bob": 3.
  EXPECT_EQ(std::as_const(doc()).part(1).iVarInLen[0], 3);
  EXPECT_EQ(std::as_const(doc()).part(4).sBarPrint, QStringLiteral("AB12"));
  EXPECT_EQ(std::as_const(doc()).part(5).sBar2DPrint, QStringLiteral("qr data"));
  // 7 is the byte count of "qr data".
  EXPECT_EQ(std::as_const(doc()).part(5).iBar2DPrintLen, 7);
  EXPECT_EQ(doc().pageInfo().iCountMode, 1);
}

// With no variable part, the grid has no rows, is disabled and passes its check without a message.
TEST_F(PrintDataGridTest, ADocumentWithoutVariablePartsGivesADisabledEmptyGrid) {
  AppendPart(doc(), MakePart(PartKind::kText, QStringLiteral("FIXED")));
  RecordingMessageSink sink;
  EXPECT_EQ(grid().iGridRows(), 0);
  EXPECT_FALSE(grid().vaSpread()->isEnabled());
  EXPECT_EQ(grid().CheckPrintData(1), 0);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PrintDataGridTest, ADoubleByteCharacterCountsTwoBytesAgainstTheLimit) {
  AppendPart(doc(), VariableText(QStringLiteral("JA"), QString(), 5));
  // A cell's limit is the part's byte limit, counted in bytes, not characters.
  EXPECT_EQ(grid().cellMaxLength(1), 5);
  // "日本" is 4 bytes; a third double-byte character would make 6, one more single byte fits.
  EXPECT_EQ(typeInto(1, QStringLiteral("日本語")), QStringLiteral("日本"));
  EXPECT_EQ(typeInto(1, QStringLiteral("AB")), QStringLiteral("日本A"));
  // 2 + 2 + 1 bytes: exactly the limit of 5.
  EXPECT_EQ(AnsiLength(grid().cellText(3, 1)), 5);
}

TEST_F(PrintDataGridTest, EscapesOfCode128DataDoNotCountAgainstItsLimit) {
  AppendPart(doc(),
             VariableBarcode(QStringLiteral("GS1"), BarType::kCode128, CodeSet::kAuto, QStringLiteral("@<FNC1>12"), 6));
  // Filled with an escape already in the cell: its 7 written bytes are on top of the 6.
  EXPECT_EQ(grid().cellMaxLength(1), 13);
  // "@<FNC1>" typed: the limit grows at key-up by the bytes the escape takes, so the six bytes
  // of data still fit, and no seventh.
  grid().setCellText(3, 1, QString());
  grid().FillPrintDataGrid(1);
  // With the cell emptied and the grid filled again, the limit falls back to the plain 6 bytes.
  EXPECT_EQ(grid().cellMaxLength(1), 6);
  EXPECT_EQ(typeInto(1, QStringLiteral("@<FNC1>1234567")), QStringLiteral("@<FNC1>123456"));
  // After typing, the limit is 6 + 7, the 7 being the bytes of "@<FNC1>".
  EXPECT_EQ(grid().cellMaxLength(1), 13);
}

// The document keeps 50 bytes of a barcode's data, escapes as written: neither the escapes a cell
// holds nor those the palette appends take it past them, and a refusal says why.
TEST_F(PrintDataGridTest, EscapesNeverTakeABarcodesCellPastWhatTheDocumentKeeps) {
  // 16 + 5 + 7 + 5 + 7 + 9 bytes: 49, one short of what the document keeps.
  const QString filled = QStringLiteral("0109501234543215" "10ABC" "@<FNC1>" "21XYZ" "@<FNC1>" "240ABCDEF");
  AppendPart(doc(), VariableBarcode(QStringLiteral("GS1"), BarType::kEan128, CodeSet::kAuto, filled, 50));
  ASSERT_EQ(AnsiLength(filled), 49);
  // The cap is the 50 the document keeps, not the 36 bytes of data plus 14 of escapes.
  EXPECT_EQ(grid().cellMaxLength(1), 50) << "50 bytes of data and 14 of escapes would be 64";
  // Static so the capture-free lambda can reach it, and set to 0 each run because a static keeps
  // its value between runs.
  static int beeps = 0;
  beeps = 0;
  // SetRefusedKeyBeep returns the previous beep, which is put back at the end so later tests get
  // it.
  const RefusedKeyBeep desktop = SetRefusedKeyBeep([] { ++beeps; });
  grid().setActiveCell(3, 1);
  palette_.presses = {QStringLiteral("FNC1")};
  // "@<FNC1>" would take the 49 bytes to 56, so the press is refused: the cell stays as it was and
  // one beep sounds.
  grid().ctrlInClicked();
  EXPECT_EQ(grid().cellText(3, 1), filled);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(QToolTip::text(),
            QStringLiteral("The document keeps at most 50 bytes of this data (escapes count as written)"));
  // "I" takes the cell to 50 bytes; "J" would make 51 and is refused with a second beep.
  EXPECT_EQ(typeInto(1, QStringLiteral("IJ")), filled + u'I');
  EXPECT_EQ(beeps, 2);
  SetRefusedKeyBeep(desktop);
}

TEST_F(PrintDataGridTest, KeysAreFilteredByTheRowsPart) {
  PartsRec itf = VariableBarcode(QStringLiteral("ITF"), BarType::kItf, CodeSet::kA, QString(), 10);
  AppendPart(doc(), itf);
  AppendPart(doc(), VariableText(QStringLiteral("ANY"), QString(), 10));
  static int beeps = 0;
  beeps = 0;
  const RefusedKeyBeep desktop = SetRefusedKeyBeep([] { ++beeps; });
  LangFlag = 1;
  // The ITF row takes only digits: "a" is dropped with one beep and a tooltip naming it.
  EXPECT_EQ(typeInto(1, QStringLiteral("1a2")), QStringLiteral("12"));
  EXPECT_EQ(beeps, 1) << "the refused key is told";
  EXPECT_EQ(QToolTip::text(), QStringLiteral("\"a\" cannot be typed here: this box takes only 0-9"));
  // The text row takes any key, so no beep is added.
  EXPECT_EQ(typeInto(2, QStringLiteral("1a2")), QStringLiteral("1a2"));
  EXPECT_EQ(beeps, 1);
  SetRefusedKeyBeep(desktop);
}

TEST_F(PrintDataGridTest, MovesIntoOtherColumnsOrBeyondTheRowsAreRefused) {
  AppendPart(doc(), VariableBarcode(QStringLiteral("C128A"), BarType::kCode128, CodeSet::kA, QString(), 10));
  AppendPart(doc(), VariableBarcode(QStringLiteral("C128AUTO"), BarType::kCode128, CodeSet::kAuto, QString(), 10));
  PartsRec multi = VariableText(QStringLiteral("MULTI"), QString(), 10);
  multi.iMultiLine = 1;
  AppendPart(doc(), multi);
  PrintDataGrid& g = grid();
  // Only the data column, 3, may be entered; columns 1, 2 and 4 are refused.
  for (const int col : {1, 2, 4}) EXPECT_FALSE(g.cellLeave(col, 1));
  // Rows 0 and 4 lie outside the three rows and are refused like other columns.
  EXPECT_FALSE(g.cellLeave(3, 0));
  EXPECT_FALSE(g.cellLeave(3, 4));
  EXPECT_FALSE(g.rowLeave(4));

  // The palette list is enabled on the Code 128 rows and disabled after leaving row 2, and stays
  // off on the multi-line row, where the multi-line button is enabled.
  EXPECT_TRUE(g.cellLeave(3, 1));
  EXPECT_TRUE(g.cmbCtrlIn()->isEnabled());
  EXPECT_TRUE(g.rowLeave(1));
  EXPECT_TRUE(g.cmbCtrlIn()->isEnabled());
  EXPECT_TRUE(g.cellLeave(3, 2));
  EXPECT_TRUE(g.cmbCtrlIn()->isEnabled());
  EXPECT_TRUE(g.rowLeave(2));
  EXPECT_FALSE(g.cmbCtrlIn()->isEnabled());
  EXPECT_TRUE(g.cellLeave(3, 3));
  EXPECT_TRUE(g.cmdMulti()->isEnabled());
  EXPECT_FALSE(g.cmbCtrlIn()->isEnabled());
  // The data cell of row 3, the multi-line part, is read-only, as its lines come from the editor;
  // row 1 is typed into directly.
  EXPECT_TRUE(g.cellReadOnly(3));
  EXPECT_FALSE(g.cellReadOnly(1));
}

TEST_F(PrintDataGridTest, PaletteAndMultiLineEditorFillTheActiveCell) {
  AppendPart(doc(), VariableBarcode(QStringLiteral("C128A"), BarType::kCode128, CodeSet::kA, QStringLiteral("AB"), 10));
  PartsRec multi = VariableText(QStringLiteral("MULTI"), QStringLiteral("one"), 10);
  multi.iMultiLine = 1;
  AppendPart(doc(), multi);
  PrintDataGrid& g = grid();
  g.setActiveCell(3, 1);
  // Each pressed code is appended to the cell's data as an escape, "CR" as "@<CR>".
  palette_.presses = {QStringLiteral("CR"), QStringLiteral("LF")};
  g.ctrlInClicked();
  EXPECT_EQ(g.cellText(3, 1), QStringLiteral("AB@<CR>@<LF>"));

  g.setActiveCell(3, 2);
  // The editor writes two lines of 5 and 6 bytes into the shared work area, as if typed.
  editor_.edit = [] {
    MultiLineWork.sLine[0] = QStringLiteral("first");
    MultiLineWork.iLineLen[0] = 5;
    MultiLineWork.sLine[1] = QStringLiteral("second");
    MultiLineWork.iLineLen[1] = 6;
    MultiLineWork.iLineCount = 2;
  };
  g.multiClicked();
  EXPECT_EQ(editor_.shown, 1);
  // The cell shows only the first line; the second goes straight into the part, and its line count
  // becomes 2.
  EXPECT_EQ(g.cellText(3, 2), QStringLiteral("first"));
  EXPECT_EQ(std::as_const(doc()).part(1).sVarLine[1], QStringLiteral("second"));
  EXPECT_EQ(std::as_const(doc()).part(1).iVarCount, 2);
}

TEST_F(PrintDataGridTest, UpAndDownExchangeTheTwoVariablePartsOverOthers) {
  AppendPart(doc(), VariableText(QStringLiteral("A"), QStringLiteral("a"), 10));
  AppendPart(doc(), MakePart(PartKind::kText, QStringLiteral("FIXED")));
  AppendPart(doc(), VariableText(QStringLiteral("B"), QStringLiteral("b"), 10));
  PrintDataGrid& g = grid();
  // Row 2 is part B; upClicked exchanges it with A, the variable part above it, over the fixed
  // part between them.
  g.setActiveCell(3, 2);
  g.setCellText(3, 2, QStringLiteral("typed"));
  g.upClicked();
  EXPECT_EQ(test::PartNames(doc()), (QStringList{"B", "FIXED", "A"}));
  EXPECT_EQ(g.activeRow(), 1);
  EXPECT_EQ(g.cellText(1, 1), QStringLiteral("B"));
  // The typed data moves with its row, and the active row follows the moved part.
  EXPECT_EQ(g.cellText(3, 1), QStringLiteral("typed"));
  g.upClicked();  // the first: nothing to exchange with
  EXPECT_EQ(test::PartNames(doc()), (QStringList{"B", "FIXED", "A"}));
  EXPECT_EQ(g.activeRow(), 1);
}

// One check of CheckPrintData: the part added as row 2, the mode passed to the check and the
// message number it must show, 0 when it passes.
struct CheckCase {
  const char* what;
  std::function<PartsRec()> part;
  int16_t mode;
  // 0 means the check passes with no message; any other value is the one message the check must
  // show.
  int message;  // 0: passes
};

TEST_F(PrintDataGridTest, TheFirstFailingCheckGivesItsMessageAndActivatesTheRow) {
  const CheckCase cases[] = {
      {"1: not in code set A", [] { return VariableBarcode("C128", BarType::kCode128, CodeSet::kA, "ab", 10); }, 1, 122},
      {"1b: odd digits in set C", [] { return VariableBarcode("C128", BarType::kCode128, CodeSet::kC, "123", 10); }, 1, 123},
      {"1: AUTO after a change to set C", [] { return VariableBarcode("C128", BarType::kCode128, CodeSet::kAuto, "@<C>123", 10); }, 1, 123},
      {"1: AUTO with a lone @", [] { return VariableBarcode("C128", BarType::kCode128, CodeSet::kAuto, "A@GB", 10); }, 1, 122},
      {"1: AUTO with a literal @", [] { return VariableBarcode("C128", BarType::kCode128, CodeSet::kAuto, "A@@GB", 10); }, 1, 0},
      {"1: GS1-128 of a wrong check digit",
       [] { return VariableBarcode("GS1", BarType::kEan128, CodeSet::kAuto, "0104912345678905", 20); }, 1, 122},
      {"1: JAN-13 of a wrong check digit",
       [] { return VariableBarcode("JAN", BarType::kJan13, CodeSet::kA, "4901234567895", 13); }, 1, 122},
      {"1: JAN-13 of eleven digits",
       [] { return VariableBarcode("JAN", BarType::kJan13, CodeSet::kA, "49012345678", 13); }, 1, 122},
      {"2: dot font outside ASCII",
       [] {
         PartsRec p = VariableText("DOT", "日", 10);
         p.iDotFont = 1;
         return p;
       },
       1, 128},
      {"3: check digit on letters",
       [] {
         PartsRec p = VariableText("CD", "12A", 10);
         p.iCheckDigit = 1;
         return p;
       },
       1, 129},
      {"4: DataMatrix size too small",
       [] {
         PartsRec p = Variable2D("DM", 3, QString(200, u'7'), 300);
         p.lDmSize_R = 10;
         p.lDmSize_C = 10;
         return p;
       },
       1, 122},
      {"5: fixed byte count short",
       [] {
         PartsRec p = VariableText("FIX", "12", 4);
         p.iFixLength = 1;
         return p;
       },
       1, 125},
      {"5: not checked at close",
       [] {
         PartsRec p = VariableText("FIX", "12", 4);
         p.iFixLength = 1;
         return p;
       },
       0, 0},
      {"6: numbering on letters",
       [] {
         PartsRec p = VariableText("SER", "AB", 10);
         p.iNumbering = 1;
         p.dNumStart = 1;
         p.dNumLength = 2;
         return p;
       },
       1, 103},
  };
  for (const CheckCase& c : cases) {
    // Each case starts from fresh globals, tables and document, so no message or part of the case
    // before remains.
    ResetGlobals();
    InitCtrlCodeTable();
    InitMessages();
    newDocument();
    // A passing part first, so the failing one is always row 2.
    AppendPart(doc(), VariableText("OK", "fine", 10));
    AppendPart(doc(), c.part());
    RecordingMessageSink sink;
    // A failing check returns -1 and a passing one 0.
    EXPECT_EQ(grid().CheckPrintData(c.mode), c.message == 0 ? 0 : -1) << c.what;
    if (c.message == 0) {
      EXPECT_TRUE(sink.numbers().empty()) << c.what;
      continue;
    }
    EXPECT_EQ(sink.numbers(), std::vector<int>{c.message}) << c.what;
    // The failing part's data cell, row 2 and column 3, is made active.
    EXPECT_EQ(grid().activeRow(), 2) << c.what;
    EXPECT_EQ(grid().activeCol(), 3) << c.what;
  }
}

// The grid's refusal of a barcode's data says where and why on a second line, as the dialogs
// and the automation library say it.
TEST_F(PrintDataGridTest, ABarcodesRefusalSaysWhy) {
  LangFlag = 1;
  AppendPart(doc(), VariableBarcode("GS1", BarType::kEan128, CodeSet::kAuto, "0104912345678905", 20));
  RecordingMessageSink sink;
  EXPECT_EQ(grid().CheckPrintData(1), -1);
  ASSERT_EQ(sink.shown.size(), 1u);
  // The check digit of "0104912345678905" fails: the message's second line names the AI and the
  // digit it should be.
  EXPECT_EQ(sink.shown[0].text, u"The print data are not correct.\n(01): the check digit should be 4, not 5");
}

TEST_F(PrintDataGridTest, LinkSourceValuesMustSuitTheirTargets) {
  AppendPart(doc(), VariableText("SRC", "1", 10));
  // SRC becomes a link source; TARGET, a Code 128 part in set 1, joins its data by the name in
  // sLinkName[0].
  doc().editPart(0, UndoChoice::kNoStep, [](PartsRec& source) { source.iLinkSource = 1; });
  PartsRec target = MakePart(PartKind::kBarcode, "TARGET");
  target.iDataMode = DataMode::kLinked;
  target.iBarType = BarType::kCode128;
  target.iCode128Set = 1;
  target.sLinkName[0] = "SRC";
  AppendPart(doc(), target);
  RecordingMessageSink sink;
  // The source's data is checked against what the linked target can encode: "@<CR>" is refused
  // with message 107, "@<C>123" with 123, and "AB" passes.
  grid().setCellText(3, 1, "@<CR>");
  EXPECT_EQ(grid().CheckPrintData(1), -1);
  grid().setCellText(3, 1, "@<C>123");
  EXPECT_EQ(grid().CheckPrintData(1), -1);
  grid().setCellText(3, 1, "AB");
  EXPECT_EQ(grid().CheckPrintData(1), 0);
  // Each refusal shows one message, in the order the checks ran.
  EXPECT_EQ(sink.numbers(), (std::vector<int>{107, 123}));
}

// The grid holds GS1 data to the one check of GS1 data wherever it forms it: a GS1 DataMatrix's
// own data, and the data the parts that link a source join from it, naming the linked part.
TEST_F(PrintDataGridTest, Gs1DataIsHeldToTheOneCheckInTheCellAndInTheLinkedParts) {
  AppendPart(doc(), VariableBarcode("SRC", BarType::kCode128, CodeSet::kAuto, "0109501234543215", 40));
  // SRC is the link source of EAN, a GS1-128 part, so EAN's data is what SRC's cell holds.
  doc().editPart(0, UndoChoice::kNoStep, [](PartsRec& source) { source.iLinkSource = 1; });
  PartsRec target = MakePart(PartKind::kBarcode, "EAN");
  target.iDataMode = DataMode::kLinked;
  target.iBarType = BarType::kEan128;
  target.iCode128Set = CodeSet::kAuto;
  target.sLinkName[0] = "SRC";
  AppendPart(doc(), target);
  PartsRec matrix = Variable2D("DM", Bar2DKind::kDataMatrixSquare, "0104912345678904", 40);
  matrix.iQrMode = 3;
  matrix.iDmFunc = 1;
  AppendPart(doc(), matrix);
  struct Case {
    QString source;
    QString matrix;
    QString shown;        // empty: taken
    bool warned = false;  // taken after the box `shown` warned of the label's GS1 pairing
  };
  const QString lacking =
      u"GS1 pairing (judged over all the symbols of the label): part \"EAN\": (10) needs (01) or (02) or (03) or "
      u"(8006) or (8026) beside it. The data is kept and prints as it is"_s;
  const Case cases[] = {
      {"0109501234543215", "0104912345678904" "10LOT@<FNC1>21S", {}},
      {"0109501234543213", "0104912345678904",
       u"The print data are not correct.\nthe part \"EAN\" that links it: (01): the check digit should be 5, not 3"_s},
      // A batch or a variant pairs with the GTIN of another symbol of the label.
      {"10ABC", "0104912345678904", {}},
      {"0109501234543215", "2050", {}},
      // "~1" in GS1 DataMatrix data is FNC1; any other "~" GS1 data cannot hold.
      {"0109501234543215", "10AB~121XYZ", {}},
      {"0109501234543215", "10AB~2", u"The print data are not correct.\n(10): \"~\" is not a character GS1 data can hold"_s},
      // No symbol of the label carries an item: warned of, and taken.
      {"10ABC", "2050", lacking, true},
  };
  // The same grid is reused: each case only rewrites both data cells and records its messages with
  // a fresh sink.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    grid().setCellText(3, 1, c.source);
    grid().setCellText(3, 2, c.matrix);
    RecordingMessageSink sink;
    // A case passes when nothing is shown or the box only warned; a refusal returns -1.
    EXPECT_EQ(grid().CheckPrintData(1), c.shown.isEmpty() || c.warned ? 0 : -1);
    if (c.shown.isEmpty()) {
      EXPECT_TRUE(sink.shown.empty()) << sink.shown[0].text.toStdString();
      continue;
    }
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.shown);
    // A warning carries number -1 and its own words; a refusal is message 122.
    EXPECT_EQ(sink.shown[0].number, c.warned ? -1 : 122) << "a warning in words of its own, or message 122";
  }
}

}  // namespace
}  // namespace qlt
