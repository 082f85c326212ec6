// Barcode part settings to and from the barcode dialog: a new part's values, an existing part
// shown and stored back, the set C check options, the data modes, and the human-readable
// settings a document carries from one barcode to the next.

#include <gtest/gtest.h>

#include <utility>

#include "core/bar_font_setting.h"
#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/units.h"
#include "symbology/bar_type_names.h"
#include "symbology/barcode_dialog_transfer.h"
#include "symbology/barcode_settings.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_barcode_dialog.h"

namespace qlt {
namespace {

using test::FakeBarcodeDialog;

struct ListAdapter : ItemList {
  explicit ListAdapter(QStringList& target) : items(target) {}
  void addItem(const QString& text) override { items << text; }
  QStringList& items;
};

class BarcodeDialogTransferTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    SetBarTypeNames(1);
    ListAdapter types(dialog_.entries[BarcodeList::cmbBarType]);
    SetBarTypeList(types);
    ListAdapter checks(dialog_.entries[BarcodeList::cmbChkDejit]);
    SetCheckOptionList(checks);
    dialog_.entries[BarcodeList::cmbCode] = {"Code A", "Code B", "Code C", "AUTO"};
    dialog_.entries[BarcodeList::cmbRatio] = {"2", "2.2", "2.5", "3"};
    dialog_.entries[BarcodeList::cmbRSSCom] = {"RSS", "RSS+Composite[CC-A]"};
  }
  void TearDown() override {
    ResetGlobals();
    SetBarTypeNames(0);
  }

  void chooseType(const QString& name) {
    dialog_.setListIndex(BarcodeList::cmbBarType,
                         static_cast<int>(dialog_.entries[BarcodeList::cmbBarType].indexOf(name)));
  }

  // Part 0, a Codabar part with every barcode setting away from its default.
  const PartsRec& CodabarPart() {
    test::EditPart(doc_, 0, [](PartsRec& part) {
      part = PartsRec{};
      part.iKind = PartKind::kBarcode;
      part.iBarType = BarType::kCodabar;
      part.iCheckOpt = 1;
      part.iCode128Set = 1;
      part.dGap = 1.5;
      part.dNarrow = 3;
      part.dRatio = 2.5;
      part.dBarHeight = 1440;
      part.iHumanRead = 1;
      part.sStartCode = QStringLiteral("C");
      part.sStopCode = QStringLiteral("D");
      part.iBearer = 1;
      part.lBarColor = 0x0000FF;
      part.sBarData = QStringLiteral("1234-5678");
      part.iBarDataLen = 9;
      part.sHumanFont = QStringLiteral("Courier New");
      part.iHumanWidthSet = 1;
      part.iHumanWidth = 6;
      part.iHumanHeight = 12;
      part.iHumanPosi = 1;
      part.iHumanStartStop = 1;
      part.bHumanAiBracket = 1;
      part.sEanHumData = QStringLiteral("(01)123");
      part.bRssCom = 1;
      part.iRssWidth = 3;
      part.iRssSepHeight = 4;
      part.iRssComHeight = 6;
      part.iRssSegments = 8;
      part.iMultiLine = 1;
    });
    return std::as_const(doc_).part(0);
  }

  // The dialog into part 0 of the document, as the barcode dialog stores it in its edit.
  void store(Document& doc, const BarFontSettingRec& font) {
    test::EditPart(doc, 0, [&](PartsRec& part) { GetBarcodePartsFromDlg(dialog_, part, font); });
  }

  FakeBarcodeDialog dialog_;
  Document doc_;
  Document other_;
  // The human-readable settings the windows of the two documents keep.
  BarFontSettingRec font_;
  BarFontSettingRec otherFont_;
};

