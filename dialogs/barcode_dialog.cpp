/*
 * Sets up and handles the barcode part dialog. The constructor builds the controls and then
 * connects their handlers. Load fills the lists with their signals blocked and runs the layout
 * with no type chosen. It then copies defaults or the stored part into the controls.
 * SetBarTypeLayout first hides and disables every control that depends on the bar type, then
 * applies the chosen type's layout entry, and barTypeClicked and codeSetClicked both run it again.
 * The BarcodeDialog accessors reach their controls through PartForm, using names looked up by enum
 * value in the name tables.
 */
#include "dialogs/barcode_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "symbology/bar_type_descriptor.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/bar_font_dialog.h"
#include "dialogs/barcode_layout.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/common_fields.h"
#include "dialogs/common_transfer.h"
#include "dialogs/composite_help_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/document_window.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "dialogs/numbering_frame.h"
#include "platform/message_box.h"
#include "symbology/bar_type_names.h"
#include "symbology/barcode_dialog_transfer.h"
#include "symbology/barcode_settings.h"
#include "symbology/item_list.h"

namespace qlt {

namespace {

// Indices of optDataInput: fixed data, variable data and linked data. dataInputChosen and the
// link-source handler compare against these.
constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeLink = 2;
// The message shown before an existing part stops being a link source.
constexpr int16_t kReleaseLinkSourceMessage = 111;

// Adapts a combo box to ItemList, so that SetBarTypeList and SetCheckOptionList can fill it
// without knowing the control type.
class ComboItems : public ItemList {
 public:
  explicit ComboItems(QComboBox* list) : list_(list) {}
  void addItem(const QString& text) override { list_->addItem(text); }

