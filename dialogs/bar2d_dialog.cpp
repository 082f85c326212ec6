#include "dialogs/bar2d_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "content/parts_text.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/parts_rec.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/bar2d_transfer.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/common_fields.h"
#include "dialogs/common_transfer.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_lengths.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/key_rejection.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt {

namespace {

constexpr int kPdfLevels = 9;

bool IsMicroQr(int16_t kind) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind);
  return descriptor != nullptr && descriptor->qrModel == QrModel::Micro;
}

bool IsSquareDataMatrix(int16_t kind) {
  return Bar2DKindIs(kind, Bar2DFamily::kDataMatrix) && !FindBar2DKind(kind)->rectangular;
}

// The DataMatrix sizes offered, rows by columns, and the one chosen first.
constexpr std::array<std::pair<int, int>, 24> kSquareSizes = {{{10, 10},  {12, 12},  {14, 14},  {16, 16},  {18, 18},
                                                               {20, 20},  {22, 22},  {24, 24},  {26, 26},  {32, 32},
                                                               {36, 36},  {40, 40},  {44, 44},  {48, 48},  {52, 52},
                                                               {64, 64},  {72, 72},  {80, 80},  {88, 88},  {96, 96},
                                                               {104, 104}, {120, 120}, {132, 132}, {144, 144}}};
constexpr int kSquarePreselected = 4;
constexpr std::array<std::pair<int, int>, 6> kRectangleSizes = {{{8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48}}};
constexpr int kRectanglePreselected = 1;

// "8   x  18": the rows left in three places, the columns right in three.
QString MatrixSizeText(std::pair<int, int> size) {
  return QString::number(size.first).leftJustified(3) + QStringLiteral(" x ") + QString::number(size.second).rightJustified(3);
}

// The version texts of Micro QR and what each allows: the error levels and the input modes.
struct MicroQrRule {
  const char* version;
  int levels;  // L, L M or L M Q
  int modes;   // numeric only, numeric and alphanumeric, or all four
};
constexpr MicroQrRule kMicroQrRules[] = {{"M1", 1, 1}, {"M2", 2, 2}, {"M3", 2, 4}, {"M4", 3, 4}};

void Show(std::initializer_list<QWidget*> controls, bool visible) {
  for (QWidget* control : controls) control->setVisible(visible);
}

}  // namespace

Bar2DPartDialog::Bar2DPartDialog(QWidget* parent) : DataPartDialog(parent) {
  buildControls();
  connectHandlers();
}

Bar2DPartDialog::~Bar2DPartDialog() = default;