TEST_F(BarcodeDialogTransferTest, NewPartDefaultsStoredIntoTheRecord) {
  font_.iHumanHeight = 12;  // left by the barcode shown last in this document
  font_.sHumanFont = QStringLiteral("Courier New");
  SetBarcodeDefault(dialog_, font_);
  EXPECT_EQ(dialog_.listText(BarcodeList::cmbBarType), u"CODE-39");
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbCode), 3);
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbRSSCom), 0);
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optMessage), 0);
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optBearer), 0);
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optChkDeji), 0);
  EXPECT_EQ(dialog_.text(BarcodeBox::txtBarHeight), u"10");
  EXPECT_EQ(font_.iHumanStartStop, 1);
  EXPECT_EQ(font_.bHumanAiBracket, 1);
  EXPECT_EQ(font_.iHumanHeight, 12);
  EXPECT_EQ(otherFont_, BarFontSettingRec{});  // other documents untouched

  dialog_.chooseOption(BarcodeOption::optDataInput, 0);
  dialog_.setText(BarcodeBox::txtData, QStringLiteral("ABC"));
  dialog_.setText(BarcodeBox::txtDataLen, QStringLiteral("3"));
  dialog_.setListIndex(BarcodeList::cmbRatio, 2);
  test::EditPart(doc_, 0, [](PartsRec& part) { part.lBarColor = 0x123456; });
  dialog_.foreColour = -2147483640;  // a system colour
  store(doc_, font_);
  const PartsRec& part = std::as_const(doc_).part(0);
  EXPECT_EQ(part.iBarType, BarType::kCode39);
  EXPECT_EQ(part.iCode128Set, 3);
  EXPECT_EQ(part.iCheckOpt, 0);
  EXPECT_EQ(part.sBarData, u"ABC");
  EXPECT_EQ(part.iBarDataLen, 3);
  EXPECT_EQ(part.dNarrow, 5);
  EXPECT_EQ(part.dGap, 0);
  EXPECT_EQ(part.dRatio, 2.5);
  EXPECT_EQ(part.dBarHeight, static_cast<double>(MmToTwips(10.0f)));
  EXPECT_EQ(part.lBarColor, 0x123456);  // kept
  EXPECT_EQ(part.iHumanHeight, 12);
  EXPECT_EQ(part.sHumanFont, u"Courier New");
  EXPECT_EQ(part.iHumanStartStop, 1);
  EXPECT_EQ(part.iRssWidth, 5);
  EXPECT_EQ(part.iRssSepHeight, 5);
  EXPECT_EQ(part.iRssComHeight, 10);
  EXPECT_EQ(part.iRssSegments, 22);

  // A new document: its settings are empty, read later as "Arial" and 9 points.
  Document fresh;
  BarFontSettingRec freshFont;
  SetBarcodeDefault(dialog_, freshFont);
  store(fresh, freshFont);
  EXPECT_EQ(fresh.part(0).sHumanFont, u"");
  EXPECT_EQ(fresh.part(0).iHumanHeight, 0);

  UnitFlag = 1;
  SetBarcodeDefault(dialog_, font_);
  EXPECT_EQ(dialog_.text(BarcodeBox::txtBarHeight), u"1");
}

TEST_F(BarcodeDialogTransferTest, ExistingPartShownAndStoredBack) {
  const PartsRec original = CodabarPart();
  chooseType(QStringLiteral("CODE-39"));
  dialog_.choices.clear();
  SetBarcodePartsToDlg(dialog_, doc_, 0, font_);

  // The code set is chosen before the type, whose handling reads it.
  ASSERT_GE(dialog_.choices.size(), 2);
  EXPECT_EQ(dialog_.choices[0], BarcodeList::cmbCode);
  EXPECT_EQ(dialog_.choices[1], BarcodeList::cmbBarType);
  EXPECT_EQ(dialog_.listText(BarcodeList::cmbBarType), u"Codabar(NW7)");
  EXPECT_EQ(dialog_.text(BarcodeBox::txtData), u"1234-5678");
  EXPECT_EQ(dialog_.text(BarcodeBox::txtDataLen), u"9");
  EXPECT_EQ(dialog_.text(BarcodeBox::txtNarrow), u"3");
  EXPECT_EQ(dialog_.text(BarcodeBox::txtGap), u"1.5");
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbRatio), 2);
  EXPECT_EQ(dialog_.text(BarcodeBox::txtBarHeight), u"25.400");
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optChkDeji), 1);
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbChkDejit), 0);
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optMessage), 1);
  EXPECT_EQ(dialog_.chosenOption(BarcodeOption::optBearer), 1);
  EXPECT_EQ(dialog_.foreColour, 0x0000FF);
  EXPECT_EQ(dialog_.eanCaption, u"(01)123");
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbRSSCom), 1);
  EXPECT_EQ(dialog_.text(BarcodeBox::txtRSS_Seg), u"8");
  EXPECT_EQ(dialog_.janBarH, 0);  // not a JAN type: left as the type layout set it
  EXPECT_EQ(doc_.part(0).iMultiLine, 0);
  EXPECT_EQ(font_.sHumanFont, u"Courier New");
  EXPECT_EQ(font_.iHumanHeight, 12);
  EXPECT_EQ(font_.iHumanWidth, 6);

  // Stored back unchanged, the bar height through the display unit and back.
  dialog_.chooseOption(BarcodeOption::optDataInput, 0);
  dialog_.setText(BarcodeBox::txtBarHeight, QStringLiteral("25.4"));
  store(doc_, font_);
  PartsRec expected = original;
  expected.iMultiLine = 0;
  expected.dBarHeight = static_cast<double>(MmToTwips(25.4f));
  EXPECT_EQ(doc_.part(0), expected);
  EXPECT_NEAR(expected.dBarHeight, 1440, 0.001);

  UnitFlag = 1;
  SetBarcodePartsToDlg(dialog_, doc_, 0, font_);
  EXPECT_EQ(dialog_.text(BarcodeBox::txtBarHeight), u"1.000");
}

