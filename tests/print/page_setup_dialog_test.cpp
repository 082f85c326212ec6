#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "core/document.h"
#include "core/globals.h"
#include "core/widgets/up_down_buttons.h"
#include "core/page_file.h"
#include "core/page_info.h"
#include "core/page_layout_preview.h"
#include "core/printer_query.h"
#include "core/settings_values.h"
#include "platform/message_box.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "print/widgets/page_info_transfer.h"
#include "print/widgets/preview_picture.h"
#include "tests/print/page_setup_fixture.h"
#include "core/page_edit.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt {
namespace {

using PageSetupDialogTest = test::PageSetupFixture;

TEST_F(PageSetupDialogTest, LeavingAFieldCorrectsItInBothUnits) {
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(unit);
    UnitFlag = unit;
    ClearPageInfo(doc_);
    dialog_.Load(doc_);
    const bool inches = unit == 1;
    // A4 less 5 mm margins all round: 200 x 287 mm printable.
    EXPECT_EQ(c().lblPWidth2->text(), inches ? QStringLiteral("7.87") : QStringLiteral("200.00"));

    Enter(c().txtLWidth, QStringLiteral("1200"));
    EXPECT_EQ(c().txtLWidth->text(), QStringLiteral("1000"));
    Enter(c().txtLaNum_P, QStringLiteral("250"));
    EXPECT_EQ(c().txtLaNum_P->text(), QStringLiteral("200"));
    Enter(c().txtLaNum_P, QString());
    EXPECT_EQ(c().txtLaNum_P->text(), QStringLiteral("1"));
    Enter(c().txtJobCnt, QStringLiteral("0"));
    EXPECT_EQ(c().txtJobCnt->text(), QStringLiteral("1"));
    Enter(c().txtJobCnt, QString());
    EXPECT_EQ(c().txtJobCnt->text(), QStringLiteral("1"));

    Enter(c().txtPoLeft, inches ? QStringLiteral("9") : QStringLiteral("250"));
    EXPECT_EQ(c().txtPoLeft->text(), c().lblPWidth2->text());
    Enter(c().txtPoLeft, QString());
    EXPECT_EQ(c().txtPoLeft->text(), QStringLiteral("0"));
    Enter(c().txtPoLeft, QStringLiteral("-5"));
    EXPECT_EQ(c().txtPoLeft->text(), QStringLiteral("-5"));

    // The pitch is at least the label height, then within the unit's bounds.
    c().txtLHeight->setText(inches ? QStringLiteral("0.04") : QStringLiteral("60.0"));
    c().txtLPitch->setText(inches ? QStringLiteral("0.05") : QStringLiteral("50.0"));
    Leave(c().txtLaNum_L);
    EXPECT_EQ(c().txtLPitch->text(), inches ? QStringLiteral("0.118") : QStringLiteral("60.0"));
    // The pitch field runs the check itself.
    Enter(c().txtLPitch, QStringLiteral("900"));
    EXPECT_EQ(c().txtLPitch->text(), inches ? QStringLiteral("19.685") : QStringLiteral("500"));
  }
}

TEST_F(PageSetupDialogTest, KeysAreFilteredByField) {
  dialog_.Load(doc_);
  c().chkJobChk->click();
  struct Case {
    QLineEdit* field;
    const char* keys;
    const char* result;
  };
  for (const Case& k : {Case{c().txtLWidth, "1a2-.5", "12.5"}, Case{c().txtLaNum_L, "3.4", "34"},
                        Case{c().txtPoTop, "-1.x5", "-1.5"}, Case{c().txtJobCnt, "-9", "9"},
                        Case{c().txtLPitch, "6z0.5", "60.5"}}) {
    k.field->clear();
    for (const char key : std::string(k.keys)) Press(k.field, QChar::fromLatin1(key));
    EXPECT_EQ(k.field->text(), QString::fromLatin1(k.result)) << k.field->objectName().toStdString();
  }
  Press(c().txtLPitch, QChar(8));
  EXPECT_EQ(c().txtLPitch->text(), QStringLiteral("60."));
}

