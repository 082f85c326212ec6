/*
 * Edits a text part in one of three faces: plain, dot font or GS1 assist. Load sets up the lists,
 * fills the controls from the part's record (or from the new-part defaults), and lays out the
 * face. While it does so, loading_ keeps the tab handler quiet. The handlers connected in the
 * constructor keep the controls consistent with one another: the data-input mode decides which
 * frames show and which are enabled, the line mode switches between a single line and multi-line
 * data kept in the shared MultiLineWork, and the link-source box locks the modes that cannot be
 * combined with it. MultiLineWork is reset whenever the dialog closes and after StartTextPartsDisp
 * returns.
 */
#include "dialogs/text_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <utility>

#include "content/dot_font.h"
#include "content/print_data_handover.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/print_data_change.h"
#include "core/startup_defaults.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/font_lists.h"
#include "core/widgets/help_key.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/common_fields.h"
#include "dialogs/common_transfer.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/date_items.h"
#include "dialogs/document_window.h"
#include "dialogs/control_key_input.h"
#include "dialogs/field_filter.h"
#include "dialogs/font_fields.h"
#include "dialogs/modal_runner.h"
#include "dialogs/nested_dialogs.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_lengths.h"
#include "dialogs/text_transfer.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int kFontNameChars = 128;
constexpr int kFontSizeChars = 10;
constexpr int kLinkSourceChars = 8;
// Each mode is an index into the optDataInput option array: 0 fixed, 1 variable, 2 link, 3 date
// and 4 special.
constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeLink = 2;
constexpr int kModeDate = 3;
constexpr int kModeSpecial = 4;
constexpr int16_t kReleaseLinkSourceMessage = 111;

// The check-digit combo lists these after a "not used" entry at index 0, so element i of this
// array is combo index i + 1.
const char* const kCheckMethods[] = {"MOD10 Weight3", "MOD10 Weight2", "MOD16",     "MOD43",     "Luhn",
                                     "7CheckDR",    "8CheckDR",    "9CheckDR",  "10CheckDR", "7CheckDSR",
                                     "8CheckDSR",   "9CheckDSR",   "10CheckDSR"};


}  // namespace

TextPartDialog::TextPartDialog(QWidget* parent) : DataPartDialog(parent) {
  buildControls();
  connectHandlers();
}

TextPartDialog::~TextPartDialog() = default;

