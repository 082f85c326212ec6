// The data and bar-width fields of the barcode dialog: maximum lengths, the key filter with the
// code set at the caret, byte counts with escapes, the control-code button, the ratio lists and
// the wide bar, the character gap and the Codabar start and stop characters.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/part_form.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using BarcodeFieldsTest = BarcodeFixture;

// Runs every narrow width on one dialog, so each case starts from the list the previous one left.
// It then checks the dot captions and what leaving an emptied or zero field puts back.
TEST_F(BarcodeFieldsTest, RatioListsPerNarrowWidth) {
  struct Case {
    const char* narrow;
    QStringList ratios;
    QString chosen;
    const char* wideDots;
  };
  // In this table the ratios step by one over the narrow width, from 2 up to no more than 3.5, and
  // the chosen entry is the one nearest 2.4. The wide bar is the narrow bar times that ratio,
  // rounded: 3 × 2.33 = 6.99 gives 7, and 7 × 2.43 = 17.01 gives 17. A narrow bar of 0 leaves the
  // list empty.
  const Case cases[] = {
      {"0", {}, {}, "0"},
      {"1", {u"2"_s, u"3"_s}, u"2"_s, "2"},
      {"2", {u"2"_s, u"2.5"_s, u"3"_s, u"3.5"_s}, u"2.5"_s, "5"},
      {"3", {u"2"_s, u"2.33"_s, u"2.67"_s, u"3"_s, u"3.33"_s}, u"2.33"_s, "7"},
      {"5", {u"2"_s, u"2.2"_s, u"2.4"_s, u"2.6"_s, u"2.8"_s, u"3"_s, u"3.2"_s, u"3.4"_s}, u"2.4"_s, "12"},
      {"7",
       {u"2"_s, u"2.14"_s, u"2.29"_s, u"2.43"_s, u"2.57"_s, u"2.71"_s, u"2.86"_s, u"3"_s, u"3.14"_s, u"3.29"_s, u"3.43"_s},
       u"2.43"_s, "17"},
  };
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narrow);
    dialog.txtNarrow->setText(QString::fromLatin1(c.narrow));
    QStringList ratios;
    for (int i = 0; i < dialog.cmbRatio->count(); ++i) ratios << dialog.cmbRatio->itemText(i);
    EXPECT_EQ(ratios, c.ratios);
    EXPECT_EQ(dialog.cmbRatio->currentText(), c.chosen);
    EXPECT_EQ(dialog.lblBarWidthDot->text(), QString::fromLatin1(c.wideDots));
    EXPECT_EQ(dialog.txtGap->text(), QString::fromLatin1(c.narrow)) << "the gap follows the narrow bar";
  }
  // 7 / 300 inch in millimetres is 7 / 300 × 25.4 = 0.5927, shown with three decimals.
  EXPECT_EQ(dialog.lblNarrow->text(), u"0.593"_s) << "7 dots at 300 dpi";
  EXPECT_EQ(dialog.lblDot1->text(), u"dots"_s);
  // While the emptied field keeps focus it reads as a bar width of 0.000. Only leaving it puts 1
  // back, and the caption then turns singular; a gap of 0 still takes the plural.
  dialog.txtNarrow->clear();
  EXPECT_EQ(dialog.lblBarWidth->text(), u"0.000"_s);
  Leave(dialog.txtNarrow);
  EXPECT_EQ(dialog.txtNarrow->text(), u"1"_s);
  EXPECT_EQ(dialog.lblDot1->text(), u"dot"_s);
  dialog.txtGap->setText(u"0"_s);
  EXPECT_EQ(dialog.lblDot3->text(), u"dots"_s);
  Leave(dialog.txtGap);
  EXPECT_EQ(dialog.txtGap->text(), u"1"_s);
}