TEST_F(BarcodeDialogTransferTest, WhatTheListsCannotShowStaysUnchosen) {
  CodabarPart();
  test::EditPart(doc_, 0, [](PartsRec& part) {
    part.dRatio = 2.75;                        // not offered for this narrow width
    part.iBarType = BarType::kPostalCustomer;  // never offered
  });
  dialog_.setListIndex(BarcodeList::cmbRatio, 1);
  chooseType(QStringLiteral("CODE-39"));
  SetBarcodePartsToDlg(dialog_, doc_, 0, font_);
  EXPECT_EQ(dialog_.listIndex(BarcodeList::cmbRatio), -1);
  EXPECT_EQ(dialog_.listText(BarcodeList::cmbBarType), u"CODE-39");

  // A JAN part shows its bar-height switch; linked data is left to the link panel.
  test::EditPart(doc_, 0, [](PartsRec& part) {
    part.iBarType = BarType::kJan13;
    part.iJanBarH = 1;
    part.iDataMode = DataMode::kLinked;
    part.sBarLinkData = QStringLiteral("linked");
  });
  dialog_.boxes.clear();
  SetBarcodePartsToDlg(dialog_, doc_, 0, font_);
  EXPECT_EQ(dialog_.janBarH, 1);
  EXPECT_FALSE(dialog_.boxes.contains(BarcodeBox::txtData));
  EXPECT_FALSE(dialog_.boxes.contains(BarcodeBox::txtDataLen));
}

TEST_F(BarcodeDialogTransferTest, CheckOptionOfSetCComesFromTheList) {
  struct Case {
    const char* type;
    int codeSet;
    int checkButton;
    int listEntry;
    int16_t stored;
  };
  const Case cases[] = {
      {"CODE-128", 2, 0, 2, 3},  // "unused" chosen: still the list's entry + 1
      {"CODE-128", 2, 1, 0, 1},
      {"EAN128", 2, 0, 6, 7},
      {"CODE-128", 1, 0, 5, 0},  // other sets: the buttons alone
      {"EAN128", 3, 1, 5, 1},
      {"CODE-39", 2, 1, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " set " << c.codeSet << " list " << c.listEntry);
    chooseType(QString::fromLatin1(c.type));
    dialog_.setListIndex(BarcodeList::cmbCode, c.codeSet);
    dialog_.chooseOption(BarcodeOption::optChkDeji, c.checkButton);
    dialog_.setListIndex(BarcodeList::cmbChkDejit, c.listEntry);
    store(doc_, font_);
    EXPECT_EQ(doc_.part(0).iCheckOpt, c.stored);
  }
}

TEST_F(BarcodeDialogTransferTest, DataModesAndTheHiddenCheckCharacter) {
  chooseType(QStringLiteral("EAN128"));
  dialog_.chooseOption(BarcodeOption::optDataInput, 1);
  dialog_.setText(BarcodeBox::txtData, QStringLiteral("typed"));
  dialog_.setText(BarcodeBox::txtDataLen, QStringLiteral("6"));
  font_.iHumanCheck = 0;  // the font dialog says show
  store(doc_, font_);
  const PartsRec& part = std::as_const(doc_).part(0);
  EXPECT_EQ(part.iBarVarInLen, 6);
  EXPECT_EQ(part.sBarPrint, u"000000");
  EXPECT_EQ(part.iBarVarLen, 6);
  EXPECT_EQ(part.sBarVarData, u"");  // the print-data grid writes it, not the dialog
  EXPECT_EQ(part.iHumanCheck, 1);

  test::EditPart(doc_, 0, [](PartsRec& typed) {
    typed.sBarVarData = QStringLiteral("4711");
    typed.iBarVarLen = 4;
  });
  dialog_.setText(BarcodeBox::txtDataLen, QStringLiteral("8"));
  chooseType(QStringLiteral("CODE-39"));
  store(doc_, font_);
  EXPECT_EQ(part.sBarPrint, u"4711");
  EXPECT_EQ(part.iBarVarLen, 4);
  EXPECT_EQ(part.iBarVarInLen, 8);
  EXPECT_EQ(part.iHumanCheck, 0);

  dialog_.chooseOption(BarcodeOption::optDataInput, 2);
  dialog_.setText(BarcodeBox::txtData, QStringLiteral("from links"));
  dialog_.setText(BarcodeBox::txtDataLen, QStringLiteral("10"));
  dialog_.setText(BarcodeBox::txtStartCode, QStringLiteral("AB"));
  dialog_.setText(BarcodeBox::txtRSS_W, QStringLiteral("2.5"));  // halves to even
  dialog_.setText(BarcodeBox::txtRSS_Seg, QStringLiteral("3.5"));
  store(doc_, font_);
  EXPECT_EQ(part.sBarLinkData, u"from links");
  EXPECT_EQ(part.iBarLinkLen, 10);
  EXPECT_EQ(part.sBarPrint, u"from links");
  EXPECT_EQ(part.sStartCode, u"A");
  EXPECT_EQ(part.iRssWidth, 2);
  EXPECT_EQ(part.iRssSegments, 4);
}

}  // namespace
}  // namespace qlt
