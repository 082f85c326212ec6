// The text dialog loads a part's record into its controls and stores them back: every field
// round-trips, new parts get their defaults, and the last text font is kept per document.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

#include "core/last_text_font.h"
#include "core/parts_list.h"
#include "dialogs/colour_label.h"
#include "dialogs/common_transfer.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/text_dialog.h"
#include "dialogs/text_transfer.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using TextTransferTest = DialogFixture;

// The last text font the active window keeps for its documents.
LastTextFontRec& KeptTextFont() { return ActiveDocumentWindow().dialogMemories().lastTextFont; }

// A plain text part with one fixed line.
PartsRec TextPart(const QString& data = QStringLiteral("ABC")) {
  PartsRec part = MakePart(PartKind::kText, QString(), 0, 1440, 720, 2880, 360);
  SetFixedLines(part, {data});
  part.sFontName = QStringLiteral("Arial");
  part.dFontSize_Y = 12;
  part.dFontSize_X = 12;
  part.iFontWidthSet = 1;
  part.iFontStyle = 1;
  part.lFontColor = 0x0000FF;
  part.dCharSpace = 56.7;
  part.dLineSpace = 28.35;
  // These are the values the dialog fills into a new part's numbering boxes, so a part without
  // numbering round-trips unchanged.
  part.dNumStart = part.dNumLength = part.dNumRepeat = part.dNumStep = 1;
  part.sNumMax = QStringLiteral("9");
  part.sNumReset = QStringLiteral("0");
  part.iMultiLine = 0;
  part.iLinkStart.fill(1);  // as the dialog stores unused link rows
  return part;
}

// The geometry and spacing pass through single precision: equal within a hundredth of a twip.
void ExpectSameRecord(const PartsRec& stored, const PartsRec& expected) {
  // Each single-precision field is first checked within 0.05, then overwritten with its expected
  // value. The whole-record comparison that follows then checks every other field exactly.
  PartsRec compared = stored;
  for (auto field : {&PartsRec::dPosi_X, &PartsRec::dPosi_Y, &PartsRec::dPosi_X2, &PartsRec::dPosi_Y2,
                     &PartsRec::dSize_W, &PartsRec::dSize_H, &PartsRec::dCharSpace, &PartsRec::dLineSpace}) {
    EXPECT_NEAR(stored.*field, expected.*field, 0.05);
    compared.*field = expected.*field;
  }
  EXPECT_TRUE(compared == expected);
}

// Loads part 0 of the document into the dialog on the face and stores the dialog into a copy of
// the part.
PartsRec RoundTrip(Document& doc, int16_t face) {
  // EXPECT rather than ASSERT lets a failed load still return a record. The dialog stores into a
  // copy of part 0, so fields it does not touch keep their loaded values. The text fields are
  // stored first, updating the kept text font, and the general part parameters second.
  TextPartDialog dialog;
  EXPECT_TRUE(dialog.Load(doc, 0, face));
  PartsRec part = doc.part(0);
  GetTextPartsFromDlg(dialog.form(), dialog.linkTable(), doc, part, KeptTextFont());
  GetPartsPramFromDlg(dialog.form(), dialog.linkTable(), part);
  return part;
}