TEST_F(PageSetupDialogTest, SpinButtonsStepTheirFieldsAndRedraw) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  const QImage oneLabel = c().piPreview->image();
  c().udLaNum_L->stepUp();
  EXPECT_EQ(c().txtLaNum_L->text(), QStringLiteral("2"));
  EXPECT_NE(c().piPreview->image(), oneLabel);
  // The user paper's buttons carry each other's names.
  c().txtPWidth->setText(QStringLiteral("10"));
  c().txtPHeight->setText(QStringLiteral("20"));
  c().udPHeight->stepUp();
  c().udPWidth->stepDown();
  EXPECT_EQ(c().txtPWidth->text(), QStringLiteral("11"));
  EXPECT_EQ(c().txtPHeight->text(), QStringLiteral("19"));
}

TEST_F(PageSetupDialogTest, RecordShowsAndStoresInBothUnits) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bJobCnt = 0;
    page.lPosition_T = 567;
  });
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(unit);
    UnitFlag = unit;
    EditPageInfo(doc_, [&](PageInfo& page) { page.lLabelSize_W = 2835; });
    dialog_.Load(doc_);
    EXPECT_EQ(c().txtLWidth->text(), unit == 0 ? QStringLiteral("50.0") : QStringLiteral("2.0"));
    EXPECT_EQ(c().txtPoTop->text(), unit == 0 ? QStringLiteral("10.0") : QStringLiteral("0.4"));
    EXPECT_EQ(c().txtJobCnt->text(), QStringLiteral("1"));
    EXPECT_EQ(c().lblUnit[10]->text(), unit == 0 ? QStringLiteral("( mm )") : QStringLiteral("(inch)"));
    StorePageInfo(dialog_, doc_);
    EXPECT_EQ(doc_.pageInfo().lLabelSize_W, unit == 0 ? 2835 : 2880);
    EXPECT_EQ(doc_.pageInfo().bJobCnt, 1);
  }
  const PageInfo& page = doc_.pageInfo();
  EXPECT_EQ(page.sPriName.text(), QStringLiteral("Alpha"));
  EXPECT_EQ(page.sPortName.text(), QStringLiteral("usb://fake"));
  EXPECT_EQ(page.iDPI, 300);
  EXPECT_EQ(page.iPaperNo, 9);
  EXPECT_EQ(page.sPaperName.text(), QStringLiteral("A4"));
  EXPECT_EQ(page.lPaperSize_W, 11906);  // 210 mm
  EXPECT_EQ(page.lPaperSize_H, 16838);  // 297 mm
  EXPECT_EQ(page.iOrientation, 1);
}

TEST_F(PageSetupDialogTest, StoringSettingsHoldsTheEntriesToTheirBoundsFirst) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  // Typed but never left: the store itself bounds them, so the pitch fits its 16 bits.
  c().txtLPitch->setText(QStringLiteral("9999"));
  c().txtLaNum_L->setText(QStringLiteral("0"));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.pgi"));
  test::ScriptedFileDialogs files;
  files.scriptAnswer(path);
  c().cmdSave->click();
  EXPECT_EQ(c().txtLPitch->text(), QStringLiteral("500"));
  Document read;
  ASSERT_EQ(ReadPageFile(path, read), 0);
  EXPECT_EQ(read.pageInfo().iLabelPitch, 28346);
  EXPECT_EQ(read.pageInfo().iLaNum_L, 1);
  EXPECT_EQ(read.pageInfo(), doc_.pageInfo());
}