void TextPartDialog::connectHandlers() {
  SetUpCommonFields({txtStartX, txtStartY, txtSizeX, txtSizeY, txtComment, txtCom, txtDataLen});
  for (QLineEdit* box : {txtFontName, txtFontStyle}) Filter(box).setMaxLength(kFontNameChars);
  for (QLineEdit* box : {txtFontSizeY, txtFontSizeX}) {
    Filter(box).setMaxLength(kFontSizeChars);
    Filter(box).setCharTest(NumericKeys(1));
  }
  Filter(txtLinkSrc).setMaxLength(kLinkSourceChars);
  for (QLineEdit* box : {txtFontSpc, txtLineSpc}) Filter(box).setCharTest(NumericKeys(3));
  // The assist face's data never holds an at sign: barcodes read it as an escape. Every
  // character must have a form the document can keep.
  Filter(txtData).setCharTest([this](QChar c, const QString&, int) {
    return IsStorableKey(c) && (iGaiji_ != TextFace::kGs1Assist || c != u'@');
  });
  Filter(txtData).setRefusalText(UnstorableKeyRefusal);
  // The data box takes control keys only while the special input mode is chosen.
  TakeControlKeys(txtData, [this] { return optDataInput.chosen() == kModeSpecial; });
  for (QLineEdit* box : {txtData, txtFontName, txtFontStyle, txtFontSizeX, txtFontSizeY, txtFontSpc, txtLineSpc, txtLinkSrc}) {
    SelectOnFocus(box);
  }
  ConnectFontFields({txtFontName, lstFontName, txtFontSizeY, lstFontSizeY, lblFontHeight, chkFont_W, framText_W,
                     txtFontSizeX, lstFontSizeX, lblFontWidth});
  // Choosing a style row copies its text into the style box; a row change with no current item
  // leaves the box unchanged.
  connect(lstFontStyle, &QListWidget::currentRowChanged, this, [this] {
    if (QListWidgetItem* item = lstFontStyle->currentItem()) txtFontStyle->setText(item->text());
  });

  // Load calls setCurrentIndex(0) before the fields are ready, and loading_ keeps that call from
  // running tabClicked.
  connect(tabParts, &QTabWidget::currentChanged, this, [this] {
    if (!loading_) tabClicked();
  });
  optDataInput.onChosen([this](int mode) { dataInputChosen(mode); });
  optData.onChosen([this](int mode) { lineModeChosen(mode); });
  connect(cmdMulti, &QPushButton::clicked, this, [this] { multiClicked(); });
  OnFocus(txtFontSizeY, {}, [this] { fontHeightLeft(); });
  Picture1->onPicked = [this](int tool) { colourPicked(tool); };
  connect(txtData, &QLineEdit::textChanged, this, [this] { dataChanged(); });
  connect(txtComment, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  OnFocus(txtComment, {}, [this] { nameLeft(); });
  OnFocus(txtStartX, {}, [this] { startXLeft(); });
  OnFocus(txtStartY, {}, [this] { startYLeft(); });
  connect(chkLinkSrc, &QCheckBox::toggled, this, [this] { linkSourceClicked(); });
  // Runs only when the row changes; moving between columns of the same row is ignored.
  connect(gridList, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
    if (row != previous) gridEnterCell();
  });
  connect(chkEanDejit, &QCheckBox::toggled, this, [this] { eanCheckClicked(); });
  connect(cmbChkDejit, &QComboBox::currentIndexChanged, this, [this] { checkMethodClicked(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}


// Returns false only on the assist face when the grid has no identifier rows, after message 51 has
// been shown; StartTextPartsDisp then does not show the dialog. setPart runs first because the
// steps below read iPartsNum_, and a negative value means a new part.
bool TextPartDialog::Load(Document& doc, int16_t iPartsNum, int16_t iGaiji) {
  setPart(doc, iPartsNum);
  iGaiji_ = iGaiji;
  loading_ = true;
  // The dot-font and assist faces have pages of their own in the manual.
  SetHelpTopic(this, iGaiji == TextFace::kDotFont     ? u"dlgText.dotFont"
                     : iGaiji == TextFace::kGs1Assist ? u"dlgText.assist"
                                                      : u"dlgText");
  // The wait cursor is restored at the end of Load; nothing in between returns early.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetCaptions(LangFlag);
  setWindowTitle(PartKindName(PartKind::kText, LangFlag, iGaiji_));
  InitLinkTable(linkTable_);
  DateItems = {};
  DeleteLinkedFlag = 0;
  SetRotationList(cmbRotation);
  {
    // The list starts on "none" without running its handler: the face's restrictions stand.
    const QSignalBlocker quiet(cmbChkDejit);
    cmbChkDejit->clear();
    cmbChkDejit->addItem(LangFlag == 0 ? QStringLiteral("未使用") : QStringLiteral("Not used"));
    for (const char* method : kCheckMethods) cmbChkDejit->addItem(QString::fromLatin1(method));
    cmbChkDejit->setCurrentIndex(0);
  }
  link->SetLinkNameList();

  const PartForm dialog = form();
  if (iPartsNum_ < 0) {
    SetNewPartsPram(dialog);
  } else {
    SetPartsPramToDlg(dialog, doc, iPartsNum_, linkTable_);
  }
  // The face's lists are filled here, before the text parameters below are put into the dialog.
  layOutFace();
  bool ready = true;
  if (iGaiji_ == TextFace::kGs1Assist) {
    // Reads the grid's aiRows property, which counts as 0 when it has not been set.
    ready = gridList->property("aiRows").toInt() > 0;
    if (!ready) ShowMessage(51, kButtonsOk);
  }
  if (iPartsNum_ < 0) {
    SetNewTextPram(dialog, ActiveDocumentWindow().dialogMemories().lastTextFont, iGaiji_);
  } else {
    // The print-data parameters are read only for the plain face.
    if (iGaiji_ == TextFace::kPlain) GetPrintDataPram(doc, iPartsNum_, 1);
    SetTextPartsToDlg(dialog, doc, iPartsNum_);
    // The assist face shows the identifier's data without trailing blanks, and no data at all
    // for variable or linked data; the record itself is only written by OK.
    if (iGaiji_ == TextFace::kGs1Assist) {
      const PartsRec& part = std::as_const(doc).part(iPartsNum_);
      // Only fixed data shows text, for example "ABC  " is shown as "ABC"; the variable and linked
      // modes leave the box empty.
      txtData->setText(part.iDataMode == DataMode::kFixed ? TrimNull(part.sLine[0]) : QString());
    }
  }
  ShowTabFrame();
  // Any nonzero UnitFlag selects the second unit name.
  for (QLabel* unit : lblPartsUnit) unit->setText(UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)]);
  tabParts->setCurrentIndex(0);
  QApplication::restoreOverrideCursor();
  loading_ = false;
  return ready;
}

void TextPartDialog::layOutFace() {
  const auto showAll = [](std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) control->setVisible(visible);
  };
  const std::initializer_list<QWidget*> styleGroup = {lblFontStyle, txtFontStyle, lstFontStyle};
  const std::initializer_list<QWidget*> heightGroup = {lblFontSizeY, txtFontSizeY, lstFontSizeY,
                                                       Label18,      lblFontHeight, lblPartsUnit[0]};
  const std::initializer_list<QWidget*> spacingGroup = {lblLineSpcCap, txtLineSpc, udLineSpc, lblPartsUnit[3]};
  switch (iGaiji_) {
    case TextFace::kPlain:
      framBack2->hide();
      SetTextPram();
      framRotate->hide();
      framLR->show();
      showAll(styleGroup, true);
      chkFont_W->show();
      showAll(heightGroup, true);
      showAll(spacingGroup, true);
      framText_W->hide();
      break;
    // Disables the special mode and the multi-line option. The font-name list is replaced by the
    // .dft files in DotFontFolder with the extension cut off, so "Gothic16.dft" is listed as
    // "Gothic16".
    case TextFace::kDotFont: {
      framBack2->hide();
      optDataInput[kModeSpecial]->setEnabled(false);
      optData[1]->setEnabled(false);
      framRotate->show();
      framLR->hide();
      showAll(styleGroup, false);
      chkFont_W->hide();
      framText_W->hide();
      showAll(heightGroup, false);
      showAll(spacingGroup, false);
      lstFontName->clear();
      for (const QString& file : QDir(DotFontFolder()).entryList({QStringLiteral("*.dft")}, QDir::Files)) {
        lstFontName->addItem(file.chopped(4));
      }
      break;
    }
    case TextFace::kGs1Assist: {
      SetTextPram();
      // The font settings never show on this face: the table takes their place.
      QSizePolicy policy = framBack[0]->sizePolicy();
      // Without the retained size, the hidden frame 0 gives up its room to the table frame
      // framBack2.
      policy.setRetainSizeWhenHidden(false);
      framBack[0]->setSizePolicy(policy);
      framBack2->show();
      chkByte->setEnabled(false);
      // A new assist part starts out printed, and every assist part is kept as a link source that
      // the user cannot uncheck.
      if (iPartsNum_ < 0) chkPrint->setChecked(true);
      chkLinkSrc->setChecked(true);
      chkLinkSrc->setEnabled(false);
      // The date and special modes are hidden, not just disabled, on this face.
      optDataInput[kModeDate]->hide();
      optDataInput[kModeSpecial]->hide();
      setUpAiTable();
      break;
    }
    default:
      break;
  }
}