// Each case changes TextPart as its name says and stores it alone in a fresh document. It then
// expects loading and storing through the dialog to give the part back.
TEST_F(TextTransferTest, EveryFieldRoundTrips) {
  struct Case {
    const char* name;
    int16_t face;
    std::function<void(PartsRec&)> setUp;
  };
  const Case cases[] = {
      {"plain fixed line with name and comment", 0,
       [](PartsRec& p) {
         p.sPartsName = QStringLiteral("NAME");
         p.sComment = QStringLiteral("コメント");
         p.iLock = 1;
         p.iNoPrint = 1;
       }},
      {"rotated by 90 degrees", 0,
       [](PartsRec& p) {
         p.iRotation = 90;
         p.dSize_W = 1440;
         // A new size of 1440 by 720, from which SetGeometryFromSize derives the positions.
         p.dSize_H = 720;
         SetGeometryFromSize(p);
       }},
      {"numbering in letters and digits", 0,
       [](PartsRec& p) {
         SetFixedLines(p, {QStringLiteral("AB12")});
         p.iNumbering = 1;
         p.iNumPattern = 2;
         p.dNumStep = -3;
         p.dNumRepeat = 2;
         p.dNumStart = 3;
         p.dNumLength = 2;
         p.sNumSkip = QStringLiteral("OI");
         p.sNumMax = QStringLiteral("ZZ");
         p.sNumReset = QStringLiteral("00");
         p.iNumInput = 1;
       }},
      {"custom alphabet keeps the skip characters", 0,
       [](PartsRec& p) {
         SetFixedLines(p, {QStringLiteral("XX")});
         p.iNumbering = 1;
         p.iNumPattern = 3;
         p.sNumAlphabet = QStringLiteral("XYZ");
         p.sNumSkip = QStringLiteral("Q");
         p.dNumLength = 2;
         p.sNumMax = QStringLiteral("ZZ");
         p.sNumReset = QStringLiteral("X");
         p.iNumAutoStart = 1;
         p.dNumStart = 0;
       }},
      {"variable data", 0,
       [](PartsRec& p) {
         p.iDataMode = DataMode::kVariable;
         p.sPartsName = QStringLiteral("VAR");
         p.iVarLen[0] = 8;
         p.iVarCount = 1;
         p.iFixLength = 1;
       }},
      {"date items", 0,
       [](PartsRec& p) {
         SetFixedLines(p, {QString(), QStringLiteral("/"), QString()});
         p.iDateText = 1;
         p.iDateItem[0] = 4;
         p.iDateItem[1] = 1;
         p.iDateItem[2] = 6;
       }},
      {"special characters", 0,
       [](PartsRec& p) {
         p.iRawText = 1;
         // Three raw bytes, A, 0x01 and B, with iLineLen matching their count.
         p.abRawText = QByteArray("A\x01" "B", 3);
         p.iLineLen[0] = 3;
       }},
      {"alignment and spacing", 0,
       [](PartsRec& p) {
         p.iAlign_LR = 2;
         p.iAlign_UD = 1;
         p.bAutoSize = 1;
         p.iCheckDigit = 5;
         SetFixedLines(p, {QStringLiteral("1234")});
       }},
      {"dot-font text", 1,
       [](PartsRec& p) {
         p.iDotFont = 1;
         p.iDotFontDir = 1;
         p.sFontName = QStringLiteral("Default");
         p.iFontStyle = -1;  // the face has no style list
         p.iFontWidthSet = 0;
         p.dFontSize_X = 0;
       }},
      {"GS1 identifier with check digit", 2,
       [](PartsRec& p) {
         SetFixedLines(p, {QStringLiteral("1234567890123")});
         p.bGs1 = 1;
         p.sGs1Ai = QStringLiteral("(01)");
         p.sGs1Mask = QStringLiteral("n2+n14");
         p.bGs1Opt = 1;
         p.bGs1Len = 14;
         p.iCheckDigit = 1;
         p.iLinkSource = 1;
         p.sPartsName = QStringLiteral("GTIN");
         p.iNoPrint = 1;
         p.iFixLength = 1;  // a fixed-length identifier
       }},
      {"GS1 identifier with decimals", 2,
       [](PartsRec& p) {
         SetFixedLines(p, {QStringLiteral("001250")});
         p.bGs1 = 1;
         p.sGs1Ai = QStringLiteral("(3102)");
         p.sGs1Mask = QStringLiteral("n4+n6");
         p.bGs1Len = 6;
         p.iLinkSource = 1;
         p.sPartsName = QStringLiteral("WEIGHT");
         p.iFixLength = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    WindowDocument fresh;
    InitDefaults();
    PartsRec part = TextPart();
    c.setUp(part);
    AppendPart(fresh.doc, part);
    ExpectSameRecord(RoundTrip(fresh.doc, c.face), part);
  }
}

// Three sources and a linked part in slot 3 that joins them by name. The first row copies all of
// "A1", and the second copies three characters from position 2 of "B2345", giving "234". The third
// row adds the GTIN with its check digit, "(01)1234567890128".
TEST_F(TextTransferTest, LinkRowsRoundTripAndJoinTheirSources) {
  PartsRec first = TextPart(QStringLiteral("A1"));
  first.sPartsName = QStringLiteral("FIRST");
  first.iLinkSource = 1;
  PartsRec second = TextPart(QStringLiteral("B2345"));
  second.sPartsName = QStringLiteral("SECOND");
  second.iLinkSource = 1;
  PartsRec gs1 = TextPart(QStringLiteral("123456789012"));
  gs1.sPartsName = QStringLiteral("GTIN");
  gs1.iLinkSource = 1;
  gs1.bGs1 = 1;
  gs1.sGs1Ai = QStringLiteral("(01)");
  gs1.iCheckDigit = 1;
  PartsRec linked = TextPart();
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("FIRST");
  linked.sLinkName[1] = QStringLiteral("SECOND");
  linked.iLinkCopy[1] = 1;
  linked.iLinkStart[1] = 2;
  linked.iLinkLength[1] = 3;
  linked.bLinkDecimal[1] = 1;
  linked.sLinkName[2] = QStringLiteral("GTIN");
  linked.iLinkStart[2] = 1;
  linked.sLinkText = QStringLiteral("A1+234+(01)1234567890128");
  linked.iLinkPrintLen = 24;
  linked.iLinkLineCount = 1;
  for (const PartsRec& part : {first, second, gs1, linked}) AppendPart(doc, part);

  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, 3, 0));
  // The data box joins the rows without the "+" signs the stored link text holds.
  EXPECT_EQ(dialog.txtData->text(), QStringLiteral("A1234(01)1234567890128"));
  PartsRec stored = doc.part(3);
  GetTextPartsFromDlg(dialog.form(), dialog.linkTable(), doc, stored, KeptTextFont());
  GetPartsPramFromDlg(dialog.form(), dialog.linkTable(), stored);
  PartsRec expected = linked;
  // 2 + 3 + 4 + 13 = 22 characters, against 24 for the stored text with its two "+" signs.
  expected.iLinkPrintLen = 22;  // the byte count of the joined data the dialog shows
  ExpectSameRecord(stored, expected);
}