TEST_F(PageSetupDialogTest, PrinterChangeKeepsThePaperElseTheUserSizeElseTheFirst) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("A4"));
  Choose(c().cmbPrinter, QStringLiteral("Beta"));
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("A4"));
  EXPECT_EQ(c().lblStatus->text(), QStringLiteral("ipp://beta"));
  EXPECT_EQ(dialog_.printer().deviceName, QStringLiteral("Beta"));
  EXPECT_EQ(doc_.pageInfo().sPriName.text(), QStringLiteral("Beta"));  // at once, before OK
  Choose(c().cmbPrinter, QStringLiteral("Gamma"));
  EXPECT_EQ(c().CoPaper->currentText(), UserPaperName(LangFlag));
  EXPECT_EQ(c().lblPaperNo->text(), QStringLiteral("256"));
  Choose(c().cmbPrinter, QStringLiteral("Delta"));
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("Card"));
  EXPECT_EQ(dialog_.printer().paperSize, 301);
  EXPECT_EQ(c().CoPaper->count(), 2);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(PageSetupDialogTest, UserPaperShowsTheUserSizeBox) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  EXPECT_FALSE(c().cmbLabel->isHidden());
  EXPECT_TRUE(c().chkPaperSize->isHidden());
  Choose(c().CoPaper, UserPaperName(LangFlag));
  EXPECT_TRUE(c().cmbLabel->isHidden());
  EXPECT_FALSE(c().chkPaperSize->isHidden());
  // Without the user size the sheet and its printable area are one label.
  EXPECT_EQ(c().lblPWidth2->text(), c().txtLWidth->text());

  c().txtLWidth->setText(QStringLiteral("80.0"));
  c().chkPaperSize->click();
  EXPECT_FALSE(c().frPaper2->isHidden());
  EXPECT_EQ(c().txtPWidth->text(), QStringLiteral("80.0"));
  EXPECT_EQ(c().txtPHeight->text(), c().txtLHeight->text());
  Enter(c().txtPWidth, QStringLiteral("120.0"));
  EXPECT_EQ(c().lblPWidth2->text(), QStringLiteral("120.0"));

  // Stored: the printer's page becomes the label; the user size goes into its own fields.
  StorePageInfo(dialog_, doc_);
  EXPECT_EQ(doc_.pageInfo().iPaperNo, 256);
  EXPECT_EQ(dialog_.printer().width, 4535);
  EXPECT_EQ(doc_.pageInfo().lPaperSize_W, 4535);
  EXPECT_EQ(doc_.pageInfo().lUserPaper_W, 6803);
  EXPECT_EQ(doc_.pageInfo().bPaperSize, 1);

  c().chkPaperSize->click();
  EXPECT_TRUE(c().frPaper2->isHidden());
  Choose(c().CoPaper, QStringLiteral("Letter"));
  EXPECT_FALSE(c().cmbLabel->isHidden());
  EXPECT_TRUE(c().chkPaperSize->isHidden());
  // Off the user paper the switch does nothing.
  c().chkPaperSize->click();
  EXPECT_TRUE(c().frPaper2->isHidden());
}

TEST_F(PageSetupDialogTest, CancelPutsTheRecordBackAndChoosesNoPrinterForNewDocuments) {
  test::RecordingPageSetupHost host;
  host.newDocuments = PrinterWithDefaultPaper(QStringLiteral("Gamma"));
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, [](PageInfo& page) { page.lLabelSize_W = page.lLabelSize_H = 0; });  // never set up
  const PageInfo before = doc_.pageInfo();
  dialog_.Load(doc_);
  Choose(c().cmbPrinter, QStringLiteral("Beta"));
  Choose(c().CoPaper, QStringLiteral("B5"));
  c().OpOrientation[1]->click();
  c().cmdSave->click();  // the save box is cancelled, the record is stored
  EXPECT_EQ(dialog_.printer().orientation, 2);
  EXPECT_EQ(doc_.pageInfo().iPaperNo, 13);
  c().cmdCancel->click();
  EXPECT_EQ(dialog_.cancelFlag(), -1);
  EXPECT_EQ(doc_.pageInfo(), before);
  EXPECT_TRUE(host.chosen.empty());
}

TEST_F(PageSetupDialogTest, StartPageDispTellsCancelAndCloseFromOk) {
  test::RecordingPageSetupHost host;
  host.newDocuments = DefaultPrinter();
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  const PageInfo before = doc_.pageInfo();
  // Runs `leave` on the dialog once it is shown.
  const auto leaveBy = [this](std::function<void(PageSetupDialog&)> leave) {
    QTimer::singleShot(0, [leave] {
      auto* shown = dynamic_cast<PageSetupDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(shown, nullptr);
      leave(*shown);
    });
    return StartPageDisp(doc_);
  };
  EXPECT_TRUE(leaveBy([](PageSetupDialog& dialog) {
    Choose(dialog.controls().cmbPrinter, QStringLiteral("Delta"));
    dialog.close();
  }));
  EXPECT_EQ(doc_.pageInfo(), before);
  EXPECT_TRUE(host.chosen.empty()) << "no printer chosen for new documents";
  EXPECT_TRUE(leaveBy([](PageSetupDialog& dialog) { dialog.controls().cmdCancel->click(); }));
  EXPECT_FALSE(leaveBy([](PageSetupDialog& dialog) {
    Choose(dialog.controls().cmbPrinter, QStringLiteral("Beta"));
    dialog.controls().cmdOK->click();
  }));
  ASSERT_EQ(host.chosen.size(), 1u);
  EXPECT_EQ(host.chosen[0].deviceName, QStringLiteral("Beta")) << "new documents start with the printer chosen";
}

