// The controls of the barcode dialog and where they stand. Captions that differ by language are
// set by SetCaptions; the design captions made here are the Japanese ones.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "core/widgets/up_down_buttons.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialog_frames.h"

namespace qlt {

namespace {

// This is the width, in characters, of the short number boxes made by NumberBox. The bar height
// box is sized for 8 characters and the start and stop boxes for 1.
constexpr int kNumberChars = 5;

// The text is read as UTF-8 so that the Japanese design literals passed in come out as written.
QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = Named<QLabel>(parent, name);
  label->setText(QString::fromUtf8(text));
  return label;
}

QLineEdit* NumberBox(QWidget* parent, const char* name) {
  auto* box = Named<QLineEdit>(parent, name);
  SizeForCharacters(box, kNumberChars);
  return box;
}

}  // namespace

// Both tabs are built in one pass. framBack must be filled by buildTabs before the bar page is
// built, buildDataPage must run before Label15 and txtSizeX are touched, and buildButtons comes
// last.
void BarcodePartDialog::buildControls() {
  setObjectName(QStringLiteral("dlgBarcode"));
  setWindowTitle(QStringLiteral("パーツの登録"));
  const auto [barPage, dataPage] = buildTabs(QStringLiteral("バーコード"), QStringLiteral("印字データ"));
  QFrame* bars = framBack[0];

  framBarType = Named<QGroupBox>(bars, "framBarType");
  cmbBarType = Named<QComboBox>(framBarType, "cmbBarType");
  cmbCode = Named<QComboBox>(framBarType, "cmbCode");
  cmbRSSCom = Named<QComboBox>(framBarType, "cmbRSSCom");
  auto* typeRow = new QHBoxLayout(framBarType);
  typeRow->addWidget(cmbBarType, 1);
  typeRow->addWidget(cmbCode);
  typeRow->addWidget(cmbRSSCom);

  frameBarWidth = Named<QGroupBox>(bars, "frameBarWidth");
  lblNarrowCap = Caption(frameBarWidth, "lblNarrowCap", "細線幅");
  txtNarrow = NumberBox(frameBarWidth, "txtNarrow");
  // The up-down buttons keep the narrow bar between 1 and 999. On OK, a narrow bar or gap read as
  // below 1 is still raised to 1.
  udNarrow = SpinButtons(frameBarWidth, QStringLiteral("udNarrow"), txtNarrow, 1, 999);
  lblDot1 = Caption(frameBarWidth, "lblDot1", "dot");
  lblNarrow = ValueLabel(frameBarWidth, QStringLiteral("lblNarrow"));
  // Unit labels by index: 0 to 2 sit in the width rows, 3 is the bar height, 4 and 5 come from the
  // data page, and 6 to 8 are the DataBar rows.
  lblPartsUnit[0] = UnitLabel(frameBarWidth, 0);
  lblRatio = Caption(frameBarWidth, "lblRatio", "細線幅に対する太線幅の比率");
  lblRatio1 = Caption(frameBarWidth, "lblRatio1", "1 :");
  cmbRatio = Named<QComboBox>(frameBarWidth, "cmbRatio");
  lblBarWidthCap = Caption(frameBarWidth, "lblBarWidthCap", "太線幅");
  lblBarWidthDot = ValueLabel(frameBarWidth, QStringLiteral("lblBarWidthDot"));
  lblDot2 = Caption(frameBarWidth, "lblDot2", "dots");
  lblBarWidth = ValueLabel(frameBarWidth, QStringLiteral("lblBarWidth"));
  lblPartsUnit[1] = UnitLabel(frameBarWidth, 1);
  lblGap2 = Caption(frameBarWidth, "lblGap2", "キャラクタ間ギャップ");
  txtGap = NumberBox(frameBarWidth, "txtGap");
  udGap = SpinButtons(frameBarWidth, QStringLiteral("udGap"), txtGap, 1, 999);
  lblDot3 = Caption(frameBarWidth, "lblDot3", "dot");
  lblGap = ValueLabel(frameBarWidth, QStringLiteral("lblGap"));
  lblPartsUnit[2] = UnitLabel(frameBarWidth, 2);
  // Grid columns: 0 holds the caption, 1 holds the "1 :" of the ratio row, 2 and 3 hold the box
  // and its buttons, 4 the dot word, 5 the value in units and 6 the unit. Column 7 stretches so
  // everything stays at the left.
  auto* widths = new QGridLayout(frameBarWidth);
  widths->addWidget(lblNarrowCap, 0, 0);
  widths->addWidget(txtNarrow, 0, 2);
  widths->addWidget(udNarrow, 0, 3);
  widths->addWidget(lblDot1, 0, 4);
  widths->addWidget(lblNarrow, 0, 5);
  widths->addWidget(lblPartsUnit[0], 0, 6);
  widths->addWidget(lblRatio, 1, 0);
  widths->addWidget(lblRatio1, 1, 1);
  // The ratio list spans columns 2 and 3, the same width as a number box with its buttons.
  widths->addWidget(cmbRatio, 1, 2, 1, 2);
  widths->addWidget(lblBarWidthCap, 2, 0);
  // The wide bar has no box of its own; its dot count shows in a label across the same two
  // columns.
  widths->addWidget(lblBarWidthDot, 2, 2, 1, 2);
  widths->addWidget(lblDot2, 2, 4);
  widths->addWidget(lblBarWidth, 2, 5);
  widths->addWidget(lblPartsUnit[1], 2, 6);
  widths->addWidget(lblGap2, 3, 0);
  widths->addWidget(txtGap, 3, 2);
  widths->addWidget(udGap, 3, 3);
  widths->addWidget(lblDot3, 3, 4);
  widths->addWidget(lblGap, 3, 5);
  widths->addWidget(lblPartsUnit[2], 3, 6);
  widths->setColumnStretch(7, 1);

  // The DataBar frame takes the place of the bar widths.
  frameBarWidth_RSS = Named<QGroupBox>(bars, "frameBarWidth_RSS");
  frameBarWidth_RSS->setTitle(QStringLiteral("バーの幅／間隔"));
  lblRSS_W_Cap = Caption(frameBarWidth_RSS, "lblRSS_W_Cap", "モジュール幅");
  txtRSS_W = NumberBox(frameBarWidth_RSS, "txtRSS_W");
  lblRSS_W = ValueLabel(frameBarWidth_RSS, QStringLiteral("lblRSS_W"));
  lblRSS_Sep_H_Cap = Caption(frameBarWidth_RSS, "lblRSS_Sep_H_Cap", "セパレータの高さ");
  txtRSS_Sep_H = NumberBox(frameBarWidth_RSS, "txtRSS_Sep_H");
  lblRSS_Sep_H = ValueLabel(frameBarWidth_RSS, QStringLiteral("lblRSS_Sep_H"));
  lblRSS_Com_H_Cap = Caption(frameBarWidth_RSS, "lblRSS_Com_H_Cap", "compositeの高さ");
  txtRSS_Com_H = NumberBox(frameBarWidth_RSS, "txtRSS_Com_H");
  lblRSS_Com_H = ValueLabel(frameBarWidth_RSS, QStringLiteral("lblRSS_Com_H"));
  lblRSS_Seg_Cap = Caption(frameBarWidth_RSS, "lblRSS_Seg_Cap", "セグメント数");
  txtRSS_Seg = NumberBox(frameBarWidth_RSS, "txtRSS_Seg");
  const std::array<QLineEdit*, 4> rssBoxes = {txtRSS_W, txtRSS_Sep_H, txtRSS_Com_H, txtRSS_Seg};
  // The bounds by row are module width 1 to 50, separator height 1 to 999, composite height 1 to
  // 200, and segments 2 to 22.
  const std::array<std::pair<int, int>, 4> rssBounds = {{{1, 50}, {1, 999}, {1, 200}, {2, 22}}};
  for (int row = 0; row < 4; ++row) {
    const auto r = static_cast<std::size_t>(row);
    udRSS[r] = SpinButtons(frameBarWidth_RSS, QStringLiteral("udRSS(%1)").arg(row), rssBoxes[r], rssBounds[r].first,
                           rssBounds[r].second);
  }
  // The segment count steps by 2 from its lowest value of 2, so the buttons give 2, 4, and so on
  // up to 22.
  udRSS[3]->setIncrement(2);
  for (int row = 0; row < 3; ++row) {
    // These labels get their indexed name after they are made, in the same "name(n)" form as
    // udRSS. Only rows 0 to 2 have one, since the segment row is a count and not a length in dots.
    lblRssDot[static_cast<std::size_t>(row)] = Named<QLabel>(frameBarWidth_RSS, "");
    lblRssDot[static_cast<std::size_t>(row)]->setObjectName(QStringLiteral("lblRssDot(%1)").arg(row));
    lblRssDot[static_cast<std::size_t>(row)]->setText(QStringLiteral("dots"));
  }
  // Each of the three length rows gets a unit label, indexed 6 + row in the loop below.
  lblPartsUnit[6] = UnitLabel(frameBarWidth_RSS, 6);
  lblPartsUnit[7] = UnitLabel(frameBarWidth_RSS, 7);
  lblPartsUnit[8] = UnitLabel(frameBarWidth_RSS, 8);
  auto* rss = new QGridLayout(frameBarWidth_RSS);
  const std::array<QLabel*, 4> rssCaptions = {lblRSS_W_Cap, lblRSS_Sep_H_Cap, lblRSS_Com_H_Cap, lblRSS_Seg_Cap};
  const std::array<QLabel*, 3> rssValues = {lblRSS_W, lblRSS_Sep_H, lblRSS_Com_H};
  for (int row = 0; row < 4; ++row) {
    const auto r = static_cast<std::size_t>(row);
    rss->addWidget(rssCaptions[r], row, 0);
    rss->addWidget(rssBoxes[r], row, 1);
    rss->addWidget(udRSS[r], row, 2);
    // Row 3, the segments, takes only its caption, box and buttons.
    if (row < 3) {
      rss->addWidget(lblRssDot[r], row, 3);
      rss->addWidget(rssValues[r], row, 4);
      rss->addWidget(lblPartsUnit[6 + r], row, 5);
    }
  }
  rss->setColumnStretch(6, 1);
  // This frame shares row 1 of the page grid with frameBarWidth and starts hidden, so the plain
  // bar widths show first.
  frameBarWidth_RSS->hide();

  framBarSize = Named<QGroupBox>(bars, "framBarSize");
  lblBarHeight = Caption(framBarSize, "lblBarHeight", "バーコード高さ");
  txtBarHeight = Named<QLineEdit>(framBarSize, "txtBarHeight");
  SizeForCharacters(txtBarHeight, 8);
  lblPartsUnit[3] = UnitLabel(framBarSize, 3);
  auto* size = new QHBoxLayout(framBarSize);
  size->addWidget(lblBarHeight);
  size->addWidget(txtBarHeight);
  size->addWidget(lblPartsUnit[3]);
  size->addStretch(1);

  framStart = Named<QGroupBox>(bars, "framStart");
  framStart->setTitle(QStringLiteral("スタート／ストップコード"));
  lblStartCode = Caption(framStart, "lblStartCode", "スタートコード");
  txtStartCode = Named<QLineEdit>(framStart, "txtStartCode");
  lblStopCode = Caption(framStart, "lblStopCode", "ストップコード");
  txtStopCode = Named<QLineEdit>(framStart, "txtStopCode");
  // The start and stop codes are sized for a single character each.
  for (QLineEdit* box : {txtStartCode, txtStopCode}) SizeForCharacters(box, 1);
  auto* start = new QHBoxLayout(framStart);
  start->addWidget(lblStartCode);
  start->addWidget(txtStartCode);
  start->addWidget(lblStopCode);
  start->addWidget(txtStopCode);
  start->addStretch(1);

  framChkDeji = Named<QGroupBox>(bars, "framChkDeji");
  optChkDeji = OptionArray(QStringLiteral("optChkDeji"), 2, framChkDeji);
  auto* check = new QHBoxLayout(framChkDeji);
  check->addWidget(optChkDeji[0]);
  check->addWidget(optChkDeji[1]);
  // The check-digit list belongs to the page, not to the group box, and is stacked under the group
  // in checkColumn.
  cmbChkDejit = Named<QComboBox>(bars, "cmbChkDejit");

  framMessage = Named<QGroupBox>(bars, "framMessage");
  optMessage = OptionArray(QStringLiteral("optMessage"), 2, framMessage);
  cmdBarFont = Named<QPushButton>(framMessage, "cmdBarFont");
  // With autoDefault off, pressing Enter in the dialog does not press Details.
  cmdBarFont->setAutoDefault(false);
  auto* human = new QHBoxLayout(framMessage);
  human->addWidget(optMessage[0]);
  human->addWidget(optMessage[1]);
  human->addWidget(cmdBarFont);

  framBear = Named<QGroupBox>(bars, "framBear");
  optBearer = OptionArray(QStringLiteral("optBearer"), 2, framBear);
  auto* bearer = new QHBoxLayout(framBear);
  bearer->addWidget(optBearer[0]);
  bearer->addWidget(optBearer[1]);

  // The picker takes its default names, Picture1 and barColor. Nothing here connects onPicked.
  Picture1 = new ColourPicker(bars);
  lblColor = new ColourLabel(QStringLiteral("lblColor"), bars);
  Label14 = Named<QLabel>(bars, "Label14");
  // Label14 still has a caption row but starts hidden, as does lblEanHumData below.
  Label14->hide();
  chkJanBarH = Named<QCheckBox>(bars, "chkJanBarH");
  chkRock = Named<QCheckBox>(bars, "chkRock");
  chkPrint = Named<QCheckBox>(bars, "chkPrint");
  lblEanHumData = Named<QLabel>(bars, "lblEanHumData");
  lblEanHumData->hide();

  // Page rows: 0 type, 1 widths (two frames in one cell), 2 size and start/stop, 3 check digit and
  // human-readable/bearer, 4 colour and fixed height, 5 two checkboxes, 6 the hidden labels, 7
  // stretch.
  auto* barGrid = new QGridLayout(bars);
  barGrid->addWidget(framBarType, 0, 0, 1, 2);
  barGrid->addWidget(frameBarWidth, 1, 0, 1, 2);
  barGrid->addWidget(frameBarWidth_RSS, 1, 0, 1, 2);
  barGrid->addWidget(framBarSize, 2, 0);
  barGrid->addWidget(framStart, 2, 1);
  auto* checkColumn = new QVBoxLayout;
  checkColumn->addWidget(framChkDeji);
  checkColumn->addWidget(cmbChkDejit);
  barGrid->addLayout(checkColumn, 3, 0);
  auto* humanColumn = new QVBoxLayout;
  humanColumn->addWidget(framMessage);
  humanColumn->addWidget(framBear);
  barGrid->addLayout(humanColumn, 3, 1);
  auto* colour = new QHBoxLayout;
  colour->addWidget(lblColor, 1);
  colour->addWidget(Picture1);
  barGrid->addLayout(colour, 4, 0);
  barGrid->addWidget(chkJanBarH, 4, 1);
  barGrid->addWidget(chkRock, 5, 0);
  barGrid->addWidget(chkPrint, 5, 1);
  barGrid->addWidget(lblEanHumData, 6, 0);
  barGrid->addWidget(Label14, 6, 1);
  barGrid->setRowStretch(7, 1);
  auto* barPageLayout = new QVBoxLayout(barPage);
  barPageLayout->addWidget(framBack[0], 1);

  // Tab 1: the data.
  QFrame* dataFrame = framBack[1];
  const DataPageControls shared = buildDataPage(3);
  Label15->setText(QStringLiteral("枠の大きさ( 幅 x 高さ )"));
  // The frame width box is shown but cannot be edited in this dialog.
  txtSizeX->setEnabled(false);
  // The data page builds two unit labels of its own, which are stored at indexes 4 and 5 beside
  // the bar page's.
  lblPartsUnit[4] = shared.units[0];
  lblPartsUnit[5] = shared.units[1];

  framData = Named<QGroupBox>(dataFrame, "framData");
  Label4 = Named<QLabel>(framData, "Label4");
  txtData = Named<QLineEdit>(framData, "txtData");
  // cmbCtrlIn is a push button despite its prefix. dataChanged enables it only when the code set
  // at the end of the data is A.
  cmbCtrlIn = Named<QPushButton>(framData, "cmbCtrlIn");
  cmbCtrlIn->setAutoDefault(false);
  cmbCompositeHelp = Named<QPushButton>(framData, "cmbCompositeHelp");
  cmbCompositeHelp->setAutoDefault(false);
  // lblDataLen, txtDataLen and chkByte are placed in the grid below but not made in this method,
  // so this call must come before the grid.
  buildDataLength();
  std::tie(lblLinkSrc, txtLinkSrc) = BuildLinkSourceBox(framData);
  // The line modes are not offered here; the link panel still reads them.
  optData = OptionArray(QStringLiteral("optData"), 2, framData);
  optData[0]->hide();
  // Although hidden, the two options stay in the grid at row 3, columns 2 and 3.
  optData[1]->hide();
  auto* dataGrid = new QGridLayout(framData);
  dataGrid->addWidget(Label4, 0, 0);
  dataGrid->addWidget(txtData, 0, 1, 1, 4);
  dataGrid->addWidget(cmbCtrlIn, 1, 1);
  dataGrid->addWidget(cmbCompositeHelp, 1, 2, 1, 3);
  dataGrid->addWidget(lblDataLen, 2, 0);
  dataGrid->addWidget(txtDataLen, 2, 1);
  dataGrid->addWidget(chkByte, 2, 2, 1, 3);
  dataGrid->addWidget(lblLinkSrc, 3, 0);
  dataGrid->addWidget(txtLinkSrc, 3, 1);
  dataGrid->addWidget(optData[0], 3, 2);
  dataGrid->addWidget(optData[1], 3, 3);
  dataGrid->setColumnStretch(4, 1);

  numbering = new NumberingFrame(dataFrame);
  // The link frame works on linkTable_, the same table that checkByMode and storePart pass on. It
  // starts hidden.
  link = new LinkFrame(LinkVariant::kBarcode, linkTable_, *this, dataFrame);
  link->hide();

  // The data page stacks framData, numbering and link in that order under the shared controls.
  LayOutDataPage(dataPage, framBack[1], shared, {framData, numbering, link});

  buildButtons();
}

}  // namespace qlt