// A new part starts at 1.50 mm, shown as 0.06 in inches because 1.5 / 25.4 is about 0.059. In a
// scrolled view it starts at the view's origin: 1440 and 720 units of 1/1440 inch show as 25.4 and
// 12.7 mm.
TEST_F(TextTransferTest, NewPartDefaults) {
  struct Case {
    const char* name;
    int16_t unit;
    QPointF origin;
    QString x;
    QString y;
  };
  const Case cases[] = {
      {"millimetres", 0, {}, QStringLiteral("1.50"), QStringLiteral("1.50")},
      {"inches", 1, {}, QStringLiteral("0.06"), QStringLiteral("0.06")},
      {"scrolled view", 0, {1440, 720}, QStringLiteral("25.4"), QStringLiteral("12.7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unit and the origin are set again for every case, so no case inherits the previous
    // one's.
    UnitFlag = c.unit;
    window.origin = c.origin;
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, -1, 0));
    EXPECT_EQ(dialog.txtStartX->text(), c.x);
    EXPECT_EQ(dialog.txtStartY->text(), c.y);
    EXPECT_EQ(dialog.txtSizeX->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dialog.txtSizeY->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dialog.txtDataLen->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.numbering->txtStartFig->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.numbering->txtLength->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.numbering->txtIdentical->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.numbering->txtAddVal->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.numbering->txtResetNum->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.numbering->txtMaxNum->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog.numbering->lblBase->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.optDataInput.chosen(), 0);
    EXPECT_EQ(dialog.optData.chosen(), 0);
    EXPECT_EQ(dialog.tabParts->currentIndex(), 0);
  }
}