// The dialog opens with the keyboard on its first control, the printer list, not on OK.
TEST_F(PageSetupDialogTest, OpensWithTheKeyboardOnItsFirstControl) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  QString focused;
  QTimer::singleShot(0, [&focused] {
    auto* shown = dynamic_cast<PageSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    focused = shown->focusWidget() != nullptr ? shown->focusWidget()->objectName() : QString();
    shown->controls().cmdCancel->click();
  });
  StartPageDisp(doc_);
  EXPECT_EQ(focused, QStringLiteral("cmbPrinter"));
}

// A label as large as its sheet (the user paper without a size of its own is one label) shows
// all four sides in the drawing: the right and bottom ones on its last pixels.
TEST_F(PageSetupDialogTest, TheDrawingShowsEverySideOfALabelAsLargeAsItsSheet) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  Choose(c().CoPaper, UserPaperName(LangFlag));
  const struct {
    const char* width;
    const char* height;
  } sizes[] = {{"62.0", "29.0"}, {"100.0", "50.0"}, {"62.0", "100.0"}, {"40.0", "30.0"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::string(size.width) + " x " + size.height);
    for (QLineEdit* zero : {c().txtPoTop, c().txtPoLeft}) Enter(zero, QStringLiteral("0.0"));
    for (QLineEdit* one : {c().txtLaNum_P, c().txtLaNum_L}) Enter(one, QStringLiteral("1"));
    Enter(c().txtLWidth, QLatin1String(size.width));
    Enter(c().txtLHeight, QLatin1String(size.height));
    const QImage picture = c().piPreview->image();
    ASSERT_GT(picture.width(), 2);
    ASSERT_GT(picture.height(), 2);
    const auto ink = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    const int middleX = picture.width() / 2;
    const int middleY = picture.height() / 2;
    EXPECT_TRUE(ink(0, middleY)) << "left";
    EXPECT_TRUE(ink(middleX, 0)) << "top";
    EXPECT_TRUE(ink(picture.width() - 1, middleY)) << "right";
    EXPECT_TRUE(ink(middleX, picture.height() - 1)) << "bottom";
  }
}

TEST_F(PageSetupDialogTest, RecordOfAnotherMachineTakesThePrinterForNewDocumentsAndSaysSo) {
  test::RecordingPageSetupHost host;
  host.newDocuments = PrinterWithDefaultPaper(QStringLiteral("Beta"));
  InitPageInfo(doc_, QStringLiteral("Gone"), 9);
  dialog_.Load(doc_);
  EXPECT_EQ(messages_.numbers(), std::vector<int>{117});
  EXPECT_EQ(c().cmbPrinter->currentText(), QStringLiteral("Beta"));
  EXPECT_EQ(doc_.pageInfo().sPriName.text(), QStringLiteral("Beta"));
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("A4"));
}

TEST_F(PageSetupDialogTest, RecordNeverSetUpTakesThePrinterAndPaperForNewDocuments) {
  test::RecordingPageSetupHost host;
  host.newDocuments = PrinterWithDefaultPaper(QStringLiteral("Beta"));
  host.newDocuments.paperSize = 13;
  Document fresh;
  dialog_.Load(fresh);
  const PageInfo& page = fresh.pageInfo();
  EXPECT_EQ(page.sPriName.text(), QStringLiteral("Beta"));
  EXPECT_EQ(page.iPaperNo, 13);
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("B5"));
  EXPECT_EQ(page.lLabelSize_W, 5669);
  EXPECT_EQ(c().txtLWidth->text(), QStringLiteral("100.0"));
  EXPECT_EQ(c().txtLPitch->text(), QStringLiteral("50.0"));
  EXPECT_EQ(c().OpOrientation[0]->isChecked(), true);
}

TEST_F(PageSetupDialogTest, FullPaperTableWarnsTwice) {
  system_.add(QStringLiteral("Many"), test::FakePrintSystem::numberedPapers(230));
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  Choose(c().cmbPrinter, QStringLiteral("Many"));
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{136, 136}));
  EXPECT_EQ(c().CoPaper->count(), 200);
  EXPECT_EQ(c().CoPaper->currentText(), QStringLiteral("Paper 9"));  // A4's number, kept
}