void TextPartDialog::SetTextPram() {
  SetFontList(lstFontName);
  lstFontStyle->clear();
  FillFontStyleList(lstFontStyle);
  lstFontSizeX->clear();
  lstFontSizeY->clear();
  FillFontSizeList(lstFontSizeX);
  FillFontSizeList(lstFontSizeY);
}

// Hides every page frame, then shows the one for the current tab with the index clamped to 0..1,
// so tab 2 shows framBack[1]; on the assist face, tab 0 shows no frame.
void TextPartDialog::ShowTabFrame() {
  const int tab = tabParts->currentIndex();
  for (QFrame* frame : framBack) frame->hide();
  if (tab == 0 && iGaiji_ == TextFace::kGs1Assist) return;
  framBack.at(static_cast<std::size_t>(qBound(0, tab, 1)))->show();
}

// Only tab 1, the data page, does more than switch frames.
void TextPartDialog::tabClicked() {
  ShowTabFrame();
  if (tabParts->currentIndex() != 1) return;
  if (optDataInput.chosen() != kModeDate && txtData->isEnabled()) txtData->setFocus();
  if (chkLinkSrc->isChecked()) {
    optData[1]->setEnabled(false);
    optDataInput[kModeSpecial]->setEnabled(false);
  }
  txtSizeX->setEnabled(optLR.chosen() != 0);
  // The plain face gives the data box the chosen font; the other faces switch the input method off
  // instead.
  if (iGaiji_ == TextFace::kPlain) {
    SetInputFont(txtFontName->text(), txtData);
  } else {
    txtData->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
}

// oneLine is true unless the multi-line option 1 is chosen; link source and numbering are offered
// only for single-line data.
void TextPartDialog::dataInputChosen(int mode) {
  const bool oneLine = optData.chosen() != 1;
  dateFormat->setVisible(mode == kModeDate);
  numbering->setVisible(mode == kModeFixed || mode == kModeVariable || mode == kModeSpecial);
  link->setVisible(mode == kModeLink);
  framData->setVisible(mode != kModeDate);
  // The link mode shows the data frame but disables it, while the date mode hides it.
  framData->setEnabled(mode != kModeLink);
  switch (mode) {
    case kModeFixed:
    case kModeSpecial:
      framInput->setEnabled(true);
      txtDataLen->setEnabled(false);
      chkByte->hide();
      txtComment->setEnabled(true);
      if (txtData->isEnabled()) txtData->setFocus();
      if (mode == kModeFixed) {
        chkLinkSrc->setEnabled(oneLine);
        numbering->setEnabled(oneLine);
      } else {
        chkLinkSrc->setEnabled(false);
        // Special data can be neither a link source nor numbered, so both boxes are cleared as
        // well as disabled.
        chkLinkSrc->setChecked(false);
        numbering->setEnabled(false);
        numbering->chkNubering->setChecked(false);
      }
      // Switching to fixed or special data drops any multi-line text collected so far.
      MultiLineWork = BlankPartsRec;
      break;
    case kModeVariable:
      framInput->setEnabled(false);
      txtDataLen->setEnabled(iGaiji_ != TextFace::kGs1Assist);
      chkByte->show();
      // On the assist face, the length comes from column 3 of the current grid row. For example,
      // "14" with the check-digit box ticked gives a data length of 13, and chkByte is ticked
      // because the text does not end in V; a missing cell reads as length 0.
      if (iGaiji_ == TextFace::kGs1Assist) {
        chkByte->setEnabled(false);
        const int row = gridList->currentRow();
        const QString length = gridList->item(row, 3) != nullptr ? gridList->item(row, 3)->text() : QString();
        chkByte->setChecked(!length.endsWith(u'V'));
        const int digits = ToInt32(Val(length)) - (chkEanDejit->isChecked() ? 1 : 0);
        txtDataLen->setText(QString::number(digits));
      }
      txtComment->setEnabled(true);
      txtComment->setFocus();
      chkLinkSrc->setEnabled(oneLine);
      numbering->setEnabled(oneLine);
      break;
    case kModeLink:
      chkByte->hide();
      txtComment->setEnabled(false);
      // Linked data takes its text from the link, so the typed data is cleared.
      txtData->clear();
      link->cmbLinkName->setFocus();
      chkLinkSrc->setEnabled(false);
      break;
    case kModeDate:
      chkByte->hide();
      txtComment->clear();
      txtComment->setEnabled(true);
      txtData->clear();
      chkLinkSrc->setChecked(false);
      // The link-source and numbering boxes are re-enabled only for single-line data, but
      // numbering is unchecked in either case.
      if (oneLine) {
        chkLinkSrc->setEnabled(true);
        numbering->setEnabled(true);
      }
      numbering->chkNubering->setChecked(false);
      break;
    default:
      break;
  }
}

void TextPartDialog::lineModeChosen(int mode) {
  const int input = optDataInput.chosen();
  // The link and special modes are excluded, so choosing a single line does not re-enable link
  // source or numbering for them.
  const bool countedMode = input == kModeFixed || input == kModeVariable || input == kModeDate;
  if (mode == 0) {
    txtData->setEnabled(true);
    cmdMulti->setEnabled(false);
    lblLineD->setText(QStringLiteral("1"));
    if (countedMode) {
      numbering->setEnabled(true);
      chkLinkSrc->setEnabled(true);
    }
  } else {
    txtData->setEnabled(false);
    cmdMulti->setEnabled(true);
    // The line count shown comes from MultiLineWork, which holds whatever the multi-line editor
    // last returned.
    lblLineD->setText(QString::number(MultiLineWork.iLineCount));
    numbering->setEnabled(false);
    numbering->chkNubering->setChecked(false);
    chkLinkSrc->setEnabled(false);
    chkLinkSrc->setChecked(false);
    txtLinkSrc->clear();
  }
}

// Fills in the work record's mode, font and kind before the editor opens, then pulls the result
// back with GetMultiLineData once the modal editor closes.
void TextPartDialog::multiClicked() {
  MultiLineWork.iMultiLine = 1;
  MultiLineWork.iRawText = optDataInput.chosen() == kModeSpecial ? int16_t{1} : int16_t{0};
  MultiLineWork.sFontName = txtFontName->text();
  MultiLineWork.iKind = PartKind::kText;
  CurrentMultiLineEditor().showModalOn(document());
  GetMultiLineData();
}

// Plain text shows its first line and sets the data length to the sum of all line lengths. Raw
// text shows the first iLineLen[0] bytes, clamped to 0..size and cut at the first carriage return,
// decoded from CP932. For example, with a length of 10 and raw bytes "AB\rCD…", the box shows
// "AB".
void TextPartDialog::GetMultiLineData() {
  const PartsRec& work = MultiLineWork;
  if (work.iRawText == 0) {
    txtData->setText(work.sLine[0]);
    lblLineD->setText(QString::number(work.iLineCount));
    int total = 0;
    for (const int16_t bytes : work.iLineLen) total += bytes;
    txtDataLen->setText(QString::number(total));
    return;
  }
  const qsizetype count = qMin<qsizetype>(qMax<int16_t>(work.iLineLen[0], 0), work.abRawText.size());
  qsizetype end = work.abRawText.left(count).indexOf('\r');
  if (end < 0) end = count;
  txtData->setText(DecodeCp932(work.abRawText.left(end)));
  lblLineD->setText(QString::number(work.iLineCount));
}








void TextPartDialog::fontHeightLeft() {
  // An empty or non-numeric entry also reads as 0 through Val, so leaving the box resets it to
  // "1".
  if (Val(txtFontSizeY->text()) < 1) txtFontSizeY->setText(QStringLiteral("1"));
}

void TextPartDialog::colourPicked(int tool) {
  // Tools are numbered from 1, so tool 1 takes palette entry 0.
  lblFontColor->setForeColour(ColorPalette.at(static_cast<std::size_t>(tool - 1)));
}

// The data length is recalculated on every edit from AnsiLength of the current text.
void TextPartDialog::dataChanged() { txtDataLen->setText(QString::number(AnsiLength(txtData->text()))); }

// The name is mirrored into the link-source box on every change.
void TextPartDialog::nameChanged() { txtLinkSrc->setText(txtComment->text()); }

void TextPartDialog::nameLeft() {
  CheckLinkNameChange(document(), iPartsNum_, txtComment, chkLinkSrc->isChecked(), DeleteLinkedFlag);
}


void TextPartDialog::startXLeft() { ClampPositionField(txtStartX, Axis::kX); }

void TextPartDialog::startYLeft() { ClampPositionField(txtStartY, Axis::kY); }

// Checking the box locks the link mode, the special mode and the multi-line option. On an existing
// part, unchecking asks message 111 first; on Cancel, setChecked(true) fires this handler again
// through toggled, which locks the options once more. On OK, DeleteLinkedFlag is set to 1. A new
// part gets back the link mode and, on the plain face, the multi-line option, but not the special
// mode.
void TextPartDialog::linkSourceClicked() {
  if (chkLinkSrc->isChecked()) {
    optDataInput[kModeLink]->setEnabled(false);
    optDataInput[kModeSpecial]->setEnabled(false);
    optData[1]->setEnabled(false);
    return;
  }
  if (iPartsNum_ >= 0) {
    if (ShowMessage(kReleaseLinkSourceMessage, kButtonsOkCancel) != kAnswerOk) {
      chkLinkSrc->setChecked(true);
      return;
    }
    optDataInput[kModeLink]->setEnabled(true);
    optDataInput[kModeSpecial]->setEnabled(true);
    if (iGaiji_ == TextFace::kPlain) optData[1]->setEnabled(true);
    DeleteLinkedFlag = 1;
    return;
  }
  optDataInput[kModeLink]->setEnabled(true);
  if (iGaiji_ == TextFace::kPlain) optData[1]->setEnabled(true);
}

void TextPartDialog::setJoinedData(const QString& joined) {
  // Clearing first makes setText emit textChanged even when the joined text equals the old text,
  // so dataChanged still recalculates the length.
  txtData->clear();
  txtData->setText(joined);
  txtData->setCursorPosition(static_cast<int>(joined.size()));
}

QString TextPartDialog::fontName() const { return txtFontName->text(); }

// Resets MultiLineWork on every way the dialog closes, whether accepted or rejected.
void TextPartDialog::done(int result) {
  MultiLineWork = BlankPartsRec;
  QDialog::done(result);
}

void StartTextPartsDisp(Document& doc, int16_t iPartsNum, int16_t iGaiji) {
  TextPartDialog dialog;
  // When Load returns false, the dialog is never shown; MultiLineWork is still reset afterwards.
  if (dialog.Load(doc, iPartsNum, iGaiji)) RunModal(dialog);
  MultiLineWork = BlankPartsRec;
}

int16_t TextPartFace(const Document& doc, int16_t iPartsNum) {
  const PartsRec& part = doc.part(iPartsNum);
  // The dot-font flag is checked first, so a part with both flags set opens on the dot-font face.
  if (part.iDotFont == 1) return TextFace::kDotFont;
  if (part.bGs1 == 1) return TextFace::kGs1Assist;
  return TextFace::kPlain;
}

}  // namespace qlt
