// The control-code palette as its three callers open it: the 2D-code dialog, the print window's
// data grid and the barcode dialog, each with the real palette pressed through its buttons.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/nested_dialogs.h"
#include "print/widgets/print_data_grid.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

class ControlCodePaletteTest : public BarcodeFixture {};

// Presses STX, ETX and CR on the palette the caller opens, after checking that NUL cannot be
// pressed, then closes it.
void PressStxEtxCr(ControlCodeDialog& palette) {
  EXPECT_FALSE(palette.cmdBtn[0]->isEnabled());
  palette.cmdBtn[0]->click();
  for (const int code : {2, 3, 13}) palette.cmdBtn[static_cast<std::size_t>(code)]->click();
  palette.cmdEnd->click();
}

TEST_F(ControlCodePaletteTest, EachCallerGetsTheEscapesAppendedToItsData) {
  const ScriptedRunner<ControlCodeDialog> runner(PressStxEtxCr);
  const QString appended = u"@<STX>@<ETX>@<CR>"_s;

  Bar2DPartDialog bar2D;
  bar2D.Load(doc, -1);
  bar2D.optQRMode.choose(Bar2DInputMode::kText);
  bar2D.tabParts->setCurrentIndex(1);
  bar2D.txtData->setText(u"QR"_s);
  bar2D.txtData->setCursorPosition(0);
  bar2D.cmbCtrlIn->click();
  EXPECT_EQ(bar2D.txtData->text(), u"QR"_s + appended);

  BarcodePartDialog barcode;
  barcode.Load(doc, -1);
  ChooseType(barcode, BarType::kCode128);
  barcode.txtData->setText(u"AB"_s);
  barcode.txtData->setCursorPosition(1);
  barcode.controlCodesClicked();
  EXPECT_EQ(barcode.txtData->text(), u"AB"_s + appended);

  PartsRec variable = MakePart(PartKind::kBarcode, u"C128"_s);
  variable.iBarType = BarType::kCode128;
  variable.iCode128Set = CodeSet::kA;
  variable.iDataMode = DataMode::kVariable;
  variable.sBarVarData = u"XY"_s;
  variable.iBarVarInLen = 30;
  AppendPart(doc, variable);
  QWidget printWindow;
  ControlCodePaletteDialog palette;
  NoMultiLineEditor editor;
  PrintDataGrid grid(doc, &printWindow, palette, editor);
  grid.SetDispColumnTitle();
  grid.FillPrintDataGrid(0);
  grid.setActiveCell(3, 1);
  grid.ctrlInClicked();
  EXPECT_EQ(grid.cellText(3, 1), u"XY"_s + appended);
}

TEST_F(ControlCodePaletteTest, ButtonsStandAsACodeChartAndOnlyCloseEndsThePalette) {
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    UseLanguage(lang);
    ControlCodeDialog palette;
    EXPECT_EQ(palette.windowTitle(), u"Control Code"_s);
    EXPECT_EQ(palette.cmdEnd->text(), lang == 0 ? u"閉じる"_s : u"Close"_s);
    EXPECT_FALSE(palette.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(palette.cmdBtn[13]->text(), u"CR"_s);
    EXPECT_EQ(palette.cmdBtn[32]->text(), u"DEL"_s);
    palette.show();
    QApplication::processEvents();
    // Column "0" holds codes 0 to 15 top to bottom, column "1" codes 16 to 31 beside them, "DEL"
    // stands in column "7" level with code 15.
    EXPECT_LT(palette.cmdBtn[0]->y(), palette.cmdBtn[15]->y());
    EXPECT_EQ(palette.cmdBtn[16]->y(), palette.cmdBtn[0]->y());
    EXPECT_GT(palette.cmdBtn[16]->x(), palette.cmdBtn[0]->x());
    EXPECT_EQ(palette.cmdBtn[32]->y(), palette.cmdBtn[15]->y());
    EXPECT_GT(palette.cmdBtn[32]->x(), palette.cmdBtn[31]->x());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&palette, &escape);
    EXPECT_TRUE(palette.isVisible());
    palette.cmdEnd->click();
    EXPECT_FALSE(palette.isVisible());
  }
}

}  // namespace
}  // namespace qlt::test
