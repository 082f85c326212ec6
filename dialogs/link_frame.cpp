/*
 * A group box that builds link data from up to kLinkEntries source parts, one per tab, each backed
 * by a row of the shared LinkTable. Choosing a name in cmbLinkName reads that part's text into the
 * selected row, with check characters, resolved escapes or GS1 AI prefixes depending on the
 * variant and on the host's bar type. The copy option and the start and length boxes cut a piece
 * of that text, and JoinLinkData joins all the rows and hands the result, plus human-readable text
 * for barcodes, to the host. Edits in the copy boxes are taken only while LinkEditing is -1, which
 * is set when a copy box gains focus.
 */
#include "dialogs/link_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <vector>
#include <QVBoxLayout>

#include "symbology/escapes/escape_notation.h"
#include "symbology/escapes/fnc1_escape.h"
#include "content/linked_data.h"
#include "content/parts_text.h"
#include "symbology/bar_type_descriptor.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "platform/message_box.h"
#include "symbology/bar_type_names.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

// There is one tab for each entry of the link table.
constexpr int kLinkTabs = kLinkEntries;
constexpr int16_t kRenameLinkSourceMessage = 112;

// Reads a box as a number, the way the copy start and length are stored in the row.
int16_t BoxNumber(const QLineEdit* box) { return ToInt16(Val(box->text())); }

// Looks up the index of a bar type name; a name not in the list, such as empty text, gives -1.
int16_t BarTypeOf(const QString& name) {
  for (int16_t type = 0; type < BarType::kCount; ++type) {
    if (BarTypeNames[static_cast<std::size_t>(type)] == name) return type;
  }
  return -1;
}

// The characters of `text` from position `start` (1-based, 0 counts as 1), at most `length`.
QString Stretch(const QString& text, int16_t start, int16_t length) {
  // Example: Stretch("ABCDEF", 3, 2) gives "CD"; start 0 acts as 1; start 7 or length 0 gives an
  // empty string.
  if (start < 1) start = 1;
  if (start > text.size() || length <= 0) return {};
  return text.mid(start - 1, length);
}

}  // namespace