void Bar2DPartDialog::connectHandlers() {
  SetUpCommonFields({txtStartX, txtStartY, txtSizeX, txtSizeY, txtComment, txtCom, txtDataLen});
  ClampOnLeaving(txtStartX, Axis::kX);
  ClampOnLeaving(txtStartY, Axis::kY);
  FilterListKeys(cmbRotation, NumericKeys(0));
  for (const NumberLimits& limits : numberLimits()) {
    Filter(limits.box).setCharTest(NumericKeys(0));
    Filter(limits.box).setMaxLength(3);
    SelectOnFocus(limits.box);
    OnFocus(limits.box, {}, [limits] { holdWithinLimits(limits); });
  }
  for (QLineEdit* box : txtPdfSize) Filter(box).setMaxLength(5);
  Filter(txtData).setCharTest([this](QChar c, const QString&, int) { return dataKeyAccepted(c); });
  SelectOnFocus(txtData);

  connect(cmbBar2D, &QComboBox::currentIndexChanged, this, [this] { kindClicked(); });
  connect(cmbVersion, &QComboBox::currentIndexChanged, this, [this] { versionClicked(); });
  optQRErr.onChosen([this](int level) { levelClicked(level); });
  optQRMode.onChosen([this](int mode) { modeClicked(mode); });
  optSynbol.onChosen([this](int option) { symbolSizeClicked(option); });
  optPdfSize.onChosen([this](int option) { pdfSizeClicked(option); });
  connect(txtCellSize, &QLineEdit::textChanged, this, [this] { cellSizeChanged(); });
  connect(txtPdfWidth, &QLineEdit::textChanged, this, [this] { pdfWidthChanged(); });
  connect(txtPdfHeight, &QLineEdit::textChanged, this, [this] { pdfHeightChanged(); });
  Picture1->onPicked = [this](int tool) { colourPicked(tool); };
  connect(tabParts, &QTabWidget::currentChanged, this, [this] { tabClicked(); });
  connect(txtData, &QLineEdit::textChanged, this, [this] { dataChanged(); });

  optDataInput.onChosen([this](int mode) { dataInputChosen(mode); });
  optData.onChosen([this](int mode) { lineModeChosen(mode); });
  connect(cmdMulti, &QPushButton::clicked, this, [this] { multiClicked(); });
  connect(cmbCtrlIn, &QPushButton::clicked, this, [this] { controlCodesClicked(); });
  connect(chkLinkSrc, &QCheckBox::toggled, this, [this] { linkSourceClicked(); });
  OnFocus(txtComment, {}, [this] { CheckLinkSourceRename(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void Bar2DPartDialog::Load(Document& doc, int16_t iPartsNum) {
  setPart(doc, iPartsNum);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetCaptions(LangFlag);
  InitLinkTable(linkTable_);
  DeleteLinkedFlag = 0;
  {
    const QSignalBlocker quiet(cmbBar2D);
    SetBar2DList(cmbBar2D);
    cmbBar2D->setCurrentIndex(-1);
  }
  for (int level = 0; level < kPdfLevels; ++level) cmbPdfErr->addItem(QString::number(level));
  const PartForm dialog = form();
  if (iPartsNum_ < 0) {
    SetBar2DDefault(dialog);
  } else {
    Filter(txtData).setMaxLength(GetMaxDataLen(doc, iPartsNum_));
    SetBar2DDefault(dialog);
    SetBar2DPartsToDlg(dialog, doc, iPartsNum_);
  }
  EnableTabFrame();
  link->SetLinkNameList();
  SetRotationList(cmbRotation);
  if (iPartsNum_ < 0) {
    SetNewPartsPram(dialog);
  } else {
    SetPartsPramToDlg(dialog, doc, iPartsNum_, linkTable_);
  }
  for (QLabel* unit : lblPartsUnit) unit->setText(UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)]);
  tabParts->setCurrentIndex(0);
  QApplication::restoreOverrideCursor();
}

int16_t Bar2DPartDialog::kind() const { return static_cast<int16_t>(cmbBar2D->currentIndex()); }

void Bar2DPartDialog::kindClicked() {
  const int16_t k = kind();
  const std::initializer_list<QWidget*> cellGroup = {lblCellSize, txtCellSize, udCellSize, lblDot, lblNarrow, lblPartsUnit[2]};
  const std::initializer_list<QWidget*> qrVersion = {framQRErr, lblVer, cmbVersion};
  const Bar2DDescriptor* descriptor = FindBar2DKind(k);
  if (descriptor == nullptr) {
    // No kind chosen: the page stays as it is.
  } else if (descriptor->family == Bar2DFamily::kQr) {
    const bool micro = IsMicroQr(k);
    if (!micro) FillVersionList(k);
    frPdf->hide();
    Show(cellGroup, true);
    if (micro) FillVersionList(k);
    Show({chkFunc, framSize}, false);
    Show(qrVersion, true);
    if (micro) {
      SetMicroQrRules(cmbVersion->currentText());
    } else {
      for (int level = 0; level < optQRErr.size(); ++level) optQRErr[level]->setEnabled(true);
    }
    optQRErr.choose(0);
    qrKind_ = k;
    optQRMode[Bar2DInputMode::kKanji]->show();
    if (micro) optQRErr.choose(1);
    chkQwzone->show();
  } else {
    const bool pdf = descriptor->family == Bar2DFamily::kPdf417;
    frPdf->setVisible(pdf);
    Show(cellGroup, !pdf);
    Show({chkFunc, framSize}, !pdf);
    Show(qrVersion, false);
    if (IsSquareDataMatrix(k)) {
      optSynbol[0]->setEnabled(true);
    } else {
      optSynbol[0]->setEnabled(false);
      optSynbol.choose(1);
    }
    for (int mode = 0; mode < optQRMode.size(); ++mode) optQRMode[mode]->setEnabled(true);
    if (optQRMode.chosen() == Bar2DInputMode::kKanji) optQRMode.choose(Bar2DInputMode::kAlphanumeric);
    optQRMode[Bar2DInputMode::kKanji]->hide();
    FillMatrixSizeList(k);
    if (pdf) chkQwzone->setChecked(false);
    chkQwzone->setVisible(!pdf);
  }
  if (!linkModeChosen()) txtData->clear();
}

void Bar2DPartDialog::versionClicked() {
  qrVersion_ = static_cast<int16_t>(cmbVersion->currentIndex());
  SetMicroQrRules(cmbVersion->currentText());
}

void Bar2DPartDialog::levelClicked(int level) { qrLevel_ = static_cast<int16_t>(level); }

void Bar2DPartDialog::modeClicked(int mode) {
  if (!linkModeChosen()) txtData->clear();
  optData.choose(0);
  const bool text = mode == Bar2DInputMode::kText;
  optData[0]->setEnabled(text);
  optData[1]->setEnabled(text);
  if (text) {
    Show({cmbVersion, lblVer}, false);
  } else if (Bar2DKindIs(kind(), Bar2DFamily::kQr)) {
    Show({cmbVersion, lblVer}, true);
  }
}

void Bar2DPartDialog::symbolSizeClicked(int option) { Show({cmbSel, lblSel}, option == 1); }

void Bar2DPartDialog::pdfSizeClicked(int option) {
  txtPdfSize[0]->setVisible(option == 1);
  udPdfSize[0]->setVisible(option == 1);
  txtPdfSize[1]->setVisible(option == 2);
  udPdfSize[1]->setVisible(option == 2);
  if (option == 1) udPdfSize[0]->setRange(3, 90);
  if (option == 2) udPdfSize[1]->setRange(1, 30);
}

void Bar2DPartDialog::cellSizeChanged() {
  const double dots = Val(txtCellSize->text());
  lblNarrow->setText(DotsShownText(dots, printerDpi()));
  SetDotCaption(ToInt32(dots), lblDot);
}

void Bar2DPartDialog::pdfWidthChanged() {
  const double dots = Val(txtPdfWidth->text());
  lblPdfWidth2->setText(DotsShownText(dots, printerDpi()));
  SetDotCaption(ToInt32(dots), lblDot1);
  txtPdfHeight->setText(FormatGeneral(dots * 3));
}

void Bar2DPartDialog::pdfHeightChanged() {
  const double dots = Val(txtPdfHeight->text());
  lblPdfHeight2->setText(DotsShownText(dots, printerDpi()));
  SetDotCaption(ToInt32(dots), Label4);
}

std::array<Bar2DPartDialog::NumberLimits, 5> Bar2DPartDialog::numberLimits() const {
  return {{{txtCellSize, 1, 177}, {txtPdfWidth, 1, 100}, {txtPdfHeight, 1, 300}, {txtPdfSize[0], 3, 90}, {txtPdfSize[1], 1, 30}}};
}

void Bar2DPartDialog::holdWithinLimits(const NumberLimits& limits) {
  const double value = Val(limits.box->text());
  if (value < limits.lowest) {
    limits.box->setText(QString::number(limits.lowest));
  } else if (value > limits.highest) {
    limits.box->setText(QString::number(limits.highest));
  }
}

void Bar2DPartDialog::colourPicked(int tool) {
  lblColor->setForeColour(ColorPalette.at(static_cast<std::size_t>(tool - 1)));
}

void Bar2DPartDialog::FillMatrixSizeList(int16_t matrixKind) {
  const QSignalBlocker quiet(cmbSel);
  cmbSel->clear();
  const bool square = IsSquareDataMatrix(matrixKind);
  if (square) {
    for (const auto& size : kSquareSizes) cmbSel->addItem(MatrixSizeText(size));
  } else {
    for (const auto& size : kRectangleSizes) cmbSel->addItem(MatrixSizeText(size));
  }
  cmbSel->setCurrentIndex(square ? kSquarePreselected : kRectanglePreselected);
}

void Bar2DPartDialog::SetMicroQrRules(const QString& versionText) {
  int levels = -1;  // unchanged
  int modes = optQRMode.size();
  for (const MicroQrRule& rule : kMicroQrRules) {
    if (versionText == QLatin1String(rule.version)) {
      levels = rule.levels;
      modes = rule.modes;
    }
  }
  if (levels > 0) {
    for (int level = 0; level < optQRErr.size(); ++level) optQRErr[level]->setEnabled(level < levels);
    // A level the version does not have gives way to the highest one it has.
    if (optQRErr.chosen() >= levels) optQRErr.choose(levels - 1);
  }
  for (int mode = 0; mode < optQRMode.size(); ++mode) optQRMode[mode]->setEnabled(mode < modes);
  if (modes < optQRMode.size()) optQRMode.choose(Bar2DInputMode::kNumeric);
}

void Bar2DPartDialog::FillVersionList(int16_t qrKind) {
  {
    const QSignalBlocker quiet(cmbVersion);
    cmbVersion->clear();
    cmbVersion->addItems(QrVersionList(qrKind));
    cmbVersion->setCurrentIndex(-1);
  }
  cmbVersion->setCurrentIndex(IsMicroQr(qrKind) ? cmbVersion->count() - 1 : 0);
}

void Bar2DPartDialog::EnableTabFrame() {
  for (QFrame* frame : framBack) frame->setEnabled(false);
  framBack.at(static_cast<std::size_t>(qBound(0, tabParts->currentIndex(), 1)))->setEnabled(true);
}

void Bar2DPartDialog::SetDataMaxLength() {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind());
  if (descriptor == nullptr) return;
  // A QR code holds what the last chosen QR kind, mode, level and version hold.
  PartsRec sized;
  sized.iBar2DKind = descriptor->family == Bar2DFamily::kQr ? qrKind_ : kind();
  sized.iQrMode = static_cast<int16_t>(optQRMode.chosen());
  sized.iErrLevel = qrLevel_;
  sized.iQrVersion = qrVersion_;
  int most = 0;
  if (descriptor->family != Bar2DFamily::kQr) {
    most = descriptor->maxDataLength(sized);
  } else {
    const int capacity = sized.iQrMode < 0 ? 0 : descriptor->maxDataLength(sized);
    most = capacity == 0 ? 1 : capacity;
  }
  Filter(txtData).setMaxLength(most);
}

void Bar2DPartDialog::tabClicked() {
  EnableTabFrame();
  SetDataMaxLength();
  // The byte count of variable data is the user's own, not the length of a data text.
  if (optDataInput.chosen() != DataMode::kVariable) dataChanged();
  optData[0]->setEnabled(true);
  if (tabParts->currentIndex() != 1) return;
  if (txtData->isEnabled()) txtData->setFocus();
  const int mode = optQRMode.chosen();
  const bool oneLine = optData.chosen() == 0;
  if (Bar2DKindIs(kind(), Bar2DFamily::kDataMatrix) || Bar2DKindIs(kind(), Bar2DFamily::kPdf417)) {
    optData[1]->setEnabled(false);
    if (mode != Bar2DInputMode::kAlphanumeric && mode != Bar2DInputMode::kText) {
      cmbCtrlIn->setEnabled(false);
      return;
    }
    if (oneLine) cmbCtrlIn->setEnabled(true);
    if (mode == Bar2DInputMode::kText) optData[1]->setEnabled(true);
    return;
  }
  if (mode != Bar2DInputMode::kText) {
    cmbCtrlIn->setEnabled(false);
    return;
  }
  if (oneLine) cmbCtrlIn->setEnabled(true);
  optData[1]->setEnabled(true);
}

void Bar2DPartDialog::dataChanged() { txtDataLen->setText(QString::number(AnsiLength(txtData->text()))); }

bool Bar2DPartDialog::dataKeyAccepted(QChar c) const {
  const int mode = optQRMode.chosen();
  const int16_t family = Bar2DKeyVariant(kind());
  const std::optional<int16_t> code = AnsiCode(c.unicode());
  return code && IsKeyRejected(PartKind::kBar2D, static_cast<int16_t>(mode), *code, family) == 0;
}

void Bar2DPartDialog::setJoinedData(const QString& joined) {
  txtData->setText(joined);
  txtData->setCursorPosition(static_cast<int>(joined.size()));
}

int16_t Bar2DPartDialog::qrModeIndex() const { return static_cast<int16_t>(optQRMode.chosen()); }

int16_t Bar2DPartDialog::bar2DKindIndex() const { return kind(); }

bool Bar2DPartDialog::removeCharacters() const { return link->removeCharacters(); }

std::array<uint8_t, 3> Bar2DPartDialog::removedKinds() const { return link->removedKinds(); }

void Bar2DPartDialog::done(int result) {
  MultiLineWork = BlankPartsRec;
  QDialog::done(result);
}

void StartBar2DPartsDisp(Document& doc, int16_t iPartsNum) {
  Bar2DPartDialog dialog;
  dialog.Load(doc, iPartsNum);
  RunModal(dialog);
}

}  // namespace qlt