// Each case builds a fresh dialog, so no caret, code set or data carries over. The result shows
// which typed keys the filter let through and where they landed.
TEST_F(BarcodeFieldsTest, DataKeysByTypeAndCodeSet) {
  struct Case {
    const char* name;
    int16_t type;
    int codeSet;
    int composite;
    QString start;
    int caret;
    QString typed;
    QString result;
  };
  // JAN-13 drops the letter and the blank and stops after 13 digits, leaving out the final 4. Code
  // sets 1 and 2 are B and C; after an @<A> escape the keys follow set A, so c is refused after it
  // but taken before it. Industrial 2 of 5 accepts one key onto 49 characters, reaching 50.
  const Case cases[] = {
      {"JAN-13 takes 13 digits, the check digit too", 3, 3, 0, {}, 0, u"12345a 678901234"_s, u"1234567890123"_s},
      {"UPC-E takes 8, with number system and check digit", 14, 3, 0, {}, 0, u"0123456567"_s, u"01234565"_s},
      {"Code 128 set A after an escape at the caret", 9, 1, 0, u"ab@<A>"_s, 6, u"cC"_s, u"ab@<A>C"_s},
      {"Code 128 set B before the escape", 9, 1, 0, u"ab@<A>"_s, 2, u"c"_s, u"abc@<A>"_s},
      {"Code 128 set C: digits, and letters of its escapes only", 9, 2, 0, {}, 0, u"12@<C>xM34@<MOD1X0>"_s,
       u"12@<C>34@<MOD10>"_s},
      {"RSS-14 plain takes digits", 22, 3, 0, {}, 0, u"12a3"_s, u"123"_s},
      {"RSS-14 composite takes letters", 22, 3, 1, {}, 0, u"12a|B"_s, u"12a|B"_s},
      {"Industrial 2 of 5 stops at the stored field", 19, 3, 0, QString(49, u'1'), 49, u"23"_s, QString(49, u'1') + u"2"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarcodePartDialog dialog;
    dialog.Load(doc, -1);
    ChooseType(dialog, c.type);
    // The code set and composite lists are set after the type, since choosing a type can reset the
    // code set, as CODE-93 does. Tab 1, the data tab, is opened before typing.
    dialog.cmbCode->setCurrentIndex(c.codeSet);
    dialog.cmbRSSCom->setCurrentIndex(c.composite);
    dialog.tabParts->setCurrentIndex(1);
    dialog.txtData->setText(c.start);
    dialog.txtData->setCursorPosition(c.caret);
    Type(dialog.txtData, c.typed);
    EXPECT_EQ(dialog.txtData->text(), c.result);
  }
}

// Under Code 128 an escape counts as one, so A@<CR> is 2, while under Code 39 every character of
// the text counts, 6 for the same data. The two characters あい count as 4.
TEST_F(BarcodeFieldsTest, ByteCountsAndControlCodes) {
  struct Case {
    int16_t type;
    QString data;
    const char* bytes;
  };
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  for (const Case& c : {Case{9, u"12@<FNC1>34@@"_s, "5"}, Case{9, u"A@<CR>"_s, "2"}, Case{8, u"12@<FNC1>34@@"_s, "13"},
                        Case{8, u"A@<CR>"_s, "6"}, Case{8, u"あい"_s, "4"}}) {
    ChooseType(dialog, c.type);
    dialog.txtData->setText(c.data);
    EXPECT_EQ(dialog.txtDataLen->text(), QString::fromLatin1(c.bytes)) << c.data.toStdString();
  }
  // With code set B the control-code button stays off until the data holds an @<A> escape, and
  // goes off again once the escape is removed.
  ChooseType(dialog, 9);
  dialog.cmbCode->setCurrentIndex(1);
  EXPECT_FALSE(IsEnabledFlag(dialog.cmbCtrlIn));
  dialog.txtData->setText(u"ab@<A>"_s);
  EXPECT_TRUE(IsEnabledFlag(dialog.cmbCtrlIn));
  dialog.txtData->setText(u"ab"_s);
  EXPECT_FALSE(IsEnabledFlag(dialog.cmbCtrlIn));
  dialog.txtData->setText(u"ab"_s);
  // The input mode that enables the length field is chosen and 8 entered so that the reset is
  // visible: the change of type empties the data, and the length field shows its byte count again.
  dialog.optDataInput.choose(1);
  dialog.txtDataLen->setText(u"8"_s);
  ChooseType(dialog, 17);
  EXPECT_EQ(dialog.txtDataLen->text(), u"0"_s) << "emptied data counts its bytes again";
}

TEST_F(BarcodeFieldsTest, CodabarStartAndStopCharacters) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  ChooseType(dialog, 6);
  // Each box is cleared first, and of the three keys only B is kept, with the lower-case a and the
  // E refused.
  for (QLineEdit* box : {dialog.txtStartCode, dialog.txtStopCode}) {
    box->clear();
    Type(box, u"aEB"_s);
    EXPECT_EQ(box->text(), u"B"_s);
  }
  // Code 39 disables the start field and puts its fixed * in place of the typed B.
  ChooseType(dialog, 8);
  EXPECT_FALSE(IsEnabledFlag(dialog.txtStartCode));
  EXPECT_EQ(dialog.txtStartCode->text(), u"*"_s);
}

}  // namespace
}  // namespace qlt::test
