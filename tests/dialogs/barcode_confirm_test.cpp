// OK of the barcode dialog: the validation table, the commit as one undo step that clears the
// picture cache, and a part made through the dialog that prints and decodes to its data.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <functional>

#include "content/barcode_drawing.h"
#include "core/bar_types.h"
#include "dialogs/link_frame.h"
#include "dialogs/modal_runner.h"
#include "dialogs/part_dialogs.h"
#include "platform/device_context.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/dialogs/barcode_fixture.h"
#include "tests/support/barcode_decoders.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using BarcodeConfirmTest = BarcodeFixture;

// Drives BarcodePartDialog through OK. A table of failing data must each give exactly one message
// number, leave the dialog open and leave part 0 empty. A JAN-13 refusal must switch to the data
// page and take no undo step, and a table of edge data must pass. An edit of an existing Code 39
// part must commit one undo step and empty the picture cache, and parts made through
// StartNewPartsDisp must print and decode with ZXing-C++. Each dialog loads a new part with index
// -1, and its type is chosen before the setUp step fills the controls.
TEST_F(BarcodeConfirmTest, FailingDataStopsWithItsMessage) {
  struct Case {
    const char* name;
    int16_t type;
    std::function<void(BarcodePartDialog&)> setUp;
    // The message number expected as the only entry in messages.numbers().
    int message;
  };
  // Types are given as raw numbers; the decode test below pairs 8 with CODE-39, 9 with CODE-128
  // and 3 with JAN-13.
  const Case cases[] = {
      {"empty data", 8, [](BarcodePartDialog&) {}, 100},
      {"ITF odd without check digit", 7, [](BarcodePartDialog& d) { d.txtData->setText(u"12345"_s); }, 123},
      {"ITF even with check digit", 7,
       [](BarcodePartDialog& d) {
         // With the check-digit option on, four digits plus the added digit make five, which ITF
         // cannot pair, so OK gives 126; five digits with the option on pass in the table below.
         d.optChkDeji.choose(1);
         d.txtData->setText(u"1234"_s);
       },
       126},
      {"RSS Limited beginning with 2", 26, [](BarcodePartDialog& d) { d.txtData->setText(u"2123456789012"_s); }, 138},
      {"RSS Limited beginning with a letter", 26, [](BarcodePartDialog& d) { d.txtData->setText(u"A123456789012"_s); },
       138},
      {"RSS-14 data it cannot encode", 22, [](BarcodePartDialog& d) { d.txtData->setText(u"12345678901234"_s); }, 5},
      {"set C with an odd count and MOD103", 9,
       [](BarcodePartDialog& d) {
         // Set C is index 2; three digits with the check option at index 0 give 123, while index 1
         // makes the same data pass below.
         d.cmbCode->setCurrentIndex(2);
         d.txtData->setText(u"123"_s);
       },
       123},
      {"a wrong escape in set B", 9,
       [](BarcodePartDialog& d) {
         d.cmbCode->setCurrentIndex(1);
         d.txtData->setText(u"AB@<XYZ>"_s);
       },
       122},
      {"letters pasted into JAN", 3, [](BarcodePartDialog& d) { d.txtData->setText(u"49012345678A"_s); }, 122},
      // Data from which the type can make no symbol.
      {"JAN-13 of three digits", 3, [](BarcodePartDialog& d) { d.txtData->setText(u"123"_s); }, 122},
      {"JAN-8 of five digits", 0, [](BarcodePartDialog& d) { d.txtData->setText(u"12345"_s); }, 122},
      {"UPC-A of ten digits", 11, [](BarcodePartDialog& d) { d.txtData->setText(u"0123456789"_s); }, 122},
      {"JAN-13 with a check digit that is not its own", 3,
       [](BarcodePartDialog& d) { d.txtData->setText(u"4901234567891"_s); }, 122},
      {"JAN-13 + 2 without its add-on", 4, [](BarcodePartDialog& d) { d.txtData->setText(u"490123456789"_s); }, 122},
      {"JAN-13 + 5 with a short add-on", 5,
       [](BarcodePartDialog& d) { d.txtData->setText(u"49012345678912"_s); }, 122},
      {"NW-7 data of letters", 6, [](BarcodePartDialog& d) { d.txtData->setText(u"12AB"_s); }, 122},
      {"linked set C of an odd count, whatever the check option", 9,
       [](BarcodePartDialog& d) {
         // In linked mode (choice 2), an odd set C count fails with 123 even with check option 1,
         // which does complete the count for typed data.
         d.optDataInput.choose(2);
         d.cmbCode->setCurrentIndex(2);
         d.cmbChkDejit->setCurrentIndex(1);
         d.txtData->setText(u"123"_s);
       },
       123},
      {"CODE-39 FULL ASCII escapes whatever the hidden code set", 21,
       [](BarcodePartDialog& d) { d.txtData->setText(u"AB@<XYZ>"_s); }, 122},
      // With AUTO too, an "@" that starts no escape would print other data than was typed.
      {"AUTO with a lone @", 9, [](BarcodePartDialog& d) { d.txtData->setText(u"MAIL@CO.JP"_s); }, 122},
      {"CODE-93 with FNC1", 20, [](BarcodePartDialog& d) { d.txtData->setText(u"AB@<FNC1>CD"_s); }, 122},
      {"a link source without a name", 8,
       [](BarcodePartDialog& d) {
         d.txtData->setText(u"ABC"_s);
         // Marking the part as a link source with no name fails with 101.
         d.chkLinkSrc->setChecked(true);
       },
       101},
      {"variable data without a name", 8, [](BarcodePartDialog& d) { d.optDataInput.choose(1); }, 101},
      {"linked data joined from nothing", 8, [](BarcodePartDialog& d) { d.optDataInput.choose(2); }, 104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages are cleared for each case, so only this case's numbers are compared.
    messages.shown.clear();
    BarcodePartDialog dialog;
    dialog.Load(doc, -1);
    // Counts closes of the dialog; a count of 0 shows the failed OK kept it open.
    const CloseCounter closes(dialog);
    ChooseType(dialog, c.type);
    c.setUp(dialog);
    dialog.okClicked();
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(closes.count, 0);
    // Nothing is stored, so part 0 of the shared fixture doc stays empty for the next case as
    // well.
    EXPECT_EQ(doc.part(0).iKind, PartKind::kEmpty);

  }
}

// Data from which the type makes no symbol is refused on the data page, the bar settings
// behind it, saying why, with nothing stored and no undo step taken.
TEST_F(BarcodeConfirmTest, AJan13OfThreeDigitsIsRefusedOnTheDataPage) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  dialog.show();
  ChooseType(dialog, 3);
  dialog.txtData->setText(u"123"_s);
  // Starting on the bar settings page (index 0) makes the switch to page 1 on OK observable.
  dialog.tabParts->setCurrentIndex(0);
  dialog.okClicked();
  EXPECT_EQ(messages.numbers(), std::vector<int>{122});
  EXPECT_EQ(messages.shown[0].text,
            u"印字データが不正です。\nデータは 12 桁（検査数字を付けて 13 桁）です（3 桁あります）"_s);
  EXPECT_EQ(dialog.tabParts->currentIndex(), 1) << "the data box is shown and given the keyboard";
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(doc.part(0).iKind, PartKind::kEmpty);
  // No undo step is taken, so a refused OK leaves the history unchanged.
  EXPECT_TRUE(history.steps().empty()) << "no undo step";
}