TEST_F(PageSetupDialogTest, OkRedrawsTheActiveWindowAndKeepsDefaultsInMillimetres) {
  test::RecordingPageSetupHost host;
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  host.windows = {&doc_};
  host.open = {&doc_};
  host.active = &doc_;
  c().optReversal->click();
  c().OpOrientation[1]->click();
  c().cmdOK->click();
  // The size is unchanged: only the outline is redrawn.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"erase frame", "size", "draw frame", "marker 3", "fonts"}));
  EXPECT_EQ(doc_.pageInfo().iOrientation, 2);
  EXPECT_EQ(doc_.pageInfo().iReversal, 1);
  EXPECT_EQ(dialog_.cancelFlag(), 0);

  // In inches the texts never match the stored size taken as millimetres: a full redraw.
  UnitFlag = 1;
  host.calls.clear();
  dialog_.Load(doc_);
  c().txtLWidth->setText(QStringLiteral("2.0"));
  c().cmdOK->click();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clear", "size", "redraw", "marker 3", "fonts"}));
  EXPECT_EQ(doc_.pageInfo().lLabelSize_W, 2880);
  EXPECT_EQ(ReadSettingText("Label_W"), QStringLiteral("50.8"));
  EXPECT_EQ(ReadSettingText("Label_H"), QStringLiteral("50.8"));  // 2835 twips shows 2.0 in
  // The next new record reads them back as the same lengths.
  Document next;
  InitPageInfo(next, QStringLiteral("Alpha"), 9);
  EXPECT_EQ(next.pageInfo().lLabelSize_W, 2880);
}

// OK with the user paper of a size no printer prints (outside 1 mm to 5 m a side, the label's
// size or the user paper's own) is refused with a box that says so: the dialog stays, the record
// and the printer for new documents unchanged. A metre of label is taken.
TEST_F(PageSetupDialogTest, OkRefusesAUserPaperNoPrinterPrintsSayingWhy) {
  test::RecordingPageSetupHost host;
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  const struct {
    const char* what;
    int16_t unit;
    const char* labelWidth;
    const char* paperWidth;  // the user paper's own size switched on with it
    bool taken;
  } cases[] = {
      /* 1 */ {"a label of 1000 inches (72,000 points)", 1, "1000", nullptr, false},
      /* 2 */ {"a label of 0.1 mm", 0, "0.1", nullptr, false},
      /* 3 */ {"a user paper of 0.5 mm", 0, "50", "0.5", false},
      /* 4 */ {"a label of 1000 mm", 0, "1000", nullptr, true},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    UnitFlag = entry.unit;
    const PageInfo before = doc_.pageInfo();
    const std::size_t chosen = host.chosen.size();
    dialog_.Load(doc_);
    Choose(c().CoPaper, UserPaperName(LangFlag));
    Enter(c().txtLWidth, QString::fromLatin1(entry.labelWidth));
    if (entry.paperWidth != nullptr) {
      c().chkPaperSize->click();
      Enter(c().txtPWidth, QString::fromLatin1(entry.paperWidth));
    }
    messages_.shown.clear();
    c().cmdOK->click();
    if (entry.taken) {
      EXPECT_TRUE(messages_.shown.empty());
      EXPECT_EQ(doc_.pageInfo().iPaperNo, 256);
      EXPECT_EQ(host.chosen.size(), chosen + 1);
      continue;
    }
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("1 mm")) &&
                messages_.shown[0].text.contains(QStringLiteral("5 m")))
        << messages_.shown[0].text.toStdString();
    EXPECT_EQ(host.chosen.size(), chosen);
    c().cmdCancel->click();
    EXPECT_EQ(doc_.pageInfo(), before);
  }
}