 private:
  QComboBox* list_;
};

// Fills the list without running its handler; nothing is chosen afterwards.
void FillQuietly(QComboBox* list, const std::function<void()>& fill) {
  // The blocker lasts until the function returns, so neither the clearing, the filling nor the
  // reset to -1 emits currentIndexChanged. Handlers such as barTypeClicked therefore do not run
  // halfway through Load.
  const QSignalBlocker quiet(list);
  list->clear();
  fill();
  list->setCurrentIndex(-1);
}

// Each table is indexed by the enum value cast to int, so its order must follow BarcodeBox,
// BarcodeList or BarcodeOption. A name out of order would make the accessors read or write the
// wrong control.
const char* const kBoxNames[] = {"txtData",      "txtDataLen", "txtNarrow",    "txtGap",       "txtBarHeight", "txtStartCode",
                                 "txtStopCode", "txtRSS_W",   "txtRSS_Sep_H", "txtRSS_Com_H", "txtRSS_Seg"};
const char* const kListNames[] = {"cmbBarType", "cmbCode", "cmbChkDejit", "cmbRatio", "cmbRSSCom"};
const char* const kOptionNames[] = {"optChkDeji", "optDataInput", "optMessage", "optBearer"};

QString NameOf(BarcodeBox box) { return QString::fromLatin1(kBoxNames[static_cast<int>(box)]); }
QString NameOf(BarcodeList list) { return QString::fromLatin1(kListNames[static_cast<int>(list)]); }
QString NameOf(BarcodeOption group) { return QString::fromLatin1(kOptionNames[static_cast<int>(group)]); }

}  // namespace

// buildControls must come first, because connectHandlers reads every control pointer it creates.
BarcodePartDialog::BarcodePartDialog(QWidget* parent) : DataPartDialog(parent) {
  buildControls();
  connectHandlers();
}

BarcodePartDialog::~BarcodePartDialog() = default;

void BarcodePartDialog::connectHandlers() {
  SetUpCommonFields({txtStartX, txtStartY, txtSizeX, txtSizeY, txtComment, txtCom, txtDataLen});
  // The width and DataBar boxes take at most five characters, and each key is tested by
  // NumericKeys(0).
  for (QLineEdit* box : {txtNarrow, txtGap, txtRSS_W, txtRSS_Sep_H, txtRSS_Com_H, txtRSS_Seg}) {
    Filter(box).setMaxLength(5);
    Filter(box).setCharTest(NumericKeys(0));
  }
  Filter(txtBarHeight).setCharTest(NumericKeys(1));
  for (QLineEdit* box : {txtStartCode, txtStopCode}) {
    Filter(box).setMaxLength(1);
    // Start and stop boxes accept one character. For Codabar-layout types only A to D pass; for
    // every other layout any character passes.
    Filter(box).setCharTest([this](QChar c, const QString&, int) {
      return LayoutOfBarType(chosenBarType()).startStop != StartStopChars::kCodabar || (c >= u'A' && c <= u'D');
    });
  }
  Filter(txtData).setCharTest([this](QChar c, const QString& text, int position) { return dataKeyAccepted(c, text, position); });
  for (QLineEdit* box : {txtData, txtNarrow, txtGap, txtBarHeight, txtStartCode, txtStopCode, txtRSS_W, txtRSS_Sep_H,
                         txtRSS_Com_H, txtRSS_Seg}) {
    SelectOnFocus(box);
  }

  connect(cmbBarType, &QComboBox::currentIndexChanged, this, [this] { barTypeClicked(); });
  connect(cmbCode, &QComboBox::currentIndexChanged, this, [this] { codeSetClicked(); });
  connect(cmbRSSCom, &QComboBox::currentIndexChanged, this, [this] { compositeClicked(); });
  connect(cmbRatio, &QComboBox::currentIndexChanged, this, [this] { SetBarWidthCaption(); });
  optDataInput.onChosen([this](int mode) { dataInputChosen(mode); });
  optMessage.onChosen([this](int option) { humanReadableChosen(option); });
  connect(cmdBarFont, &QPushButton::clicked, this, [this] { barFontClicked(); });
  connect(cmbCompositeHelp, &QPushButton::clicked, this, [this] { compositeHelpClicked(); });
  connect(cmbCtrlIn, &QPushButton::clicked, this, [this] { controlCodesClicked(); });
  Picture1->onPicked = [this](int tool) { colourPicked(tool); };
  connect(tabParts, &QTabWidget::currentChanged, this, [this] {
    // Load sets tab 0 while loading_ is true, so tabClicked is not run for that change.
    if (!loading_) tabClicked();
  });
  connect(txtComment, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  OnFocus(txtComment, {}, [this] { nameLeft(); });
  connect(chkLinkSrc, &QCheckBox::toggled, this, [this] { linkSourceClicked(); });
  connect(txtData, &QLineEdit::textChanged, this, [this] { dataChanged(); });
  connect(txtNarrow, &QLineEdit::textChanged, this, [this] { narrowChanged(); });
  connect(txtGap, &QLineEdit::textChanged, this, [this] { gapChanged(); });
  for (QLineEdit* box : {txtNarrow, txtGap}) {
    // On focus change, a narrow or gap value below 1, including empty text, is replaced by 1.
    OnFocus(box, {}, [box] {
      if (Val(box->text()) < 1) box->setText(QStringLiteral("1"));
    });
  }
  OnFocus(txtStartX, {}, [this] { startXLeft(); });
  OnFocus(txtStartY, {}, [this] { startYLeft(); });
  connect(txtRSS_W, &QLineEdit::textChanged, this, [this] { moduleWidthChanged(); });
  connect(txtRSS_Sep_H, &QLineEdit::textChanged, this, [this] { separatorChanged(); });
  connect(txtRSS_Com_H, &QLineEdit::textChanged, this, [this] { compositeHeightChanged(); });
  // Any of the four DataBar boxes reruns the whole clamp, because each bound depends on the module
  // width.
  for (QLineEdit* box : {txtRSS_W, txtRSS_Sep_H, txtRSS_Com_H, txtRSS_Seg}) OnFocus(box, {}, [this] { CheckRssSize(); });
  OnFocus(txtBarHeight, {}, [this] { barHeightLeft(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// loading_ stays true until the end so tab changes are ignored. The quiet fills leave cmbBarType
// at -1, so the SetBarTypeLayout call applies only its reset. A negative part number takes the
// defaults; otherwise the stored part fills the controls. Both paths pass the window's shared
// barFontSetting.
void BarcodePartDialog::Load(Document& doc, int16_t iPartsNum) {
  setPart(doc, iPartsNum);
  loading_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetCaptions(LangFlag);
  InitLinkTable(linkTable_);
  DeleteLinkedFlag = 0;
  FillQuietly(cmbBarType, [this] {
    ComboItems items(cmbBarType);
    SetBarTypeList(items);
  });
  FillQuietly(cmbCode, [this] {
    cmbCode->addItems({QStringLiteral("Code A"), QStringLiteral("Code B"), QStringLiteral("Code C"), QStringLiteral("AUTO")});
  });
  FillQuietly(cmbRSSCom, [this] { cmbRSSCom->addItems({QStringLiteral("RSS"), QStringLiteral("RSS+Composite[CC-A]")}); });
  FillQuietly(cmbChkDejit, [this] {
    ComboItems items(cmbChkDejit);
    SetCheckOptionList(items);
  });
  // The check-option list is the only one given an index here; the other lists stay at -1 until
  // the part's settings set them.
  cmbChkDejit->setCurrentIndex(0);
  SetBarTypeLayout();
  if (iPartsNum_ < 0) {
    SetBarcodeDefault(*this, ActiveDocumentWindow().dialogMemories().barFontSetting);
  } else {
    SetBarcodePartsToDlg(*this, doc, iPartsNum_, ActiveDocumentWindow().dialogMemories().barFontSetting);
  }
  EnableTabFrames();
  SetRotationList(cmbRotation);
  const PartForm dialog = form();
  if (iPartsNum_ < 0) {
    SetNewPartsPram(dialog);
  } else {
    SetPartsPramToDlg(dialog, doc, iPartsNum_, linkTable_);
  }
  // Every unit label shows UnitNames[0] when UnitFlag is 0, and UnitNames[1] otherwise.
  for (QLabel* unit : lblPartsUnit) unit->setText(UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)]);
  tabParts->setCurrentIndex(0);
  EnableTabFrames();
  QApplication::restoreOverrideCursor();
  loading_ = false;
}

// Finds the type by comparing the shown text with each entry of BarTypeNames. Empty text, as after
// Load's quiet fill, or a name not in the table gives -1.
int16_t BarcodePartDialog::chosenBarType() const {
  const QString name = cmbBarType->currentText();
  if (name.isEmpty()) return -1;
  for (int16_t type = 0; type < BarType::kCount; ++type) {
    if (BarTypeNames[static_cast<std::size_t>(type)] == name) return type;
  }
  return -1;
}

void BarcodePartDialog::barTypeClicked() {
  SetBarTypeLayout();
  SetDataMaxLength();
  link->SetLinkNameList();
  link->ClearLinkRows();
  txtData->clear();
  const int16_t type = chosenBarType();
  // A DataBar type with a composite chosen (cmbRSSCom above 0) unchecks numbering and disables it.
  // Any other type enables it again.
  const bool composite = BarTypeHas(type, BarCap::kDataBar) && cmbRSSCom->currentIndex() > 0;
  if (composite) numbering->chkNubering->setChecked(false);
  numbering->chkNubering->setEnabled(!composite);
  numbering->setEnabled(!composite);
  // On a type change, DataBar types reset the bar height to the standard height for the type, the
  // module width and the printer dpi.
  if (BarTypeHas(type, BarCap::kDataBar)) {
    txtBarHeight->setText(FormatZeros(GetRssHeight(cmbBarType->currentText(), Val(txtRSS_W->text()), printerDpi()), 1, 3));
  }
}

void BarcodePartDialog::SetBarTypeLayout() {
  // Only a new part has its link delete-text choices reset below, so the choices loaded for an
  // existing part survive a relayout.
  const bool newPart = iPartsNum_ < 0;
  const auto show = [](std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
  };
  const std::initializer_list<QWidget*> gapRow = {txtGap, udGap, lblGap2, lblDot3, lblGap, lblPartsUnit[2]};
  const std::initializer_list<QWidget*> ratioRows = {cmbRatio, lblRatio,    lblRatio1,   lblBarWidthCap,
                                                     lblBarWidthDot, lblDot2, lblBarWidth, lblPartsUnit[1]};
  const std::initializer_list<QWidget*> segmentRow = {lblRSS_Seg_Cap, txtRSS_Seg, udRSS[3]};
  const std::initializer_list<QWidget*> separatorRow = {lblRSS_Sep_H_Cap, txtRSS_Sep_H, udRSS[1],
                                                        lblRSS_Sep_H,     lblPartsUnit[7], lblRssDot[1]};
  // Reset.
  show(gapRow, false);
  show(ratioRows, false);
  framStart->hide();
  framStart->setEnabled(false);
  framBear->hide();
  framBarSize->setEnabled(false);
  framMessage->setEnabled(false);
  framChkDeji->setEnabled(false);
  cmbCode->hide();
  cmbRSSCom->hide();
  cmbCtrlIn->setEnabled(false);
  for (QLineEdit* box : {txtStartCode, txtStopCode}) {
    box->clear();
    box->setEnabled(false);
  }
  chkJanBarH->hide();
  chkJanBarH->setChecked(false);
  cmbChkDejit->hide();
  optMessage.choose(0);
  if (newPart) {
    link->optDelText.choose(0);
    for (QCheckBox* box : link->chkDelText) box->setChecked(false);
  }
  link->optDelText[0]->setEnabled(true);
  link->optDelText[1]->setEnabled(true);
  link->chkDelText[0]->setEnabled(true);
  frameBarWidth->hide();
  frameBarWidth_RSS->hide();
  show(segmentRow, false);
  show(separatorRow, false);
  framMessage->hide();
  Picture1->hide();
  lblColor->hide();
  cmbCompositeHelp->hide();
  // LangFlag 0 gives the Japanese caption; any other value gives English. The type's suffix is
  // added further down.
  const QString checkCaption = LangFlag == 0 ? QStringLiteral("チェックデジット") : QStringLiteral("Check character");
  framChkDeji->setTitle(checkCaption);

  const int16_t type = chosenBarType();
  // With no type chosen (-1), only the reset state above remains.
  if (type >= 0) {
    // The type's own settings.
    const BarTypeLayout& layout = LayoutOfBarType(type);
    framBarSize->setEnabled(true);
    if (layout.widths == BarWidthRows::kDataBar) {
      frameBarWidth_RSS->show();
      // The separator row shows when the layout has one or when the composite entry (index 1) is
      // chosen. compositeClicked keeps this same rule.
      show(separatorRow, layout.separatorRow || cmbRSSCom->currentIndex() == 1);
      show(segmentRow, layout.segmentRow);
      cmbRSSCom->show();
      cmbCompositeHelp->show();
      link->optDelText[0]->setEnabled(false);
      link->optDelText[1]->setEnabled(false);
      link->chkDelText[0]->setEnabled(false);
    } else {
      frameBarWidth->show();
      framMessage->show();
      framMessage->setEnabled(true);
      Picture1->show();
      lblColor->show();
      // The ratio rows show for every width kind except narrow-only, and the gap row only for the
      // ratio-and-gap kind.
      show(ratioRows, layout.widths != BarWidthRows::kNarrow);
      show(gapRow, layout.widths == BarWidthRows::kRatioAndGap);
    }
    switch (layout.startStop) {
      case StartStopChars::kCodabar:
        framStart->show();
        framStart->setEnabled(true);
        // Codabar enables both boxes with A, and the key filter set in connectHandlers then limits
        // them to A to D.
        for (QLineEdit* box : {txtStartCode, txtStopCode}) {
          box->setEnabled(true);
          box->setText(QStringLiteral("A"));
        }
        break;
      case StartStopChars::kCode39:
        // Shown and enabled in both languages; the asterisks themselves stay fixed.
        framStart->show();
        // The boxes stay disabled from the reset, so the user cannot change the asterisks.
        framStart->setEnabled(true);
        txtStartCode->setText(QStringLiteral("*"));
        txtStopCode->setText(QStringLiteral("*"));
        break;
      case StartStopChars::kHidden:
        break;
    }
    // kChoice enables the frame without choosing. kUsedChoice chooses option 1 and enables it.
    // kFixedUsed chooses option 1 but leaves the frame disabled. kNone leaves it disabled with its
    // current choice.
    switch (layout.check) {
      case CheckChoice::kChoice:
        framChkDeji->setEnabled(true);
        break;
      case CheckChoice::kUsedChoice:
        // JAN and UPC: the check digit may be switched off in both languages.
        optChkDeji.choose(1);
        framChkDeji->setEnabled(true);
        break;
      case CheckChoice::kFixedUsed:
        optChkDeji.choose(1);
        break;
      case CheckChoice::kNone:
        break;
    }
    framChkDeji->setTitle(checkCaption +
                          (LangFlag == 0 ? QString::fromUtf8(layout.checkSuffixJa) : QString::fromUtf16(layout.checkSuffixEn)));
    if (layout.janFamily) {
      optMessage.choose(1);
      chkJanBarH->show();
    }
    framBear->setVisible(layout.bearer);
    const BarTypeDescriptor* descriptor = FindBarType(type);
    // The control-code button is enabled only when the type has a descriptor with a controlCodes
    // function that answers true for the current code set.
    if (descriptor != nullptr && descriptor->controlCodes != nullptr &&
        descriptor->controlCodes(static_cast<int16_t>(cmbCode->currentIndex()), true)) {
      cmbCtrlIn->setEnabled(true);
    }
    if (layout.codeSets) {
      cmbCode->show();
      const int codeSet = cmbCode->currentIndex();
      if (codeSet == CodeSet::kAuto) {
        // Both languages: brackets of linked GS1 data stay as AUTO needs them.
        link->optDelText[0]->setEnabled(false);
        link->optDelText[1]->setEnabled(false);
        link->chkDelText[0]->setEnabled(false);
      }
      // The check-option list is shown only for code set C.
      if (codeSet == CodeSet::kC) cmbChkDejit->show();
    }
    // Setting the index emits currentIndexChanged only when the index changes. That runs
    // codeSetClicked and this layout once more, and on that second pass the index already matches,
    // so it stops there.
    if (layout.codeSetOnChoice >= 0) cmbCode->setCurrentIndex(layout.codeSetOnChoice);
    // For a new part only, these types start with option 1 and every delete-text box checked.
    if (layout.removesSeparators && newPart) {
      link->optDelText.choose(1);
      for (QCheckBox* box : link->chkDelText) box->setChecked(true);
    }
  }
  // Closing rules.
  if (optDataInput.chosen() != kModeLink) txtData->clear();
  // Runs last, because the code-set list visibility it reads has just been set.
  applyNumberingPatternRule();
}

bool BarcodePartDialog::numberingRestricted() const {
  // Numbering is restricted when the layout asks for digit numbering, or when the code-set list is
  // shown with code C chosen.
  return LayoutOfBarType(chosenBarType()).digitsNumbering || (IsShownFlag(cmbCode) && cmbCode->currentIndex() == CodeSet::kC);
}

void BarcodePartDialog::applyNumberingPatternRule() {
  const bool restricted = numberingRestricted();
  numbering->optNumPtn[1]->setEnabled(!restricted);
  numbering->optNumPtn[2]->setEnabled(!restricted);
}

void BarcodePartDialog::codeSetClicked() {
  SetBarTypeLayout();
  if (optDataInput.chosen() != kModeLink) txtData->clear();
  applyNumberingPatternRule();
  link->SetLinkNameList();
  link->ClearLinkRows();
}

// Link mode shows the link frame instead of numbering and disables the data frame. The byte check
// box shows only for variable data.
void BarcodePartDialog::dataInputChosen(int mode) {
  numbering->setVisible(mode != kModeLink);
  link->setVisible(mode == kModeLink);
  framData->setEnabled(mode != kModeLink);
  chkByte->setVisible(mode == kModeVariable);
  switch (mode) {
    case kModeFixed: {
      txtData->setEnabled(true);
      txtDataLen->setEnabled(false);
      chkLinkSrc->setEnabled(true);
      txtComment->setEnabled(true);
      txtData->setFocus();
      const int16_t type = chosenBarType();
      // For types with escapes, control codes are offered when the code set in force at the end of
      // the typed data is A or AUTO.
      if (BarTypeHas(type, BarCap::kEscapes)) {
        const QString typed = txtData->text();
        const int16_t codeSet = CodeSetAtEndOf(typed, static_cast<int16_t>(cmbCode->currentIndex()));
        if (codeSet == CodeSet::kA || codeSet == CodeSet::kAuto) cmbCtrlIn->setEnabled(true);
      }
      break;
    }
    case kModeVariable:
      txtData->setEnabled(false);
      txtDataLen->setEnabled(true);
      chkLinkSrc->setEnabled(true);
      txtComment->setEnabled(true);
      cmbCtrlIn->setEnabled(false);
      txtComment->setFocus();
      break;
    // Linked data comes from the link rows. The typed data is cleared, and the part can no longer
    // be marked as a link source or named here.
    case kModeLink:
      txtData->clear();
      chkLinkSrc->setEnabled(false);
      txtComment->setEnabled(false);
      link->cmbLinkName->setFocus();
      break;
    default:
      break;
  }
}

// The bar font button is enabled only for human-readable option 1.
void BarcodePartDialog::humanReadableChosen(int option) { cmdBarFont->setEnabled(option == 1); }

void BarcodePartDialog::barFontClicked() {
  BarFontDialog settings;
  // The font dialog edits the window's barFontSetting record in place, which the Load paths also
  // read. It is told a check character is used when optChkDeji is not 0.
  settings.BarFontStart(ActiveDocumentWindow().dialogMemories().barFontSetting, chosenBarType(), static_cast<int16_t>(cmbCode->currentIndex()), optChkDeji.chosen() != 0);
}

void BarcodePartDialog::compositeHelpClicked() {
  CompositeHelpDialog help;
  help.Load();
  RunModal(help);
}

void BarcodePartDialog::controlCodesClicked() {
  // Each code picked from the palette is appended to the data as "@<" code ">".
  CurrentControlCodePalette().StartCtrlDisp(
      2, [this](const QString& code) { txtData->setText(txtData->text() + QStringLiteral("@<") + code + u'>'); });
}

void BarcodePartDialog::colourPicked(int tool) {
  // tool is 1-based: tool 1 takes ColorPalette entry 0. at() throws for a tool outside the
  // palette.
  lblColor->setForeColour(ColorPalette.at(static_cast<std::size_t>(tool - 1)));
}

void BarcodePartDialog::EnableTabFrames() {
  // All tab frames are disabled, then only the current tab's frame is enabled. qBound maps index
  // -1 to 0, and anything past 1 to 1.
  for (QFrame* frame : framBack) frame->setEnabled(false);
  framBack.at(static_cast<std::size_t>(qBound(0, tabParts->currentIndex(), 1)))->setEnabled(true);
}

void BarcodePartDialog::tabClicked() {
  EnableTabFrames();
  if (tabParts->currentIndex() != 1) return;
  if (txtData->isEnabled()) txtData->setFocus();
  // When restricted, pattern 0 is chosen before patterns 1 and 2 are disabled, so the chosen
  // option is never a disabled one.
  if (numberingRestricted()) numbering->optNumPtn.choose(0);
  applyNumberingPatternRule();
}

// The link-source box mirrors the name while it is typed.
void BarcodePartDialog::nameChanged() { txtLinkSrc->setText(txtComment->text()); }

void BarcodePartDialog::nameLeft() {
  CheckLinkNameChange(document(), iPartsNum_, txtComment, chkLinkSrc->isChecked(), DeleteLinkedFlag);
}

// Checking the box bars link input for this part. Unchecking an existing source asks first: Cancel
// checks it again, which reruns this handler and keeps link mode disabled, while OK sets
// DeleteLinkedFlag. A new part is released without asking.
void BarcodePartDialog::linkSourceClicked() {
  if (chkLinkSrc->isChecked()) {
    optDataInput[kModeLink]->setEnabled(false);
    return;
  }
  if (iPartsNum_ >= 0) {
    if (ShowMessage(kReleaseLinkSourceMessage, kButtonsOkCancel) != kAnswerOk) {
      chkLinkSrc->setChecked(true);
      return;
    }
    optDataInput[kModeLink]->setEnabled(true);
    DeleteLinkedFlag = 1;
    return;
  }
  optDataInput[kModeLink]->setEnabled(true);
  optData[1]->setEnabled(true);
}

void BarcodePartDialog::startXLeft() { ClampPositionField(txtStartX, Axis::kX); }

void BarcodePartDialog::startYLeft() { ClampPositionField(txtStartY, Axis::kY); }

void BarcodePartDialog::setJoinedData(const QString& joined) {
  txtData->clear();
  txtData->setText(joined);
  // Puts the cursor after the joined text.
  txtData->setCursorPosition(static_cast<int>(joined.size()));
}

void BarcodePartDialog::setHumanReadable(const QString& text) { lblEanHumData->setText(text); }

QString BarcodePartDialog::barTypeText() const { return cmbBarType->currentText(); }

int16_t BarcodePartDialog::codeSetIndex() const { return static_cast<int16_t>(cmbCode->currentIndex()); }

int16_t BarcodePartDialog::rssCompositeIndex() const { return static_cast<int16_t>(cmbRSSCom->currentIndex()); }

bool BarcodePartDialog::removeCharacters() const { return link->removeCharacters(); }

std::array<uint8_t, 3> BarcodePartDialog::removedKinds() const { return link->removedKinds(); }

// Reads and writes go through PartForm by control name, via the NameOf tables.
QString BarcodePartDialog::text(BarcodeBox box) const { return PartForm(*this).text(NameOf(box)); }

void BarcodePartDialog::setText(BarcodeBox box, const QString& value) { form().setText(NameOf(box), value); }

QStringList BarcodePartDialog::listEntries(BarcodeList list) const {
  const PartForm dialog(*this);
  QStringList entries;
  for (int i = 0; i < dialog.listCount(NameOf(list)); ++i) entries << dialog.listItem(NameOf(list), i);
  return entries;
}

int BarcodePartDialog::listIndex(BarcodeList list) const {
  return PartForm(*this).listIndex(NameOf(list));
}

void BarcodePartDialog::setListIndex(BarcodeList list, int index) { form().setListIndex(NameOf(list), index); }

QString BarcodePartDialog::listText(BarcodeList list) const {
  return PartForm(*this).text(NameOf(list));
}

int BarcodePartDialog::chosenOption(BarcodeOption group) const {
  return PartForm(*this).chosen(NameOf(group));
}

void BarcodePartDialog::chooseOption(BarcodeOption group, int index) { form().choose(NameOf(group), index); }

// The JAN bar-height check is stored as 0 or 1.
int16_t BarcodePartDialog::janBarHeightCheck() const { return chkJanBarH->isChecked() ? 1 : 0; }

void BarcodePartDialog::setJanBarHeightCheck(int16_t value) { chkJanBarH->setChecked(value != 0); }

int32_t BarcodePartDialog::colour() const { return lblColor->foreColour(); }

void BarcodePartDialog::setColour(int32_t value) { lblColor->setForeColour(value); }

QString BarcodePartDialog::eanHumanText() const { return lblEanHumData->text(); }

void BarcodePartDialog::setEanHumanText(const QString& value) { lblEanHumData->setText(value); }

// Load must come before RunModal, so the controls hold the part's settings when the dialog is
// shown.
void StartBarcodePartsDisp(Document& doc, int16_t iPartsNum) {
  BarcodePartDialog dialog;
  dialog.Load(doc, iPartsNum);
  RunModal(dialog);
}

}  // namespace qlt