TEST_F(BarcodeConfirmTest, PassingDataOfTheEdgeCases) {
  struct Case {
    const char* name;
    int16_t type;
    std::function<void(BarcodePartDialog&)> setUp;
  };
  const Case cases[] = {
      {"ITF odd with check digit", 7,
       [](BarcodePartDialog& d) {
         d.optChkDeji.choose(1);
         d.txtData->setText(u"12345"_s);
       }},
      {"AUTO takes a literal \"@\" written \"@@\"", 9, [](BarcodePartDialog& d) { d.txtData->setText(u"AB@@XYZ"_s); }},
      {"set C odd count completed by a check option", 9,
       [](BarcodePartDialog& d) {
         d.cmbCode->setCurrentIndex(2);
         d.cmbChkDejit->setCurrentIndex(1);
         d.txtData->setText(u"123"_s);
       }},
      {"RSS Limited beginning with 1", 26, [](BarcodePartDialog& d) { d.txtData->setText(u"1512345678906"_s); }},
      {"set C data holding the FNC1 escape", 9,
       [](BarcodePartDialog& d) {
         d.cmbCode->setCurrentIndex(2);
         d.txtData->setText(u"@<FNC1>1234"_s);
       }},
      {"JAN-13 of twelve digits", 3, [](BarcodePartDialog& d) { d.txtData->setText(u"490123456789"_s); }},
      {"JAN-13 with its own check digit", 3, [](BarcodePartDialog& d) { d.txtData->setText(u"4901234567894"_s); }},
      {"JAN-13 + 2 with its add-on", 4, [](BarcodePartDialog& d) { d.txtData->setText(u"49012345678912"_s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passing cases store a part, so each case resets globals and uses a fresh WindowDocument with
    // messages, defaults, type names and the control-code table set up again, keeping part 0 free
    // for that case.
    ResetGlobals();
    WindowDocument fresh;
    InitMessages();
    InitDefaults();
    SetBarTypeNames(0);
    InitCtrlCodeTable();
    messages.shown.clear();
    BarcodePartDialog dialog;
    dialog.Load(fresh.doc, -1);
    ChooseType(dialog, c.type);
    c.setUp(dialog);
    dialog.okClicked();
    // When a message did appear, its number is streamed into the failure output.
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? 0 : messages.shown[0].number);
    EXPECT_EQ(fresh.doc.part(0).iBarType, c.type);
  }
}

TEST_F(BarcodeConfirmTest, OkStoresOneUndoStepAndClearsThePictureCache) {
  PartsRec part = MakePart(PartKind::kBarcode, QString());
  part.iBarType = BarType::kCode39;
  part.sBarData = u"OLD"_s;
  part.iBarDataLen = 3;
  part.dNarrow = 3;
  part.dGap = 3;
  part.dRatio = 2.33;
  part.dBarHeight = 720;
  part.iCode128Set = 3;
  // A cached picture string is stored so that the test can show OK emptying it.
  part.sBarPicData = u"OLD"_s;
  part.iLinkStart.fill(1);
  const int16_t n = AppendPart(doc, part);
  PartsRec original = doc.part(n);
  original.sBarPicData.clear();  // a restored part makes its picture again
  BarcodePartDialog dialog;
  dialog.Load(doc, n);
  EXPECT_EQ(dialog.txtData->text(), u"OLD"_s);
  // The stored dRatio of 2.33 loads into the ratio combo as the text "2.33".
  EXPECT_EQ(dialog.cmbRatio->currentText(), u"2.33"_s);
  dialog.txtData->setText(u"NEW"_s);
  dialog.okClicked();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(doc.part(n).sBarData, u"NEW"_s);
  // OK empties sBarPicData, so the picture is made again from the new data.
  EXPECT_EQ(doc.part(n).sBarPicData, QString());
  EXPECT_EQ(doc.part(n).iKind, PartKind::kBarcode);
  // One undo brings back the whole original record, as compared against the copy with its picture
  // cleared.
  history.undo();
  EXPECT_TRUE(doc.part(n) == original);
}

TEST_F(BarcodeConfirmTest, PartMadeThroughTheDialogPrintsAndDecodes) {
  struct Case {
    const char* name;
    int16_t type;
    QString typed;
    QString decoded;
  };
  const Case cases[] = {
      {"CODE-39", 8, u"QUILLET-39"_s, u"Code39:QUILLET-39"_s},
      {"CODE-128", 9, u"Ab12cd"_s, u"Code128:Ab12cd"_s},
      {"JAN-13", 3, u"490123456789"_s, u"EAN-13:4901234567894"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    WindowDocument fresh;
    InitDefaults();
    SetBarTypeNames(0);
    {
      // The runner plays this script on the dialog that StartNewPartsDisp opens; the enclosing
      // block ends the runner before the stored part is checked.
      ScriptedRunner<BarcodePartDialog> runner([&c](BarcodePartDialog& dialog) {
        ChooseType(dialog, c.type);
        dialog.tabParts->setCurrentIndex(1);
        Type(dialog.txtData, c.typed);
        dialog.okClicked();
      });
      ASSERT_TRUE(StartNewPartsDisp(fresh.window, PartKind::kBarcode));
    }
    ASSERT_EQ(fresh.doc.part(0).iKind, PartKind::kBarcode);
    // A white 1400 by 700 page onto which the part is printed at 300 dpi, so ZXing-C++ has a plain
    // background.
    QImage page(QSize(1400, 700), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      PrintBarcode(PrinterContext(&painter, 300, 300), fresh.doc.part(0), fresh.doc.part(0).sBarData, 0, 0);
    }
    const std::optional<DecodedSymbol> symbol = ReadWithZxing(page);
    ASSERT_TRUE(symbol.has_value());
    // Format and text are joined with ':'; the 12 JAN-13 digits decode with the check digit 4
    // appended.
    EXPECT_EQ(symbol->format + u':' + symbol->text, c.decoded);
  }
}

}  // namespace
}  // namespace qlt::test