// Media left out of a paper list for sizes no printer has (outside 1 mm to 5 m a side), by the
// printer's driver or the printer it forwards to, or kept under numbers in the settings, are told
// in a warning box where the printer's papers are listed: one line each, once while the dialog is
// open, however often the printers are chosen with the keys; the dialog opened again tells them
// again.
TEST_F(PageSetupDialogTest, MediaLeftOutOfThePaperListAreToldWhereItIsFilled) {
  const QString driverWords =
      QStringLiteral("The driver of the printer \"Zeta\" lists the medium \"huge\" of 21474836.47 x 100.00 mm, "
                     "outside 1 mm to 5 m a side: it is left out.");
  system_.add(QStringLiteral("Zeta"), {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700)}).mediaProblem =
      driverWords;
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  dialog_.Load(doc_);
  EXPECT_TRUE(messages_.shown.empty()) << "nothing left out";

  Choose(c().cmbPrinter, QStringLiteral("Zeta"));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, driverWords);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Exclamation);

  // A kept number of a medium of 0.01 mm, whichever printer is listed.
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), QStringLiteral("tiny_kept"), QStringLiteral("300 1x1")));
  messages_.shown.clear();
  Choose(c().cmbPrinter, QStringLiteral("Beta"));
  ASSERT_EQ(messages_.shown.size(), 1u);
  const QString keptWords = messages_.shown[0].text;
  EXPECT_TRUE(keptWords.contains(QStringLiteral("[PaperNumbers]")) && keptWords.contains(QStringLiteral("\"tiny_kept\"")))
      << keptWords.toStdString();
  // Told already, both: the printers chosen back and forth with the arrow keys tell nothing more.
  messages_.shown.clear();
  const int zeta = c().cmbPrinter->findText(QStringLiteral("Zeta"));
  const int beta = c().cmbPrinter->findText(QStringLiteral("Beta"));
  ASSERT_EQ(c().cmbPrinter->currentIndex(), beta);
  c().cmbPrinter->setFocus();
  const Qt::Key towardZeta = zeta > beta ? Qt::Key_Down : Qt::Key_Up;
  const Qt::Key towardBeta = zeta > beta ? Qt::Key_Up : Qt::Key_Down;
  const int steps = std::abs(zeta - beta);
  for (int round = 0; round < 3; ++round) {
    for (int step = 0; step < steps; ++step) QTest::keyClick(c().cmbPrinter, towardZeta);
    ASSERT_EQ(c().cmbPrinter->currentIndex(), zeta);
    for (int step = 0; step < steps; ++step) QTest::keyClick(c().cmbPrinter, towardBeta);
    ASSERT_EQ(c().cmbPrinter->currentIndex(), beta);
  }
  EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.size() << " boxes";

  // Opened again: the dialog's printer's problems are told, and Zeta's once more.
  messages_.shown.clear();
  dialog_.Load(doc_);
  Choose(c().cmbPrinter, QStringLiteral("Zeta"));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, keptWords);
  EXPECT_EQ(messages_.shown[1].text, driverWords);
}

TEST_F(PageSetupDialogTest, OkForAnotherWindowsDocumentTouchesNoWindow) {
  test::RecordingPageSetupHost host;
  // The active window's document, and another window's.
  Document active;
  Document other;
  Document closed;
  host.windows = {&active, &other, &closed};
  host.active = &active;
  host.open = {&active, &other};
  dialog_.Load(other);
  c().txtLaNum_L->setText(QStringLiteral("3"));
  c().cmdOK->click();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(other.pageInfo().iLaNum_L, 3);

  // With no document at all, only the settings are written.
  host.open.clear();
  ClearPageInfo(closed);
  dialog_.Load(closed);
  const PageInfo loaded = closed.pageInfo();
  c().txtLaNum_L->setText(QStringLiteral("4"));
  c().txtLWidth->setText(QStringLiteral("70"));
  c().cmdOK->click();
  EXPECT_EQ(closed.pageInfo(), loaded);
  EXPECT_EQ(ReadSettingText("Label_W"), QStringLiteral("70"));
}

