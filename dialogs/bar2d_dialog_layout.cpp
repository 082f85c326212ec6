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

// Width, in characters, of the dot-count boxes; kPdfSizeChars is the width of the PDF417 row and
// column boxes.
constexpr int kNumberChars = 3;
constexpr int kPdfSizeChars = 5;

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  auto* label = Named<QLabel>(parent, name);
  // The text is read as UTF-8, so the non-ASCII design captions passed here survive.
  label->setText(QString::fromUtf8(text));
  return label;
}

QLineEdit* NumberBox(QWidget* parent, const QString& name, int characters) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SizeForCharacters(box, characters);
  return box;
}

// A number of dots with its caption, up-down buttons, "dot" label, length in the user's unit and
// unit label.
struct DotsRowNames {
  const char* caption;
  const char* captionText;
  const char* box;
  const char* buttons;
  // Upper bound given to the row's up-down buttons; MakeDotsRow gives 1 as the lower bound.
  int most;
  const char* dot;
  const char* value;
  // Passed to UnitLabel. The same number is the lblPartsUnit index the label is handed to: 2 for
  // the cell size, 3 for the PDF417 width, 4 for the height.
  int unit;
};

struct DotsRow {
  QLabel* caption;
  QLineEdit* box;
  UpDownButtons* buttons;
  QLabel* dot;
  QLabel* value;
  QLabel* unit;
  // The six widgets in their left-to-right order, used both for the cell-size row and for the
  // columns of the PDF417 grid.
  std::array<QWidget*, 6> controls() const { return {caption, box, buttons, dot, value, unit}; }
  // Hands the controls to the dialog's members.
  void assignTo(QLabel*& toCaption, QLineEdit*& toBox, UpDownButtons*& toButtons, QLabel*& toDot, QLabel*& toValue,
                QLabel*& toUnit) const {
    toCaption = caption;
    toBox = box;
    toButtons = buttons;
    toDot = dot;
    toValue = value;
    toUnit = unit;
  }
};

// Builds one dots row on parent. The number box is tied to its up-down buttons in the range 1 to
// names.most; for example, the cell size allows 1 to 177.
DotsRow MakeDotsRow(QWidget* parent, const DotsRowNames& names) {
  DotsRow row{};
  row.caption = Caption(parent, names.caption, names.captionText);
  row.box = NumberBox(parent, QString::fromLatin1(names.box), kNumberChars);
  row.buttons = SpinButtons(parent, QString::fromLatin1(names.buttons), row.box, 1, names.most);
  row.dot = Caption(parent, names.dot, "dot");
  row.value = ValueLabel(parent, QString::fromLatin1(names.value));
  row.unit = UnitLabel(parent, names.unit);
  return row;
}

}  // namespace