LinkFrame::LinkFrame(LinkVariant variant, LinkTable& table, LinkFrameHost& host, QWidget* parent)
    : QGroupBox(parent), variant_(variant), table_(table), host_(host) {
  setObjectName(QStringLiteral("framLink"));
  TabLink = new TabStrip(QStringLiteral("TabLink"), this);
  TabLink->setUsesScrollButtons(true);
  TabLink->setExpanding(false);
  // The tabs are labelled 1 to kLinkTabs.
  for (int tab = 1; tab <= kLinkTabs; ++tab) TabLink->addTab(QString::number(tab));
  lblLinkName = Named<QLabel>(this, "lblLinkName");
  cmbLinkName = Named<QComboBox>(this, "cmbLinkName");
  cmbPartsNo = Named<QComboBox>(this, "cmbPartsNo");
  // A hidden list that holds each offered part number at the same index as its name in
  // cmbLinkName.
  cmbPartsNo->hide();
  framLinkCopy = Named<QGroupBox>(this, "framLinkCopy");
  optLinkCopy = OptionArray(QStringLiteral("optLinkCopy"), 2, framLinkCopy);
  // The two boxes stand in the blanks of the caption of optLinkCopy(1).
  txtLinkStart = Named<QLineEdit>(optLinkCopy[1], "txtLinkStart");
  txtLinkLength = Named<QLineEdit>(optLinkCopy[1], "txtLinkLength");
  chk10sys = Named<QCheckBox>(this, "chk10sys");

  auto* copyLayout = new QVBoxLayout(framLinkCopy);
  copyLayout->addWidget(optLinkCopy[0]);
  copyLayout->addWidget(optLinkCopy[1]);
  // Gives the option room for the boxes placed inside its caption.
  optLinkCopy[1]->setMinimumHeight(txtLinkStart->sizeHint().height());
  // Both boxes are disabled until partial copy is chosen, take digits only, select their text on
  // focus, and reset to 1 when they are left below 1.
  for (QLineEdit* box : {txtLinkStart, txtLinkLength}) {
    box->setEnabled(false);
    Filter(box).setCharTest(NumericKeys(0));
    OnFocus(box, [this, box] { copyBoxGotFocus(box); }, [this, box] { copyBoxLeft(box); });
    connect(box, &QLineEdit::textChanged, this, [this, box] { copyBoxChanged(box); });
  }
  // The default cut is start 1 and length 0; length 0 means the whole source in CopyLinkPart.
  txtLinkStart->setText(QStringLiteral("1"));
  txtLinkLength->setText(QStringLiteral("0"));
  optLinkCopy[0]->setChecked(true);
  chk10sys->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabLink);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(lblLinkName);
  nameRow->addWidget(cmbLinkName, 1);
  layout->addLayout(nameRow);
  layout->addWidget(framLinkCopy);
  layout->addWidget(chk10sys);
  // Only the barcode and 2D variants get the deletion frame, and FramDelText stays null for the
  // text variant, which the later code tests. The text variant gets a hidden check-digit checkbox
  // instead.
  if (variant_ != LinkVariant::kText) {
    FramDelText = Named<QGroupBox>(this, "FramDelText");
    optDelText = OptionArray(QStringLiteral("optDelText"), 2, FramDelText);
    auto* deletion = new QHBoxLayout(FramDelText);
    deletion->addWidget(optDelText[0]);
    deletion->addWidget(optDelText[1]);
    for (int k = 0; k < 3; ++k) {
      chkDelText[static_cast<std::size_t>(k)] = new QCheckBox(FramDelText);
      chkDelText[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("chkDelText(%1)").arg(k));
      deletion->addWidget(chkDelText[static_cast<std::size_t>(k)]);
    }
    optDelText[0]->setChecked(true);
    layout->addWidget(FramDelText);
  } else {
    chkLinkDejit = Named<QCheckBox>(this, "chkLinkDejit");
    chkLinkDejit->setText(QStringLiteral("チェックデジットのみ印字"));
    chkLinkDejit->hide();
    layout->addWidget(chkLinkDejit);
  }
  layout->addStretch(1);

  TabLink->onSelected = [this](int tab) { tabSelected(tab); };
  connect(cmbLinkName, &QComboBox::currentIndexChanged, this, [this] { sourceChosen(); });
  optLinkCopy.onChosen([this](int option) { copyOptionChosen(option); });
  connect(chk10sys, &QCheckBox::toggled, this, [this] { decimalClicked(); });
}

void LinkFrame::setCaptions(int16_t lang) {
  const auto caption = [lang](const char* ja, const char16_t* en) { return CaptionText(lang, ja, en); };
  setTitle(caption("リンクソースにした変数の結合", u"Combine Link Source Fields"));
  lblLinkName->setText(caption("変数名", u"Variable Name"));
  framLinkCopy->setTitle(caption("コピー方法", u"Copy Mode"));
  optLinkCopy[0]->setText(caption("リンクしたデータをコピー", u"Copy Linked Data"));
  optLinkCopy[1]->setText(caption("リンクしたデータの　　　　桁目から　　　　文字をコピー",
                                  u"Start Figure                                    Linked Data"));
  chk10sys->setText(caption("10進数で印字", u"Print Decimal Data"));
  // The boxes are placed after the captions are set, because their positions are measured from the
  // caption text.
  placeCopyBoxes();
  if (FramDelText != nullptr) {
    FramDelText->setTitle(caption("削除文字", u"Deletion character"));
    optDelText[0]->setText(caption("なし", u"Unused"));
    optDelText[1]->setText(caption("あり", u"Use"));
    chkDelText[0]->setText(caption("括弧()", u"()"));
    chkDelText[1]->setText(caption("ハイフン-", u"-"));
    chkDelText[2]->setText(caption("スペース", u"Space"));
  }
}