// Three labels of 80 mm across A4 from its corner reach past the paper and into its margins of
// 5 mm: OK says by how much, in both languages; Cancel goes back to the dialog with nothing
// stored, OK keeps the setting.
TEST_F(PageSetupDialogTest, LabelsThatDoNotFitThePaperAreToldAndKeptOnlyWhenTheUserSaysSo) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  const struct {
    int16_t language;
    const char* text;
  } questions[] = {
      {1, "The labels do not fit the paper: they reach 30.00 mm past the right edge of the paper, and what lies "
          "beyond is not printed.\nThe labels reach 5.00 mm into the left margin and 5.00 mm into the top margin "
          "and 5.00 mm into the right margin of the paper, where the printer cannot print: what lies there is not "
          "printed.\nKeep this setting?"},
      {0, "ラベルが用紙に収まりません。用紙の右端を 30.00 mm はみ出し、はみ出した部分は印刷されません。\n"
          "ラベルがプリンタの印刷できない用紙の余白(左の余白に 5.00 mm、上の余白に 5.00 mm、右の余白に 5.00 mm)"
          "にかかり、その部分は印刷されません。\nこの設定のままにしますか？"},
  };
  for (const auto& question : questions) {
    SCOPED_TRACE(question.language);
    LangFlag = question.language;
    const int16_t across = doc_.pageInfo().iLaNum_L;
    const int32_t width = doc_.pageInfo().lLabelSize_W;
    dialog_.Load(doc_);
    Enter(c().txtLaNum_L, QStringLiteral("3"));
    Enter(c().txtLaNum_P, QStringLiteral("1"));
    Enter(c().txtLWidth, QStringLiteral("80"));
    Enter(c().txtLHeight, QStringLiteral("50"));
    Enter(c().txtPoLeft, QStringLiteral("0"));
    Enter(c().txtPoTop, QStringLiteral("0"));
    Enter(c().txtPoLRSpace, QStringLiteral("0"));
    messages_.shown.clear();
    messages_.scriptAnswers({kAnswerCancel});
    c().cmdOK->click();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, QString::fromUtf8(question.text));
    EXPECT_EQ(messages_.shown[0].buttons, kButtonsOkCancel);
    EXPECT_EQ(doc_.pageInfo().iLaNum_L, across) << "Cancel stores nothing";
    EXPECT_EQ(doc_.pageInfo().lLabelSize_W, width);
  }
  messages_.scriptAnswers({kAnswerOk});
  c().cmdOK->click();
  EXPECT_EQ(doc_.pageInfo().iLaNum_L, 3);
  EXPECT_EQ(doc_.pageInfo().lLabelSize_W, 4535) << "OK keeps the setting as typed";

  // Labels that fit within the margins ask nothing.
  messages_.shown.clear();
  dialog_.Load(doc_);
  Enter(c().txtLaNum_L, QStringLiteral("2"));
  Enter(c().txtPoLeft, QStringLiteral("10"));
  Enter(c().txtPoTop, QStringLiteral("10"));
  c().cmdOK->click();
  EXPECT_TRUE(messages_.shown.empty());
}

// "Set Print Range as Label Size": the label becomes the printable area and starts at the
// driver's near margins, on a paper whose margins all differ (3 mm left, 6 mm top, 9 mm right,
// 12 mm bottom of 100 x 150 mm), upright and across, in millimetres and in inches.
TEST_F(PageSetupDialogTest, PrintRangeAsLabelSizeLaysTheLabelOnThePrintableArea) {
  PaperDescription card = test::FakePrintSystem::paper(QStringLiteral("Card"), 301, 10000, 15000);
  card.left = 300;
  card.top = 600;
  card.right = 900;
  card.bottom = 1200;
  system_.add(QStringLiteral("Uneven"), {card});
  struct Row {
    int number;
    int16_t unit;
    int orientation;  // 0 portrait, 1 landscape
    const char* width;
    const char* height;
    const char* left;
    const char* top;
  };
  // Across the paper, its page lies turned a quarter counter-clockwise: the paper's bottom
  // margin is the page's left, its left margin the page's top.
  const Row rows[] = {
      {1, 0, 0, "88.00", "132.00", "3.00", "6.00"},
      {2, 0, 1, "132.00", "88.00", "12.00", "3.00"},
      {3, 1, 0, "3.46", "5.20", "0.12", "0.24"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    UnitFlag = row.unit;
    ClearPageInfo(doc_);
    InitPageInfo(doc_, QStringLiteral("Uneven"), 301);
    dialog_.Load(doc_);
    dialog_.chooseOrientation(row.orientation);
    c().cmbLabel->click();
    EXPECT_EQ(c().txtLWidth->text(), QString::fromLatin1(row.width));
    EXPECT_EQ(c().txtLHeight->text(), QString::fromLatin1(row.height));
    EXPECT_EQ(c().txtPoLeft->text(), QString::fromLatin1(row.left));
    EXPECT_EQ(c().txtPoTop->text(), QString::fromLatin1(row.top));
    if (row.unit == 0) {
      // One label on the printable area to a twip: OK has nothing to say of margins.
      c().txtLaNum_P->setText(QStringLiteral("1"));
      c().txtLaNum_L->setText(QStringLiteral("1"));
      EXPECT_TRUE(LabelsInMargins(dialog_).isNull());
    }
  }
}

// The resolution the printer's jobs are drawn at and where it was learnt, in both languages.
TEST_F(PageSetupDialogTest, TheResolutionFrameSaysWhereThePrintersResolutionComesFrom) {
  test::FakePrinter& printer = system_.add(QStringLiteral("Far"), {test::FakePrintSystem::paper(QStringLiteral("A4"), 9,
                                                                                          21000, 29700)});
  struct Row {
    int number;
    int dpi;
    ResolutionOrigin origin;
    QStringList shown;  // what the frame says in either language
  };
  const QString uri = QStringLiteral("ipp://far.example:631/printers/zpl");
  const Row rows[] = {
      {1, 300, {}, {QStringLiteral("300 dpi")}},
      {2, 203, {ResolutionSource::kFarPrinter, uri, {}, {}}, {QStringLiteral("203 dpi"), uri}},
      {3, 600, {ResolutionSource::kSetting, QStringLiteral("Resolution.Far"), QStringLiteral("No answer."), {}},
       {QStringLiteral("600 dpi"), QStringLiteral("Resolution.Far"), QStringLiteral("[PrintServer]"),
        QStringLiteral("No answer.")}},
      {4, 203, {ResolutionSource::kMember, QStringLiteral("ZB"), {}, {}},
       {QStringLiteral("203 dpi"), QStringLiteral("ZB")}},
      {5, 300, {ResolutionSource::kAssumed, {}, {}, {}}, {QStringLiteral("300 dpi"), QStringLiteral("Resolution.Far")}},
      {6, 300, {ResolutionSource::kUnknown, uri, QStringLiteral("No answer."), {}},
       {uri, QStringLiteral("Resolution.Far"), QStringLiteral("No answer.")}},
      {7, 300, {ResolutionSource::kUnlikeMembers, {}, {}, {{QStringLiteral("ZA"), 300}, {QStringLiteral("ZB"), 203}}},
       {QStringLiteral("ZA 300 dpi, ZB 203 dpi")}},
  };
  for (const int16_t language : {int16_t{0}, int16_t{1}}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.number * 10 + language);
      LangFlag = language;
      printer.dpi = row.dpi;
      printer.dpiOrigin = row.origin;
      InitPageInfo(doc_, QStringLiteral("Far"), 9);
      dialog_.Load(doc_);
      const QString text = c().lblResolution->text();
      for (const QString& part : row.shown) EXPECT_TRUE(text.contains(part)) << text.toStdString();
      const bool japanese = std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x3000; });
      EXPECT_EQ(japanese, language == 0) << "in the dialog's language: " << text.toStdString();
    }
  }
}