// A document file keeps a part's numbering only while the part is numbered: read back, a part
// not numbered holds no numbering at all. Its dialog offers what a new part's does, and a part
// that is numbered, or holds numbering of its own, shows what it holds.
TEST_F(TextTransferTest, APartReadBackWithoutNumberingOffersTheNewPartsNumbering) {
  const struct {
    const char* name;
    int16_t numbered;
    double held;  // start, length, repeat and step held
    QString shown;
    bool plus;
  } cases[] = {
      {"0: not numbered, nothing held", 0, 0, QStringLiteral("1"), true},
      {"1: not numbered, held", 0, 3, QStringLiteral("3"), true},
      {"2: numbered", 1, 2, QStringLiteral("2"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PartsRec part = TextPart();
    part.iNumbering = c.numbered;
    // The same value goes into start, length, repeat and step.
    part.dNumStart = part.dNumLength = part.dNumRepeat = part.dNumStep = c.held;
    ClearAllParts(doc);
    AppendPart(doc, part);
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, 0, 0));
    // Numbering is switched on before reading, so the boxes show what the dialog offers a numbered
    // part.
    dialog.numbering->chkNubering->setChecked(true);
    EXPECT_EQ(dialog.numbering->txtLength->text(), c.shown);
    EXPECT_EQ(dialog.numbering->txtIdentical->text(), c.shown);
    EXPECT_EQ(dialog.numbering->txtAddVal->text(), c.shown);
    EXPECT_EQ(dialog.numbering->optAddVal[0]->isChecked(), c.plus);
  }
}

// With the kept font cleared, a new part takes its language's default font at size 10. The loop
// ends on English, and the later checks rely on that.
TEST_F(TextTransferTest, NewTextStartsFromTheLastTextFontOfItsDocument) {
  struct Case {
    const char* name;
    int16_t lang;
    QString font;
  };
  for (const Case& c : {Case{"Japanese", 0, QStringLiteral("ＭＳ ゴシック")},
                        Case{"English", 1, QStringLiteral("Times New Roman")}}) {
    SCOPED_TRACE(c.name);
    UseLanguage(c.lang);
    // Clears the active window's kept font before each language.
    KeptTextFont() = {};
    TextPartDialog fresh;
    ASSERT_TRUE(fresh.Load(doc, -1, 0));
    EXPECT_EQ(fresh.txtFontName->text(), c.font);
    EXPECT_EQ(fresh.txtFontSizeY->text(), QStringLiteral("10"));
    EXPECT_EQ(fresh.txtFontSizeX->text(), QStringLiteral("10"));
    EXPECT_EQ(fresh.optLR.chosen(), 0);
    EXPECT_EQ(fresh.optUD.chosen(), 0);
    EXPECT_FALSE(fresh.chkAutoSize->isChecked());
    EXPECT_EQ(fresh.cmbChkDejit->currentIndex(), 0);
  }

  PartsRec aligned = TextPart();
  aligned.iAlign_LR = 1;
  AppendPart(doc, aligned);
  {
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, 0, 0));
    PartsRec stored = doc.part(0);
    // Storing the part through the dialog keeps its font, size, style and alignment for the
    // document. The scope closes that dialog before the next one loads.
    GetTextPartsFromDlg(dialog.form(), dialog.linkTable(), doc, stored, KeptTextFont());
  }
  TextPartDialog next;
  ASSERT_TRUE(next.Load(doc, -1, 0));
  EXPECT_EQ(next.txtFontName->text(), QStringLiteral("Arial"));
  EXPECT_EQ(next.txtFontSizeY->text(), QStringLiteral("12"));
  EXPECT_EQ(next.lstFontStyle->currentRow(), 1);
  EXPECT_EQ(next.optLR.chosen(), 1);
  // A negative colour means no colour was carried over.
  EXPECT_LT(next.lblFontColor->foreColour(), 0) << "the colour is not kept";

  // Another document, shown by a window of its own, starts from the defaults.
  WindowDocument other;
  TextPartDialog otherDocument;
  ASSERT_TRUE(otherDocument.Load(other.doc, -1, 0));
  // English is still in use from the loop, so the new part gets Times New Roman.
  EXPECT_EQ(otherDocument.txtFontName->text(), QStringLiteral("Times New Roman"));
}

}  // namespace
}  // namespace qlt::test
