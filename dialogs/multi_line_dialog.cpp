/*
 * Edits the print data held in the exchange record MultiLineWork, either in a one-line box or in a
 * several-line box chosen by iMultiLine; a barcode always gets the one-line box. SetMultiLineForm
 * must run first: it binds the document, takes the edited part's number from iOrder and loads the
 * record's raw bytes, 2D data or lines into the box in use. On OK, checksPass runs first. Text and
 * barcode data then go through SplitMultiLine, while 2D data gets its own GS1 and matrix-size
 * checks, and iOrder is rewritten to 1; reject rewrites it to 0. ShowEditor builds a fresh dialog
 * each time and runs it through RunModal.
 */
#include "dialogs/multi_line_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "content/barcode_data_faults.h"
#include "content/label_gs1_pairing.h"
#include "content/part_gs1_data.h"
#include "content/dot_font.h"
#include "symbology/gs1/gs1_format.h"
#include "content/linked_data.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "content/print_data_handover.h"
#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/print_data_change.h"
#include "core/document_edit.h"
#include "core/widgets/control_routines.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "platform/message_box.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/check_characters.h"
#include "symbology/matrix_size_tests.h"

namespace qlt {

namespace {

// Sizes are given in twips and divided by this: the width becomes 6795 / 15 = 453 pixels, the
// heights 344 and 93 (integer division of 1400 / 15).
constexpr int kTwipsPerPixel = 15;
constexpr int kWindowWidth = 6795;
constexpr int kMultiHeight = 5160;
constexpr int kSingleHeight = 1400;
// SplitMultiLine cuts each line that ends in a carriage return to this many ANSI bytes with
// LeftAnsiBytes.
constexpr int16_t kStoredLineBytes = 100;
const QString kLineBreak = QStringLiteral("\r\n");

// Message numbers handed to ShowMessage; the stop lambda in checksPass also moves focus back to
// the one-line box.
enum Message : int16_t {
  kNoDataMessage = 100,
  kWrongCounterMessage = 103,
  kWrongLinkSourceMessage = 107,
  kWrongDataMessage = 122,
  kDotFontCharMessage = 128,
  kCheckCharMessage = 129,
  kFillLengthMessage = 135,
};

bool IsPartNumber(int16_t n) { return IsPartsTableNumber(n); }

// The text of a box with its line breaks as the editor stores them.
QString WithLineBreaks(const QString& plain) {
  QString text = plain;
  return text.replace(u'\n', kLineBreak);
}

QString WithoutLineBreaks(QString text) { return text.replace(kLineBreak, QStringLiteral("\n")); }

}  // namespace

MultiLineDialog::MultiLineDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMultiLine"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  txtSingle = new QLineEdit(this);
  txtSingle->setObjectName(QStringLiteral("txtSingle"));
  txtMulti = new QPlainTextEdit(this);
  txtMulti->setObjectName(QStringLiteral("txtMulti"));
  txtMulti->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtMulti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMulti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtSingle);
  layout->addWidget(txtMulti, 1);
  layout->addLayout(buttons);
  setFixedWidth(kWindowWidth / kTwipsPerPixel);

  // Without a document or a valid part number every key passes; otherwise a character with no ANSI
  // code is refused, and the rest are accepted only when IsPartsKeyRejected gives 0.
  Filter(txtSingle).setCharTest([this](QChar c, const QString& text, int position) {
    if (doc_ == nullptr || !IsPartNumber(EditPartsNo)) return true;
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    return code && IsPartsKeyRejected(*doc_, EditPartsNo, *code, text, position) == 0;
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

bool MultiLineDialog::multiLine() const { return MultiLineWork.iMultiLine != 0; }

const PartsRec* MultiLineDialog::editedPart() const {
  if (doc_ == nullptr || !IsPartNumber(EditPartsNo)) return nullptr;
  return &std::as_const(*doc_).part(EditPartsNo);
}

void MultiLineDialog::warnOfGs1Pairing(const PartsRec& part, const QString& symbolData) const {
  WarnOfLabelGs1Pairing(std::as_const(*doc_).partList(), EditPartsNo, &part, symbolData);
}

void MultiLineDialog::SetMultiLineForm(Document& doc) {
  doc_ = &doc;
  PartsRec& work = MultiLineWork;
  setWindowTitle(LangFlag == 0 ? QStringLiteral("印字データ入力") : QStringLiteral("Data Input"));
  // The design's one "Cancel" would leave English in the Japanese window.
  cmdCancel->setText(LangFlag == 0 ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"));
  // A barcode is always edited in the one-line box, whatever the caller set.
  if (work.iKind == PartKind::kBarcode) work.iMultiLine = 0;
  // iOrder carries the part number in; okClicked and reject later overwrite it with the result 1
  // or 0, so it must be read here before anything else.
  EditPartsNo = work.iOrder;
  if (multiLine()) {
    if (work.iKind == PartKind::kText) SetInputFont(work.sFontName, txtMulti);
    if (work.iKind == PartKind::kBar2D) {
      txtMulti->setPlainText(WithoutLineBreaks(work.sBar2DData));
    } else if (work.iRawText != 0) {
      // The bytes up to the first zero byte, control characters kept.
      QByteArray bytes = work.abRawText.left(qMax<int>(work.iLineLen[0], 0));
      if (bytes.contains('\0')) bytes.truncate(bytes.indexOf('\0'));
      txtMulti->setPlainText(WithoutLineBreaks(DecodeCp932(bytes)));
    } else {
      QString text;
      // Each stored line is followed by a line feed, up to iLineCount but never beyond kTextLines.
      for (int i = 0; i < work.iLineCount && i < kTextLines; ++i) text += work.sLine[static_cast<std::size_t>(i)] + u'\n';
      txtMulti->setPlainText(text);
    }
    txtMulti->moveCursor(QTextCursor::End);
    // Enter must insert a line break in the several-line box, so OK is not the default button
    // there.
    cmdOK->setDefault(false);
    cmdOK->setAutoDefault(false);
    txtSingle->hide();
    txtMulti->show();
    setFixedHeight(kMultiHeight / kTwipsPerPixel);
    return;
  }
  if (work.iKind == PartKind::kText) {
    if (work.iDotFont != 0) {
      // A dot-font text takes no input method, so only directly typed characters reach the key
      // filter.
      txtSingle->setAttribute(Qt::WA_InputMethodEnabled, false);
    } else {
      SetInputFont(work.sFontName, txtSingle);
    }
  }
  Filter(txtSingle).setMaxLength(IsPartNumber(EditPartsNo) ? GetMaxDataLen(*doc_, EditPartsNo) : 0);
  if (work.iRawText != 0) {
    txtSingle->setText(DecodeCp932(work.abRawText.left(qMax<int>(work.iLineLen[0], 0))));
    txtSingle->setCursorPosition(0);
  } else if (work.iKind == PartKind::kBar2D) {
    txtSingle->setText(work.sBar2DData);
    // The caret goes to the stored data length, clamped to the text actually shown.
    txtSingle->setCursorPosition(qMin<int>(work.iBar2DDataLen, static_cast<int>(txtSingle->text().size())));
  } else {
    txtSingle->setText(work.sLine[0]);
    txtSingle->setCursorPosition(qMin<int>(work.iLineLen[0], static_cast<int>(txtSingle->text().size())));
  }
  cmdOK->setDefault(true);
  txtMulti->hide();
  txtSingle->show();
  setFixedHeight(kSingleHeight / kTwipsPerPixel);
}

QString MultiLineDialog::editedText() const {
  return multiLine() ? WithLineBreaks(txtMulti->toPlainText()) : txtSingle->text();
}

bool MultiLineDialog::checksPass() {
  const PartsRec& work = MultiLineWork;
  // In several-line mode the one-line box is never filled: the part checks see no text.
  const QString typed = multiLine() ? QString() : txtSingle->text();
  const auto stop = [this](int16_t message, const QString& reason = QString()) {
    ShowMessage(message, kButtonsOk, reason);
    if (!multiLine() && txtSingle->isEnabled()) txtSingle->setFocus();
    return false;
  };
  const PartsRec* edited = editedPart();
  // A link source's new value is tested against the documents's links by its trimmed part name
  // before any other check.
  if (edited != nullptr && edited->iLinkSource == 1 &&
      CheckLinkSrcValue(*doc_, typed, TrimNull(edited->sPartsName)) == -1) {
    return stop(kWrongLinkSourceMessage);
  }
  // Several-line mode skips this, because its typed text is always empty here.
  if (!multiLine() && typed.isEmpty()) return stop(kNoDataMessage);
  if (edited != nullptr && edited->iKind == PartKind::kBarcode && !multiLine()) {
    // A barcode's symbol must carry its data as typed; the editor holds code set C to pairs of
    // digits whatever digit the check option adds.
    const std::optional<BarDataFault> fault = FindBarDataFault(*edited, typed, SetCCheckDigit::kNotCounted);
    if (fault) return stop(fault->message, fault->reason);
    warnOfGs1Pairing(*edited, typed);
  }
  if (work.iKind == PartKind::kText && work.iDotFont == 1 && CheckDotFontText(typed) == -1) {
    return stop(kDotFontCharMessage);
  }
  if (work.bGs1 == 1 && work.iKind == PartKind::kText) {
    // A GS1 mask mismatch ends the checks without the stop lambda, so focus is not moved.
    if (CheckAiFormat(typed, TrimNull(work.sGs1Mask)) != 0) return false;
    // For fixed-length GS1 data, the typed length plus one when bGs1Opt is 1 must equal bGs1Len:
    // with bGs1Len 14 and bGs1Opt 1, exactly 13 characters pass.
    if (work.bGs1VarLen == 0 && typed.size() + (work.bGs1Opt == 1 ? 1 : 0) != work.bGs1Len) {
      ShowMessage(kFillLengthMessage, kButtonsOk);
      return false;
    }
  }
  if (work.iCheckDigit != 0 && CheckBarChars(typed, work.iCheckDigit) == -1) return stop(kCheckCharMessage);
  if (work.iNumbering == 1) {
    PartsRec& exchange = MultiLineWork;
    if (exchange.iNumAutoStart == 1) {
      // With automatic start, dNumStart is recomputed from the typed data before the counter check
      // uses it.
      exchange.dNumStart = GetNumStartPos(exchange.iNumPattern, typed, exchange.iNumInput, exchange.sNumAlphabet);
    }
    // A result of 0 here means the counter settings do not fit the typed data.
    if (CheckNumberingPram(exchange.iNumPattern, typed, static_cast<int16_t>(exchange.dNumStart),
                           static_cast<int16_t>(exchange.dNumLength), exchange.iNumInput, TrimNull(exchange.sNumMax),
                           TrimNull(exchange.sNumReset), exchange.sNumSkip, exchange.sNumAlphabet) == 0) {
      ShowMessage(kWrongCounterMessage, kButtonsOk);
      return false;
    }
  }
  return true;
}

void MultiLineDialog::okClicked() {
  if (!checksPass()) return;
  PartsRec& work = MultiLineWork;
  // Text and barcode parts store their data line by line; only the 2D path below needs its extra
  // symbol checks.
  if (work.iKind != PartKind::kBar2D) {
    work.iOrder = 1;
    SplitMultiLine();
    // A dot-font text is drawn anew from its changed data.
    if (const PartsRec* edited = editedPart(); edited != nullptr && edited->iDotFont == 1) {
      doc_->refreshPart(EditPartsNo, [](PartsRec& part) { part.iRedraw = 1; });
    }
    accept();
    return;
  }
  const QString symbolData = editedText();
  if (const PartsRec* edited = editedPart()) {
    const PartsRec& part = *edited;
    // GS1 DataMatrix data is held to the one check of GS1 data first, which says why.
    const std::optional<BarDataFault> gs1 = FindPartGs1Fault(part, symbolData);
    // The message carries the GS1 reason when there is one, and no reason when only the DataMatrix
    // size test fails.
    if (gs1 || (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix) &&
                TestMatrixSize(symbolData, part.lDmSize_R, part.lDmSize_C, DataMatrixHoldsGs1(part, symbolData)) == 0)) {
      ShowMessage(kWrongDataMessage, kButtonsOk, gs1 ? gs1->reason : QString());
      (multiLine() ? static_cast<QWidget*>(txtMulti) : txtSingle)->setFocus();
      return;
    }
    warnOfGs1Pairing(part, symbolData);
  }
  work.sBar2DData = symbolData;
  // The length is stored in ANSI bytes, not in characters.
  work.iBar2DDataLen = static_cast<int16_t>(AnsiLength(symbolData));
  work.iOrder = 1;
  accept();
}

void MultiLineDialog::cancelClicked() { reject(); }

void MultiLineDialog::reject() {
  // Cancel and the close box both end here, so iOrder 0 marks every way out but OK.
  MultiLineWork.iOrder = 0;
  QDialog::reject();
}

void MultiLineDialog::SplitMultiLine() {
  PartsRec& work = MultiLineWork;
  const QString text = editedText();
  if (work.iRawText != 0) {
    const QByteArray bytes = EncodeCp932(text).bytes;
    // The byte count is capped at 32767 so that it fits the 16-bit length field.
    const auto count = static_cast<int16_t>(qMin<qsizetype>(bytes.size(), 32767));
    work.iLineLen[0] = count;
    work.abRawText = bytes.left(count);
    if (!multiLine()) {
      work.iLineCount = 1;
    } else if (count > 0) {
      // Line count = number of carriage returns, plus one unless the bytes end in a line feed:
      // "A\r\nB" gives 1 + 1 = 2, and "A\r\nB\r\n" gives 2 + 0 = 2. Empty text in several-line
      // mode leaves iLineCount as it was.
      work.iLineCount = static_cast<int16_t>(bytes.count('\r') + (bytes.endsWith('\n') ? 0 : 1));
    }
    return;
  }
  QString line;
  int stored = 0;
  // By default capture: `work` refers to a global, which clang refuses to see captured by name.
  const auto store = [&](const QString& content) {
    const auto i = static_cast<std::size_t>(stored++);
    work.sLine[i] = content;
    work.iLineLen[i] = static_cast<int16_t>(AnsiLength(content));
  };
  // A carriage return ends a line and is dropped, and the line feed after it starts a line of its
  // own that is discarded. For example, "AB\r\nC" stores "AB", then "C" after the loop.
  for (const QChar c : text) {
    // Text beyond kTextLines stored lines is dropped.
    if (stored == kTextLines) break;
    line += c;
    if (c == u'\r') {
      line.chop(1);
      store(LeftAnsiBytes(line, kStoredLineBytes));
      line.clear();
    } else if (line == u"\n") {
      line.clear();
    }
  }
  if (!line.isEmpty() && stored < kTextLines) store(line);
  work.iLineCount = static_cast<int16_t>(stored);
  // Lines left over from earlier, longer data are emptied, so exactly iLineCount lines hold text.
  for (auto i = static_cast<std::size_t>(stored); i < work.sLine.size(); ++i) {
    work.sLine[i].clear();
    work.iLineLen[i] = 0;
  }
}

namespace {

void ShowEditor(Document& doc) {
  // A fresh dialog each time, so no box keeps text from an earlier edit.
  MultiLineDialog editor;
  editor.SetMultiLineForm(doc);
  RunModal(editor);
}

}  // namespace

void MultiLineEditorDialog::showModalOn(Document& doc) { ShowEditor(doc); }

bool EditPartPrintData(Document& doc, int16_t n) {
  const PartsRec& part = std::as_const(doc).part(n);
  // The part's own one-line or several-line setting is handed to GetPrintDataPram; kind and check
  // digit are then copied into the exchange record before the editor opens.
  GetPrintDataPram(doc, n, part.iMultiLine);
  MultiLineWork.iKind = part.iKind;
  MultiLineWork.iCheckDigit = part.iCheckDigit;
  ShowEditor(doc);
  // Only OK leaves iOrder at 1.
  if (MultiLineWork.iOrder != 1) return false;
  // The change and the update of its linked parts form one undo step.
  doc.editParts(UndoChoice::kStep, [n](PartsEditor& edit) {
    PartsRec& changed = edit.change(n);
    ChangePrintData(changed, MultiLineWork);
    if (changed.iLinkSource == 1) UpdateLinkedParts(edit.records(), LinkMode::kEditing);
  });
  return true;
}


}  // namespace qlt