// The paper list opens wide enough for its longest entry, the user size in Japanese among them,
// where the box itself is laid out for short names.
TEST_F(PageSetupDialogTest, ThePaperListShowsItsLongestEntryWhole) {
  LangFlag = 0;
  dialog_.Load(doc_);
  QComboBox* papers = c().CoPaper;
  ASSERT_GT(papers->count(), 0);
  EXPECT_GE(papers->findText(QStringLiteral("ユーザー定義サイズ")), 0);
  QAbstractItemView* list = papers->view();
  const QFontMetrics metrics(list->font());
  // Beside an entry: its margins and a scroll bar, should the list need one.
  const int beside = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2 * list->frameWidth();
  for (int row = 0; row < papers->count(); ++row) {
    SCOPED_TRACE(papers->itemText(row).toStdString());
    EXPECT_GT(list->minimumWidth(), metrics.horizontalAdvance(papers->itemText(row)) + beside);
  }
}

// Closed, the paper box draws the user size's Japanese name whole: the field its style draws the
// text in holds it (the style clips what it does not), and the box stays within its frame.
TEST_F(PageSetupDialogTest, TheClosedPaperBoxShowsTheUserSizeWhole) {
  LangFlag = 0;
  dialog_.Load(doc_);
  QComboBox* papers = c().CoPaper;
  const QString user = QStringLiteral("ユーザー定義サイズ");
  const int row = papers->findText(user);
  ASSERT_GE(row, 0);
  papers->setCurrentIndex(row);
  QStyleOptionComboBox option;
  option.initFrom(papers);
  option.editable = false;
  option.frame = papers->hasFrame();
  option.currentText = papers->currentText();
  const QRect field = papers->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, papers);
  // The label is drawn one pixel inside the field on either side.
  EXPECT_GE(field.width() - 2, papers->fontMetrics().horizontalAdvance(user))
      << "the box is " << papers->width() << " pixels wide";
  EXPECT_LE(papers->geometry().right(), c().frPaper->contentsRect().right());
}

}  // namespace
}  // namespace qlt
