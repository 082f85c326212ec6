// The 2D-code part's record moved to and from the 2D-code dialog's controls: the defaults of a
// new part, each kind's settings, the data of each input mode and the colour.

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "dialogs/bar2d_transfer.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/test_forms.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using Bar2DTransferTest = DialogFixture;

// Builds a QR 2D-code part with values chosen away from the defaults, then checks three things:
// the defaults SetBar2DDefault writes into a fresh Bar2DForm, that a record loaded by
// SetBar2DPartsToDlg and read back by GetBar2DPartsFromDlg equals the stored one for each kind and
// data mode, and the working data GetBar2DPartsFromDlg derives for variable and linked input.
// Every case writes part 0 of the fixture's doc through test::PutPart or test::EditPart. In the
// round trip, defaults are set before a part is loaded, so controls the loaded kind leaves alone
// still hold default values.
PartsRec QrPart() {
  PartsRec part = MakePart(PartKind::kBar2D, QString());
  part.iBar2DKind = 1;
  part.iQrMode = 2;
  part.iErrLevel = 3;
  part.iQrVersion = 4;
  // The cell size is 6, not the default 5 that NewPartDefaults expects, so a cell size the dialog
  // failed to carry would show as a mismatch.
  part.iCellSize = 6;
  part.sBar2DData = u"DATA"_s;
  // The stored length matches the four characters of "DATA".
  part.iBar2DDataLen = 4;
  part.lBar2DColor = 0x00FF00;
  part.bQuietZone = 1;
  return part;
}

TEST_F(Bar2DTransferTest, NewPartDefaults) {
  Bar2DForm form;
  // SetBar2DDefault writes through one PartForm view of the form; the view made next reads the
  // same controls.
  SetBar2DDefault(PartForm(form));
  const PartForm dialog(form);
  EXPECT_EQ(dialog.listIndex(u"cmbBar2D"_s), 1);
  EXPECT_EQ(dialog.chosen(u"optQRErr"_s), 1);
  EXPECT_EQ(dialog.chosen(u"optQRMode"_s), 1);
  EXPECT_EQ(dialog.listIndex(u"cmbVersion"_s), 0);
  EXPECT_EQ(dialog.text(u"txtCellSize"_s), u"5"_s);
  EXPECT_EQ(dialog.text(u"txtPdfWidth"_s), u"4"_s);
  EXPECT_EQ(dialog.text(u"txtPdfHeight"_s), u"12"_s);
  // The PDF417 error level is read as the combo's text, so the default entry is "4", not an index.
  EXPECT_EQ(dialog.text(u"cmbPdfErr"_s), u"4"_s);
  EXPECT_EQ(dialog.chosen(u"optPdfSize"_s), 0);
  // The two PDF417 size boxes sit under optPdfSize, whose default choice is 0.
  EXPECT_EQ(dialog.text(u"txtPdfSize(0)"_s), u"3"_s);
  EXPECT_EQ(dialog.text(u"txtPdfSize(1)"_s), u"1"_s);
}