// Places the two boxes over runs of two or more blanks in the caption. With two runs, each box
// takes one; with a single run, it is split in half. Each box is inset 2 pixels on each side and
// is at least 8 wide, so a gap from 100 to 180 gives a box at 102 that is 76 wide. With no run,
// the boxes stay where they are.
void LinkFrame::placeCopyBoxes() {
  QAbstractButton* option = optLinkCopy[1];
  QStyleOptionButton look;
  look.initFrom(option);
  const int textLeft = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option).left();
  const QFontMetrics metrics(option->font());
  const QString caption = option->text();
  // The runs of two or more blanks: one box in each, or both in the only one.
  std::vector<std::pair<int, int>> gaps;
  for (qsizetype i = 0; i < caption.size();) {
    qsizetype end = i;
    while (end < caption.size() && (caption[end] == u' ' || caption[end] == u'\u3000')) ++end;
    if (end - i >= 2) {
      gaps.emplace_back(textLeft + metrics.horizontalAdvance(caption.left(i)), textLeft + metrics.horizontalAdvance(caption.left(end)));
    }
    // A blank run moves the scan past itself, and any other character moves it by one.
    i = end == i ? i + 1 : end;
  }
  if (gaps.empty()) return;
  if (gaps.size() == 1) {
    const int middle = (gaps[0].first + gaps[0].second) / 2;
    gaps = {{gaps[0].first, middle}, {middle, gaps[0].second}};
  }
  const int height = txtLinkStart->sizeHint().height();
  // Centres the boxes vertically in the option's minimum height, never above its top.
  const int top = (option->minimumHeight() - height) / 2;
  int gap = 0;
  for (QLineEdit* box : {txtLinkStart, txtLinkLength}) {
    const auto [left, right] = gaps[static_cast<std::size_t>(gap++)];
    box->setGeometry(left + 2, qMax(0, top), qMax(8, right - left - 4), height);
  }
}

// Decides whether a source part may be listed. Non-GS1 sources are always offered, as is any
// source for the text variant. For GS1 sources, 2D is never allowed; a bar type that links GS1
// with the automatic code set is allowed; among the rest only DataBar types qualify, and a GTIN
// type needs composite index 1 or the AI "(01)".
bool LinkFrame::offered(const PartsRec& source) const {
  if (variant_ == LinkVariant::kText || source.bGs1 != 1) return true;
  if (variant_ == LinkVariant::kBar2D) return false;
  const int16_t type = BarTypeOf(host_.barTypeText());
  if (BarTypeLinksGs1(type) && host_.codeSetIndex() == CodeSet::kAuto) return true;
  if (!BarTypeHas(type, BarCap::kDataBar)) return false;
  // A DataBar type that carries one GTIN takes a source of other identifiers only with its
  // composite part.
  return !BarTypeHas(type, BarCap::kGtin) || host_.rssCompositeIndex() == 1 || TrimNull(source.sGs1Ai) == u"(01)";
}

// Signals are blocked while the lists are refilled, so clearing does not run sourceChosen. The
// first entry is blank. The scan stops at the first empty part and skips the edited part, parts
// that are not link sources, and parts not offered. For barcodes, rows whose source is no longer
// listed are emptied and the data is joined again.
void LinkFrame::SetLinkNameList() {
  {
    const QSignalBlocker quiet(cmbLinkName);
    cmbLinkName->clear();
    cmbPartsNo->clear();
    cmbLinkName->addItem(QString());
    cmbPartsNo->addItem(QString());
    const int16_t edited = host_.editedPartNo();
    const PartList parts = host_.linkDocument().partList();
    for (int16_t n = 0; n < static_cast<int16_t>(parts.size()) && PartAt(parts, n).iKind != PartKind::kEmpty; ++n) {
      const PartsRec& part = PartAt(parts, n);
      if (n == edited || part.iLinkSource != 1 || !offered(part)) continue;
      cmbPartsNo->addItem(QString::number(n));
      cmbLinkName->addItem(TrimNull(part.sPartsName));
    }
    cmbLinkName->setCurrentIndex(-1);
  }
  if (variant_ == LinkVariant::kBarcode) {
    ClearLostLinkRows();
    if (host_.linkModeChosen()) JoinLinkData();
  }
}

// The human-readable text is cleared only when asked; the table's own emptying does the rest.
void LinkFrame::emptyRow(LinkTableRow& row, bool withHumanText) {
  EmptyLinkTableRow(row);
  if (withHumanText) row.sHrText.clear();
}