// Builds both tabs and then the buttons. buildTabs must run first, because framBack[0] and
// framBack[1] are used afterwards. buildDataPage and buildDataLength must run before the unit
// labels and the data-length controls they supply are placed.
void Bar2DPartDialog::buildControls() {
  setObjectName(QStringLiteral("dlgQrcode"));
  setWindowTitle(QStringLiteral("パーツの登録"));
  const auto [symbolPage, dataPage] = buildTabs(QStringLiteral("２次元コード"), QStringLiteral("印字データ"));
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
  // Four error-level options stacked vertically; SetBar2DDefault chooses index 1.
  optQRErr = OptionArray(QStringLiteral("optQRErr"), 4, framQRErr);
  auto* levels = new QVBoxLayout(framQRErr);
  for (int i = 0; i < optQRErr.size(); ++i) levels->addWidget(optQRErr[i]);

  framQRMode = Named<QGroupBox>(symbol, "framQRMode");
  optQRMode = OptionArray(QStringLiteral("optQRMode"), 4, framQRMode);
  auto* modes = new QVBoxLayout(framQRMode);
  for (int i = 0; i < optQRMode.size(); ++i) modes->addWidget(optQRMode[i]);

  framSize = Named<QGroupBox>(symbol, "framSize");
  // The two symbol-size options share the top row. The cell-count list below them spans both
  // columns.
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

  const DotsRow cell = MakeDotsRow(symbol, {"lblCellSize", "セルサイズ", "txtCellSize", "udCellSize", 177, "lblDot",
                                             "lblNarrow", 2});
  cell.assignTo(lblCellSize, txtCellSize, udCellSize, lblDot, lblNarrow, lblPartsUnit[2]);
  auto* cellRow = new QHBoxLayout;
  for (QWidget* control : cell.controls()) cellRow->addWidget(control);
  cellRow->addStretch(1);

  frPdf = Named<QGroupBox>(symbol, "frPdf");
  // PDF417 module width runs 1 to 100 dots and height 1 to 300. SetBar2DPartsToDlg sets the width
  // before the height.
  const DotsRow width = MakeDotsRow(frPdf, {"lblPdfWidth", "モジュールの幅", "txtPdfWidth", "udPdfWidth", 100, "lblDot1",
                                            "lblPdfWidth2", 3});
  width.assignTo(lblPdfWidth, txtPdfWidth, udPdfWidth, lblDot1, lblPdfWidth2, lblPartsUnit[3]);
  const DotsRow height = MakeDotsRow(frPdf, {"lblPdfHeight", "モジュールの高さ", "txtPdfHeight", "udPdfHeight", 300,
                                             "Label4", "lblPdfHeight2", 4});
  height.assignTo(lblPdfHeight, txtPdfHeight, udPdfHeight, Label4, lblPdfHeight2, lblPartsUnit[4]);
  lblPdfErr = Caption(frPdf, "lblPdfErr", "誤り訂正レベル");
  cmbPdfErr = Named<QComboBox>(frPdf, "cmbPdfErr");
  frPdfSize = Named<QGroupBox>(frPdf, "frPdfSize");
  optPdfSize = OptionArray(QStringLiteral("optPdfSize"), 3, frPdfSize);
  // Bounds per box: rows (index 0) 3 to 90, columns (index 1) 1 to 30. bar2d_transfer reads these
  // boxes by the names txtPdfSize(0) and txtPdfSize(1).
  const std::array<std::pair<int, int>, 2> pdfSizeBounds = {{{3, 90}, {1, 30}}};
  for (std::size_t i = 0; i < txtPdfSize.size(); ++i) {
    txtPdfSize[i] = NumberBox(frPdfSize, Indexed(QStringLiteral("txtPdfSize"), static_cast<int>(i)), kPdfSizeChars);
    udPdfSize[i] = SpinButtons(frPdfSize, Indexed(QStringLiteral("udPdfSize"), static_cast<int>(i)), txtPdfSize[i],
                               pdfSizeBounds[i].first, pdfSizeBounds[i].second);
  }
  auto* pdfSize = new QGridLayout(frPdfSize);
  // The options take grid rows 0 to 2 and the boxes rows 1 and 2. The row box therefore sits
  // beside option 1 and the column box beside option 2, matching GetBar2DPartsFromDlg, where size
  // mode 1 reads rows and mode 2 reads columns.
  for (int i = 0; i < optPdfSize.size(); ++i) pdfSize->addWidget(optPdfSize[i], i, 0);
  for (std::size_t i = 0; i < txtPdfSize.size(); ++i) {
    pdfSize->addWidget(txtPdfSize[i], static_cast<int>(i) + 1, 1);
    pdfSize->addWidget(udPdfSize[i], static_cast<int>(i) + 1, 2);
  }
  pdfSize->setColumnStretch(3, 1);
  auto* pdf = new QGridLayout(frPdf);
  int line = 0;
  // Width on grid row 0 and height on row 1, each across columns 0 to 5; the error level goes on
  // row 2 and the size frame spans all six columns on row 3.
  for (const DotsRow& row : {width, height}) {
    int column = 0;
    for (QWidget* control : row.controls()) pdf->addWidget(control, line, column++);
    ++line;
  }
  pdf->addWidget(lblPdfErr, 2, 0);
  pdf->addWidget(cmbPdfErr, 2, 1, 1, 2);
  pdf->addWidget(frPdfSize, 3, 0, 1, 6);
  pdf->setColumnStretch(6, 1);

  Picture1 = new ColourPicker(symbol);
  lblColor = new ColourLabel(QStringLiteral("lblColor"), symbol);
  Label14 = Named<QLabel>(symbol, "Label14");
  // Label14 is placed in the grid but stays hidden.
  Label14->hide();
  chkQwzone = Named<QCheckBox>(symbol, "chkQwzone");
  chkRock = Named<QCheckBox>(symbol, "chkRock");
  chkPrint = Named<QCheckBox>(symbol, "chkPrint");

  // One place beside the input characters holds the settings of the kind chosen: the error
  // levels of QR codes, the size of DataMatrix, the modules of PDF417.
  auto* symbolGrid = new QGridLayout(symbol);
  symbolGrid->addWidget(framQRModel, 0, 0, 1, 2);
  symbolGrid->addWidget(framQRErr, 1, 0, Qt::AlignTop);
  symbolGrid->addWidget(framSize, 1, 0, Qt::AlignTop);
  symbolGrid->addWidget(frPdf, 1, 0, Qt::AlignTop);
  // The input-mode options stay in column 1 beside whichever kind frame is showing in column 0.
  symbolGrid->addWidget(framQRMode, 1, 1, Qt::AlignTop);
  symbolGrid->addWidget(chkFunc, 2, 0);
  symbolGrid->addLayout(cellRow, 3, 0, 1, 2);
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
  for (QWidget* frame : std::initializer_list<QWidget*>{framQRMode, lblCellSize,
                                                         txtCellSize, udCellSize, lblDot, lblNarrow, lblPartsUnit[2],
                                                         lblVer, cmbVersion}) {
    // Hidden widgets keep their space in the layout instead of letting the others close up.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
  }
  auto* symbolPageLayout = new QVBoxLayout(symbolPage);
  symbolPageLayout->addWidget(framBack[0], 1);

  // Tab 1: the data.
  QFrame* dataFrame = framBack[1];
  const DataPageControls shared = buildDataPage(3);
  // The size is the symbol's own: shown, never typed.
  txtSizeX->setEnabled(false);
  // The two unit labels of the shared data page fill slots 0 and 1 of lblPartsUnit, next to the
  // symbol page's slots 2 to 4, and get matching indexed names.
  lblPartsUnit[0] = shared.units[0];
  lblPartsUnit[1] = shared.units[1];
  lblPartsUnit[0]->setObjectName(QStringLiteral("lblPartsUnit(0)"));
  lblPartsUnit[1]->setObjectName(QStringLiteral("lblPartsUnit(1)"));

  framData = Named<QGroupBox>(dataFrame, "framData");
  framInput = Named<QGroupBox>(framData, "framInput");
  optData = OptionArray(QStringLiteral("optData"), 2, framInput);
  // The dialog opens in one-line mode, so cmdMulti starts disabled, which is the state
  // lineModeChosen(kOneLine) sets.
  optData[0]->setChecked(true);
  txtData = Named<QLineEdit>(framInput, "txtData");
  cmbCtrlIn = Named<QPushButton>(framInput, "cmbCtrlIn");
  // Not auto-default, so these buttons do not become the dialog's default button when they get
  // focus and so do not take the Return key.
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
  buildDataLength();
  // chkByte stays hidden until dataInputChosen shows it for variable data.
  chkByte->hide();
  auto* dataGrid = new QGridLayout(framData);
  dataGrid->addWidget(framInput, 0, 0, 1, 4);
  dataGrid->addWidget(lblDataLen, 1, 0);
  dataGrid->addWidget(txtDataLen, 1, 1);
  dataGrid->addWidget(chkByte, 1, 2);
  dataGrid->setColumnStretch(3, 1);

  numbering = new NumberingFrame(dataFrame);
  link = new LinkFrame(LinkVariant::kBar2D, linkTable_, *this, dataFrame);
  // The link frame starts hidden; dataInputChosen shows it, and hides numbering, only in linked
  // mode.
  link->hide();

  LayOutDataPage(dataPage, framBack[1], shared, {framData, numbering, link});

  // The dialog's buttons are built last, after both pages exist.
  buildButtons();
}

}  // namespace qlt
