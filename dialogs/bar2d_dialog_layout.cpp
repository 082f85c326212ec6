// The controls of the 2D-code dialog and where they stand. Captions that differ by language are
// set by SetCaptions; the design captions made here are the Japanese ones.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/up_down_buttons.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialog_frames.h"

namespace qlt {

namespace {

constexpr int kNumberChars = 3;
constexpr int kPdfSizeChars = 5;

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = Named<QLabel>(parent, name);
  label->setText(QString::fromUtf8(text));
  return label;
}

QLineEdit* NumberBox(QWidget* parent, const QString& name, int characters) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SizeForCharacters(box, characters);
  return box;
}

}  // namespace

void Bar2DPartDialog::buildControls() {
  setObjectName(QStringLiteral("dlgQrcode"));
  setWindowTitle(QStringLiteral("パーツの登録"));
  tabParts = Named<QTabWidget>(this, "tabParts");
  auto* symbolPage = Named<QWidget>(nullptr, "tabPage(0)");
  auto* dataPage = Named<QWidget>(nullptr, "tabPage(1)");
  tabParts->addTab(symbolPage, QStringLiteral("２次元コード"));
  tabParts->addTab(dataPage, QStringLiteral("印字データ"));
  framBack = {Named<QFrame>(symbolPage, "framBack(0)"), Named<QFrame>(dataPage, "framBack(1)")};
  QFrame* symbol = framBack[0];

  framQRModel = Named<QGroupBox>(symbol, "framQRModel");
  cmbBar2D = Named<QComboBox>(framQRModel, "cmbBar2D");
  lblVer = Caption(framQRModel, "lblVer", "バージョン");
  cmbVersion = Named<QComboBox>(framQRModel, "cmbVersion");
  auto* model = new QHBoxLayout(framQRModel);
  model->addWidget(cmbBar2D, 1);
  model->addWidget(lblVer);
  model->addWidget(cmbVersion);

  framQRErr = Named<QGroupBox>(symbol, "framQRErr");
  optQRErr = OptionArray(QStringLiteral("optQRErr"), 4, framQRErr);
  auto* levels = new QVBoxLayout(framQRErr);
  for (int i = 0; i < optQRErr.size(); ++i) levels->addWidget(optQRErr[i]);

  framQRMode = Named<QGroupBox>(symbol, "framQRMode");
  optQRMode = OptionArray(QStringLiteral("optQRMode"), 4, framQRMode);
  auto* modes = new QVBoxLayout(framQRMode);
  for (int i = 0; i < optQRMode.size(); ++i) modes->addWidget(optQRMode[i]);

  framSize = Named<QGroupBox>(symbol, "framSize");
  optSynbol = OptionArray(QStringLiteral("optSynbol"), 2, framSize);
  lblSel = Caption(framSize, "lblSel", "縦セル数 ｘ 横セル数");
  cmbSel = Named<QComboBox>(framSize, "cmbSel");
  auto* size = new QGridLayout(framSize);
  size->addWidget(optSynbol[0], 0, 0);
  size->addWidget(optSynbol[1], 0, 1);
  size->addWidget(lblSel, 1, 0, 1, 2);
  size->addWidget(cmbSel, 2, 0, 1, 2);
  chkFunc = Named<QCheckBox>(symbol, "chkFunc");
  chkFunc->setText(QStringLiteral("UCC/EAN FNC1"));

  auto* cell = new QWidget(symbol);
  cell->setObjectName(QStringLiteral("cellSizeRow"));
  lblCellSize = Caption(cell, "lblCellSize", "セルサイズ");
  txtCellSize = NumberBox(cell, QStringLiteral("txtCellSize"), kNumberChars);
  udCellSize = SpinButtons(cell, QStringLiteral("udCellSize"), txtCellSize, 1, 177);
  lblDot = Caption(cell, "lblDot", "dot");
  lblNarrow = ValueLabel(cell, QStringLiteral("lblNarrow"));
  lblPartsUnit[2] = UnitLabel(cell, 2);
  auto* cellRow = new QHBoxLayout(cell);
  cellRow->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : std::initializer_list<QWidget*>{lblCellSize, txtCellSize, udCellSize, lblDot, lblNarrow,
                                                           lblPartsUnit[2]}) {
    cellRow->addWidget(control);
  }
  cellRow->addStretch(1);

  frPdf = Named<QGroupBox>(symbol, "frPdf");
  lblPdfWidth = Caption(frPdf, "lblPdfWidth", "モジュールの幅");
  txtPdfWidth = NumberBox(frPdf, QStringLiteral("txtPdfWidth"), kNumberChars);
  udPdfWidth = SpinButtons(frPdf, QStringLiteral("udPdfWidth"), txtPdfWidth, 1, 100);
  lblDot1 = Caption(frPdf, "lblDot1", "dot");
  lblPdfWidth2 = ValueLabel(frPdf, QStringLiteral("lblPdfWidth2"));
  lblPartsUnit[3] = UnitLabel(frPdf, 3);
  lblPdfHeight = Caption(frPdf, "lblPdfHeight", "モジュールの高さ");
  txtPdfHeight = NumberBox(frPdf, QStringLiteral("txtPdfHeight"), kNumberChars);
  udPdfHeight = SpinButtons(frPdf, QStringLiteral("udPdfHeight"), txtPdfHeight, 1, 300);
  Label4 = Caption(frPdf, "Label4", "dot");
  lblPdfHeight2 = ValueLabel(frPdf, QStringLiteral("lblPdfHeight2"));
  lblPartsUnit[4] = UnitLabel(frPdf, 4);
  lblPdfErr = Caption(frPdf, "lblPdfErr", "誤り訂正レベル");
  cmbPdfErr = Named<QComboBox>(frPdf, "cmbPdfErr");
  frPdfSize = Named<QGroupBox>(frPdf, "frPdfSize");
  optPdfSize = OptionArray(QStringLiteral("optPdfSize"), 3, frPdfSize);
  const std::array<std::pair<int, int>, 2> pdfSizeBounds = {{{3, 90}, {1, 30}}};
  for (std::size_t i = 0; i < txtPdfSize.size(); ++i) {
    txtPdfSize[i] = NumberBox(frPdfSize, Indexed(QStringLiteral("txtPdfSize"), static_cast<int>(i)), kPdfSizeChars);
    udPdfSize[i] = SpinButtons(frPdfSize, Indexed(QStringLiteral("udPdfSize"), static_cast<int>(i)), txtPdfSize[i],
                               pdfSizeBounds[i].first, pdfSizeBounds[i].second);
  }
  auto* pdfSize = new QGridLayout(frPdfSize);
  for (int i = 0; i < optPdfSize.size(); ++i) pdfSize->addWidget(optPdfSize[i], i, 0);
  for (std::size_t i = 0; i < txtPdfSize.size(); ++i) {
    pdfSize->addWidget(txtPdfSize[i], static_cast<int>(i) + 1, 1);
    pdfSize->addWidget(udPdfSize[i], static_cast<int>(i) + 1, 2);
  }
  pdfSize->setColumnStretch(3, 1);
  auto* pdf = new QGridLayout(frPdf);
  const std::array<std::array<QWidget*, 6>, 2> pdfRows = {{{lblPdfWidth, txtPdfWidth, udPdfWidth, lblDot1, lblPdfWidth2,
                                                             lblPartsUnit[3]},
                                                            {lblPdfHeight, txtPdfHeight, udPdfHeight, Label4,
                                                             lblPdfHeight2, lblPartsUnit[4]}}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) {
      pdf->addWidget(pdfRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], row, column);
    }
  }
  pdf->addWidget(lblPdfErr, 2, 0);
  pdf->addWidget(cmbPdfErr, 2, 1, 1, 2);
  pdf->addWidget(frPdfSize, 3, 0, 1, 6);
  pdf->setColumnStretch(6, 1);

  Picture1 = new ColourPicker(symbol);
  lblColor = new ColourLabel(QStringLiteral("lblColor"), symbol);
  Label14 = Named<QLabel>(symbol, "Label14");
  Label14->hide();
  chkQwzone = Named<QCheckBox>(symbol, "chkQwzone");
  chkRock = Named<QCheckBox>(symbol, "chkRock");
  chkPrint = Named<QCheckBox>(symbol, "chkPrint");

  auto* symbolGrid = new QGridLayout(symbol);
  symbolGrid->addWidget(framQRModel, 0, 0, 1, 2);
  symbolGrid->addWidget(framQRErr, 1, 0);
  symbolGrid->addWidget(framQRMode, 1, 1);
  auto* matrix = new QVBoxLayout;
  matrix->addWidget(framSize);
  matrix->addWidget(chkFunc);
  symbolGrid->addLayout(matrix, 2, 0);
  symbolGrid->addWidget(cell, 3, 0, 1, 2);
  symbolGrid->addWidget(frPdf, 2, 1);
  auto* colour = new QHBoxLayout;
  colour->addWidget(lblColor, 1);
  colour->addWidget(Picture1);
  symbolGrid->addLayout(colour, 4, 0);
  symbolGrid->addWidget(chkQwzone, 4, 1);
  symbolGrid->addWidget(chkRock, 5, 0);
  symbolGrid->addWidget(chkPrint, 5, 1);
  symbolGrid->addWidget(Label14, 6, 0);
  symbolGrid->setRowStretch(7, 1);
  // The page keeps the room of its frames while they are hidden, so the dialog does not change
  // size with the kind.
  for (QWidget* frame : std::initializer_list<QWidget*>{framQRErr, framQRMode, framSize, chkFunc, frPdf, lblCellSize,
                                                         txtCellSize, udCellSize, lblDot, lblNarrow, lblPartsUnit[2],
                                                         lblVer, cmbVersion}) {
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
  }
  auto* symbolPageLayout = new QVBoxLayout(symbolPage);
  symbolPageLayout->addWidget(framBack[0], 1);

  // Tab 1: the data.
  QFrame* dataFrame = framBack[1];
  framInputMethod = Named<QGroupBox>(dataFrame, "framInputMethod");
  optDataInput = OptionArray(QStringLiteral("optDataInput"), 3, framInputMethod);
  auto* inputModes = new QVBoxLayout(framInputMethod);
  for (int i = 0; i < optDataInput.size(); ++i) inputModes->addWidget(optDataInput[i]);

  const DataPageControls shared = BuildDataPageControls(dataFrame, framInputMethod);
  framLocation = shared.framLocation;
  lblLocation = shared.lblLocation;
  txtStartX = shared.txtStartX;
  txtStartY = shared.txtStartY;
  Label15 = shared.Label15;
  txtSizeX = shared.txtSizeX;
  txtSizeY = shared.txtSizeY;
  // The size is the symbol's own: shown, never typed.
  txtSizeX->setEnabled(false);
  lblRotation = shared.lblRotation;
  cmbRotation = shared.cmbRotation;
  lblRotationUnit = shared.lblRotationUnit;
  lblPartsUnit[0] = shared.units[0];
  lblPartsUnit[1] = shared.units[1];
  lblPartsUnit[0]->setObjectName(QStringLiteral("lblPartsUnit(0)"));
  lblPartsUnit[1]->setObjectName(QStringLiteral("lblPartsUnit(1)"));
  lblComment = shared.lblComment;
  txtComment = shared.txtComment;
  lblComm = shared.lblComm;
  txtCom = shared.txtCom;
  chkLinkSrc = shared.chkLinkSrc;

  framData = Named<QGroupBox>(dataFrame, "framData");
  framInput = Named<QGroupBox>(framData, "framInput");
  optData = OptionArray(QStringLiteral("optData"), 2, framInput);
  optData[0]->setChecked(true);
  txtData = Named<QLineEdit>(framInput, "txtData");
  cmbCtrlIn = Named<QPushButton>(framInput, "cmbCtrlIn");
  cmbCtrlIn->setAutoDefault(false);
  cmdMulti = Named<QPushButton>(framInput, "cmdMulti");
  cmdMulti->setAutoDefault(false);
  cmdMulti->setEnabled(false);
  auto* input = new QGridLayout(framInput);
  input->addWidget(optData[0], 0, 0);
  input->addWidget(optData[1], 0, 1);
  input->addWidget(txtData, 1, 0, 1, 3);
  input->addWidget(cmbCtrlIn, 2, 0);
  input->addWidget(cmdMulti, 2, 1);
  input->setColumnStretch(2, 1);
  lblDataLen = Named<QLabel>(framData, "lblDataLen");
  txtDataLen = Named<QLineEdit>(framData, "txtDataLen");
  SizeForCharacters(txtDataLen, 4);
  txtDataLen->setEnabled(false);
  chkByte = Named<QCheckBox>(framData, "chkByte");
  chkByte->hide();
  auto* dataGrid = new QGridLayout(framData);
  dataGrid->addWidget(framInput, 0, 0, 1, 4);
  dataGrid->addWidget(lblDataLen, 1, 0);
  dataGrid->addWidget(txtDataLen, 1, 1);
  dataGrid->addWidget(chkByte, 1, 2);
  dataGrid->setColumnStretch(3, 1);

  numbering = new NumberingFrame(dataFrame);
  link = new LinkFrame(LinkVariant::kBar2D, linkTable_, *this, dataFrame);
  link->hide();

  LayOutDataPage(dataPage, framBack[1], shared, {framData, numbering, link});

  const DialogButtons buttons = BuildDialogButtons(this, tabParts);
  btnOK = buttons.btnOK;
  btnCancel = buttons.btnCancel;
  StatusBar1 = buttons.StatusBar1;
}

}  // namespace qlt