void LinkFrame::ClearLostLinkRows() {
  for (LinkTableRow& row : table_) {
    if (!row.sSrcName.isEmpty() && FindListIndex(cmbLinkName, row.sSrcName) < 0) emptyRow(row, false);
  }
}

void LinkFrame::ClearLinkRows() {
  for (LinkTableRow& row : table_) {
    if (!row.sSrcName.isEmpty()) emptyRow(row, false);
  }
}

// The tab index is clamped, so no current tab (-1) selects the first row.
LinkTableRow& LinkFrame::selectedRow() {
  return table_.at(static_cast<std::size_t>(qBound(0, TabLink->currentIndex(), kLinkTabs - 1)));
}

// Shows the row in the boxes and options. Setting the name runs sourceChosen, which leaves the row
// alone when the name is the row's own.
void LinkFrame::tabSelected(int) {
  const LinkTableRow& row = selectedRow();
  txtLinkLength->setText(QString::number(row.iCopyLength));
  txtLinkStart->setText(QString::number(row.iCopyStart));
  cmbLinkName->setCurrentIndex(FindListIndex(cmbLinkName, row.sSrcName));
  optLinkCopy.choose(qBound(0, static_cast<int>(selectedRow().iCopyPart), 1));
  chk10sys->setChecked(selectedRow().bToDecimal == 1);
}

void LinkFrame::sourceChosen() {
  LinkTableRow& row = selectedRow();
  const QString name = cmbLinkName->currentText();
  // A blank name empties the row together with its human-readable text, hides the decimal option
  // and allows partial copy again.
  if (name.isEmpty()) {
    emptyRow(row, true);
    chk10sys->hide();
    optLinkCopy[1]->setEnabled(true);
  } else {
    const PartList parts = host_.linkDocument().partList();
    const auto end = static_cast<int16_t>(parts.size());
    int16_t s = 0;
    while (s < end && PartAt(parts, s).iKind != PartKind::kEmpty && TrimNull(PartAt(parts, s).sPartsName) != name) ++s;
    // A name not found among the parts before the first empty one leaves the row and the joined
    // data unchanged.
    if (s >= end || PartAt(parts, s).iKind == PartKind::kEmpty) return;
    const PartsRec& source = PartAt(parts, s);
    const bool textDialog = variant_ == LinkVariant::kText;
    QString text;
    int16_t bytes = 0;
    int16_t lines = 0;
    GetPartsText(parts, s, text, bytes, lines, textDialog ? PartsTextPurpose::kView : PartsTextPurpose::kPrint, 0);

    QString check;
    // Check characters are added only for a text source with a check digit; the text variant adds
    // them only for a fixed-data source.
    if (source.iKind == PartKind::kText && source.iCheckDigit != 0 &&
        (!textDialog || source.iDataMode == DataMode::kFixed)) {
      check = CheckCharacterText(text, source.iCheckDigit);
    }
    // Code sets are the barcode's own: a 2D code or a text takes the characters they stand for.
    if (variant_ != LinkVariant::kBarcode && source.iKind == PartKind::kBarcode &&
        BarTypeHas(source.iBarType, BarCap::kCodeSets)) {
      text = ResolveEscapes(text);
    }

    const QString ai = TrimNull(source.sGs1Ai);
    const bool gs1 = source.bGs1 == 1;
    QString sourceText = text + check;
    int16_t sourceLength = bytes;
    QString human;
    if (textDialog) {
      // The text variant prefixes the AI and adds 4 to the length, so 14 bytes become 18; partial
      // copy is allowed only for non-GS1 sources.
      if (gs1) {
        sourceText = ai + text + check;
        sourceLength = static_cast<int16_t>(bytes + 4);
      }
      optLinkCopy[1]->setEnabled(!gs1);
    } else if (!gs1) {
      optLinkCopy[1]->setEnabled(true);
    } else {
      const int16_t type = BarTypeOf(host_.barTypeText());
      // The AI goes in without parentheses and adds 2 to the length, while the human-readable text
      // keeps them; partial copy is turned off.
      if (BarTypeLinksGs1(type) && host_.codeSetIndex() == CodeSet::kAuto) {
        sourceText = RemoveAiParen(ai) + text + check;
        sourceLength = static_cast<int16_t>(bytes + 2);
        human = ai + text + check;
        optLinkCopy[1]->setEnabled(false);
      } else if (TakesFirst13(type, ai)) {
        sourceText = text.left(kDataBarDigits);
      } else {
        sourceText = RemoveAiParen(ai) + text + check;
        optLinkCopy[1]->setEnabled(false);
      }
    }
    // Empty source text becomes zeros of the source length.
    if (sourceText.isEmpty()) sourceText = MakeZeroStr(sourceLength);
    chk10sys->setVisible(source.iNumInput == 1);

    // Only a different name resets the row to the whole source, start 1 and full copy; picking the
    // same name keeps the user's cut.
    if (name != row.sSrcName) {
      row.sSrcName = name;
      row.iSrcNo = s;
      row.iCopyStart = 1;
      row.sSrcText = sourceText;
      row.sCopyText = sourceText;
      row.iCopyLength = sourceLength;
      row.iSrcLen = sourceLength;
      row.sHrText = human;
      txtLinkStart->setText(QStringLiteral("1"));
      txtLinkLength->setText(QString::number(sourceLength));
      optLinkCopy.choose(0);
      chk10sys->setChecked(selectedRow().bToDecimal == 1);
    }
  }
  if (host_.linkModeChosen()) JoinLinkData();
}