TEST_F(Bar2DTransferTest, RecordsRoundTripThroughTheDialog) {
  struct Case {
    const char* name;
    std::function<void(PartsRec&)> setUp;
    std::function<void(const PartForm&)> shown;  // what the loaded dialog shows
  };
  const Case cases[] = {
      {"QR code", [](PartsRec&) {},
       [](const PartForm& d) {
         // This case changes nothing, so the record is QrPart's QR code; the PDF417 boxes must
         // still show the defaults written before loading.
         EXPECT_EQ(d.text(u"txtPdfWidth"_s), u"4"_s) << "PDF417 controls keep their defaults";
         EXPECT_EQ(d.chosen(u"optSynbol"_s), 0);
       }},
      {"DataMatrix of a chosen size",
       [](PartsRec& p) {
         p.iBar2DKind = 3;
         p.iDmSymbol = 1;
         p.iDmSel = 1;
         // 12 rows by 36 columns appear in cmbSel as "12  x  36", with two spaces on each side of
         // the x.
         p.lDmSize_R = 12;
         p.lDmSize_C = 36;
         p.iDmFunc = 1;
       },
       [](const PartForm& d) { EXPECT_EQ(d.text(u"cmbSel"_s), u"12  x  36"_s); }},
      {"DataMatrix of the largest size",
       [](PartsRec& p) {
         p.iBar2DKind = 4;
         p.iDmSymbol = 1;
         p.iDmSel = 2;
         p.lDmSize_R = 104;
         p.lDmSize_C = 104;
       },
       [](const PartForm&) {}},
      {"DataMatrix sized automatically keeps its list index",
       [](PartsRec& p) {
         p.iBar2DKind = 3;
         p.iDmSel = 2;
       },
       [](const PartForm&) {}},
      {"PDF417 with its rows fixed",
       [](PartsRec& p) {
         p.iBar2DKind = 5;
         p.iPdfWidth = 3;
         p.iPdfHeight = 7;
         p.iErrLevel = 6;
         p.iPdfSizeMode = 1;
         p.iPdfRows = 10;
         p.iCellSize = 5;  // the cell size box keeps its default on PDF417 and is stored for every kind
       },
       [](const PartForm& d) {
         // With iPdfSizeMode 1, the 10 rows go into the first size box and the second keeps its
         // default of 1.
         EXPECT_EQ(d.text(u"txtPdfSize(0)"_s), u"10"_s);
         EXPECT_EQ(d.text(u"txtPdfSize(1)"_s), u"1"_s);
       }},
      {"linked data loads no text", [](PartsRec& p) { p.iDataMode = DataMode::kLinked; },
       [](const PartForm& d) { EXPECT_EQ(d.text(u"txtData"_s), QString()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh QrPart, so one case's changes never carry into the next.
    PartsRec part = QrPart();
    c.setUp(part);
    test::PutPart(doc, 0, part);
    Bar2DForm form;
    const PartForm dialog(form);
    SetBar2DDefault(dialog);
    SetBar2DPartsToDlg(dialog, doc, 0);
    c.shown(dialog);
    // The data-input choice is set from the record's iDataMode, so the read-back uses the mode the
    // part was stored with.
    dialog.choose(u"optDataInput"_s, part.iDataMode);
    test::EditPart(doc, 0, [&](PartsRec& stored) { GetBar2DPartsFromDlg(dialog, stored); });
    PartsRec expected = part;
    // A linked part loads no text into the data box, so the expected record has sBar2DLinkData
    // emptied.
    if (part.iDataMode == DataMode::kLinked) expected.sBar2DLinkData.clear();
    // The whole record is compared with operator==, so any field lost or changed in the round trip
    // fails the case.
    EXPECT_TRUE(doc.part(0) == expected);
  }
}

TEST_F(Bar2DTransferTest, VariableAndLinkedDataGetWorkingData) {
  test::PutPart(doc, 0, QrPart());
  Bar2DForm form;
  const PartForm dialog(form);
  SetBar2DDefault(dialog);
  dialog.choose(u"optDataInput"_s, DataMode::kVariable);
  dialog.setText(u"txtDataLen"_s, u"50"_s);
  test::EditPart(doc, 0, [&](PartsRec& stored) { GetBar2DPartsFromDlg(dialog, stored); });
  EXPECT_EQ(doc.part(0).iBar2DVarLen, 30) << "held to the data box's length";
  // The working print data is a run of '0' as long as the held length: 50 is held to 30, giving 30
  // zeros and an iBar2DPrintLen of 30.
  EXPECT_EQ(doc.part(0).sBar2DPrint, QString(30, u'0'));
  EXPECT_EQ(doc.part(0).iBar2DPrintLen, 30);

  dialog.choose(u"optDataInput"_s, DataMode::kLinked);
  dialog.setText(u"txtDataLen"_s, u"8"_s);
  test::EditPart(doc, 0, [&](PartsRec& stored) { GetBar2DPartsFromDlg(dialog, stored); });
  // A linked length of 8 is under the 30 limit, so it stays 8 and gives eight zeros.
  EXPECT_EQ(doc.part(0).sBar2DPrint, QString(8, u'0'));

  // A negative colour set on lblColor leaves lBar2DColor at QrPart's 0x00FF00.
  dialog.setForeColour(u"lblColor"_s, -5);
  test::EditPart(doc, 0, [&](PartsRec& stored) { GetBar2DPartsFromDlg(dialog, stored); });
  EXPECT_EQ(doc.part(0).lBar2DColor, 0x00FF00) << "a system colour keeps the stored one";
}

}  // namespace
}  // namespace qlt::test