// Partial copy enables the boxes. Whole copy resets them to start 1 and the source length, then
// disables them. Either way the row is cut and joined again.
void LinkFrame::copyOptionChosen(int option) {
  LinkTableRow& row = selectedRow();
  if (option == 1) {
    row.iCopyPart = 1;
    txtLinkStart->setEnabled(true);
    txtLinkLength->setEnabled(true);
  } else {
    txtLinkStart->setText(QStringLiteral("1"));
    txtLinkLength->setText(QString::number(row.iSrcLen));
    row.iCopyPart = 0;
    txtLinkStart->setEnabled(false);
    txtLinkLength->setEnabled(false);
  }
  CopyLinkPart();
  JoinLinkData();
}

void LinkFrame::copyBoxChanged(QLineEdit* box) {
  // Programmatic text changes made while no copy box has focus are not written into the row.
  if (LinkEditing != -1) return;
  LinkTableRow& row = selectedRow();
  (box == txtLinkStart ? row.iCopyStart : row.iCopyLength) = BoxNumber(box);
  CopyLinkPart();
  JoinLinkData();
}

void LinkFrame::copyBoxGotFocus(QLineEdit* box) {
  LinkEditing = -1;
  SelectAllText(box);
}

void LinkFrame::copyBoxLeft(QLineEdit* box) {
  LinkEditing = 0;
  if (BoxNumber(box) < 1) box->setText(QStringLiteral("1"));
}

void LinkFrame::decimalClicked() { selectedRow().bToDecimal = chk10sys->isChecked() ? uint8_t{1} : uint8_t{0}; }

void LinkFrame::CopyLinkPart() {
  LinkTableRow& row = selectedRow();
  // A start of 0 means 1, and a length of 0 means the whole source length.
  const int16_t start = BoxNumber(txtLinkStart) == 0 ? int16_t{1} : BoxNumber(txtLinkStart);
  const int16_t length = BoxNumber(txtLinkLength) == 0 ? row.iSrcLen : BoxNumber(txtLinkLength);
  if (variant_ == LinkVariant::kText) {
    const Document& doc = host_.linkDocument();
    // The text variant cuts only a fixed-data source that is still within the document's bounds;
    // otherwise it keeps the copy text as it is.
    const bool fixedSource = row.iSrcNo <= doc.upperBound() && doc.part(row.iSrcNo).iDataMode == DataMode::kFixed;
    if (fixedSource) row.sCopyText = Stretch(row.sSrcText, start, length);
    return;
  }
  row.sCopyText = Stretch(row.sSrcText, start, length);
  // c counts the human-readable text through its closing parenthesis, so for "(01)…" c is 4. The
  // source text lacks the two parentheses, so with start 1 and length 10 the human text becomes
  // "(01)" plus 8 source characters from index 2. A length of at most c leaves it unchanged.
  if (row.sHrText.isEmpty()) return;
  const qsizetype close = row.sHrText.indexOf(u')');
  const int c = static_cast<int>(close < 0 ? row.sHrText.size() : close + 1);
  const QString head = close < 0 ? QString() : row.sHrText.left(c);
  if (length > c) row.sHrText = head + row.sSrcText.mid(start + c - 3, length - c + 2);
}

void LinkFrame::JoinLinkData() {
  QString joined;
  // The non-barcode variants simply join every row's copy text.
  if (variant_ != LinkVariant::kBarcode) {
    for (const LinkTableRow& row : table_) joined += row.sCopyText;
    host_.setJoinedData(joined);
    return;
  }
  QString human;
  bool lastFromGs1 = false;
  const Document& doc = host_.linkDocument();
  // Empty rows are skipped. An FNC1 escape follows each row whose source ends with one, and the
  // human-readable text uses the row's own text when it has one, else its copy.
  for (const LinkTableRow& row : table_) {
    if (row.sCopyText.isEmpty()) continue;
    const PartsRec& source = doc.part(row.iSrcNo);
    joined += row.sCopyText;
    QString sourceData;
    int16_t bytes = 0;
    int16_t lines = 0;
    GetPartsText(doc.partList(), row.iSrcNo, sourceData, bytes, lines, PartsTextPurpose::kPrint, 0);
    if (EndsWithFnc1(BarTypeOf(host_.barTypeText()), host_.codeSetIndex(), source, sourceData)) {
      joined += kFnc1Escape;
    }
    human += row.sHrText.isEmpty() ? row.sCopyText : row.sHrText;
    lastFromGs1 = source.bGs1 == 1;
  }
  host_.setHumanReadable(human);
  // A final FNC1 is dropped when the last joined row came from a GS1 source.
  if (lastFromGs1 && joined.endsWith(kFnc1Escape)) joined.chop(kFnc1Escape.size());
  host_.setJoinedData(joined);
}

// Character removal is on only with a deletion frame and its second option chosen.
bool LinkFrame::removeCharacters() const { return FramDelText != nullptr && optDelText.chosen() == 1; }

// Each checked deletion box gives 1; the text variant returns all zeros.
std::array<uint8_t, 3> LinkFrame::removedKinds() const {
  std::array<uint8_t, 3> kinds{};
  if (FramDelText == nullptr) return kinds;
  for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] = chkDelText[k]->isChecked() ? 1 : 0;
  return kinds;
}

QStringList LinkFrame::partNumberEntries() const {
  QStringList entries;
  for (int i = 0; i < cmbPartsNo->count(); ++i) entries << cmbPartsNo->itemText(i);
  return entries;
}

// Returns 0 to let the rename go ahead and -1 to stop it. New parts, unchanged or unnamed parts
// and parts that are not link sources pass without a question, as does a name already confirmed
// while deleteLinkedFlag is 1. Cancelling restores the stored name; confirming sets the flag and
// remembers the name.
int16_t CheckLinkNameChange(const Document& doc, int16_t partNo, QLineEdit* nameBox, bool linkSource,
                            int16_t& deleteLinkedFlag, QString* confirmedName) {
  if (partNo < 0) return 0;
  const QString stored = TrimNull(doc.part(partNo).sPartsName);
  if (nameBox->text() == stored || stored.isEmpty() || !linkSource) return 0;
  if (confirmedName != nullptr && deleteLinkedFlag == 1 && *confirmedName == nameBox->text()) return 0;
  if (ShowMessage(kRenameLinkSourceMessage, kButtonsOkCancel) != kAnswerOk) {
    nameBox->setText(stored);
    return -1;
  }
  deleteLinkedFlag = 1;
  if (confirmedName != nullptr) *confirmedName = nameBox->text();
  return 0;
}

}  // namespace qlt
