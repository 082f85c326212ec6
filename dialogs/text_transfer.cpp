/*
 * Moves text-part settings between a PartsRec and the dialog's controls, reaching each control by
 * its object name through PartForm. SetTextPartsToDlg loads an existing part, and SetNewTextPram
 * fills a new one from the last-text-font record. GetTextPartsFromDlg writes the controls back
 * into the part and into that record, then adds the GS1 identifier fields when the part has bGs1
 * set. Date items pass through the shared DateItems, and multi-line data through MultiLineWork.
 * JoinTextLinkRows builds the text of a linked part from its link table rows.
 */
#include "dialogs/text_transfer.h"

#include <QListWidget>
#include <span>

#include "content/date_text.h"
#include "symbology/escapes/escape_notation.h"
#include "content/linked_data.h"
#include "content/text_lines.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/fixed_text.h"
#include "core/last_text_font.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "dialogs/date_items.h"
#include "dialogs/part_lengths.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr int kDataModeDate = 3;
constexpr int kDataModeSpecial = 4;
// The same decimal identifier range as the assist table: the last digit is replaced by the chosen
// number of decimals.
constexpr int kAiFirstDecimal = 3100;
constexpr int kAiLastDecimal = 3690;

QListWidget* ListOf(const PartForm& dialog, const QString& name) {
  return qobject_cast<QListWidget*>(dialog.control(name));
}

// Chooses the entry whose text reads as `value`; a list without one keeps its choice.
void ChooseNumberEntry(const PartForm& dialog, const QString& name, double value) {
  QListWidget* list = ListOf(dialog, name);
  if (list == nullptr) return;
  for (int i = 0; i < list->count(); ++i) {
    if (Val(list->item(i)->text()) == value) {
      list->setCurrentRow(i);
      return;
    }
  }
}

int16_t WholeNumber(const PartForm& dialog, const QString& name) { return ToInt16(Val(dialog.text(name))); }

// A decimal identifier has its last digit replaced by the cmbKeta choice. For example, "3100" with
// 3 decimals is stored as "(3103)". The identifier is cut to 6 bytes and the mask to 16.
// iCheckDigit follows the check digit box here, replacing the value taken from cmbChkDejit.
// Outside fixed mode the variable length is one less with a check digit, so a length of 14 becomes
// 13.
void StoreGs1Identifier(const PartForm& dialog, PartsRec& part) {
  const int row = dialog.currentRow(QStringLiteral("gridList"));
  const auto cell = [&dialog, row](int column) { return dialog.cellText(QStringLiteral("gridList"), row, column); };
  QString identifier = cell(0);
  const double number = Val(identifier);
  if (number >= kAiFirstDecimal && number <= kAiLastDecimal) {
    identifier = identifier.chopped(1) + dialog.text(QStringLiteral("cmbKeta"));
  }
  const QString length = cell(3);
  part.bGs1VarLen = length.endsWith(u'V') ? uint8_t{1} : uint8_t{0};
  part.sGs1Ai = LeftAnsiBytes(u'(' + identifier + u')', 6);
  part.sGs1Mask = LeftAnsiBytes(cell(1), 16);
  part.bGs1Opt = static_cast<uint8_t>(dialog.value(QStringLiteral("chkEanDejit")));
  part.iCheckDigit = part.bGs1Opt == 1 ? int16_t{1} : int16_t{0};
  const auto maxLength = static_cast<int16_t>(ToInt16(Val(length)));
  part.bGs1Len = static_cast<uint8_t>(maxLength);
  if (dialog.chosen(QStringLiteral("optDataInput")) != DataMode::kFixed) {
    part.iVarLen[0] = static_cast<int16_t>(part.iCheckDigit == 1 ? maxLength - 1 : maxLength);
  }
}

}  // namespace

void SetTextPartsToDlg(const PartForm& dialog, const Document& doc, int16_t n) {
  const PartsRec part = doc.part(n);
  dialog.setListIndex(QStringLiteral("cmbChkDejit"), part.iCheckDigit);
  dialog.choose(QStringLiteral("optGaijiRotate"), part.iDotFontDir);

  switch (part.iDataMode) {
    case DataMode::kFixed:
      if (part.iDateText == 1) {
        DateItems = {};
        for (std::size_t i = 0; i < DateItems.codes.size(); ++i) {
          DateItems.codes[i] = part.iDateItem[i];
          DateItems.texts[i] = part.sLine[i];
          if (part.iDateItem[i] == 0) break;
        }
        dialog.setText(QStringLiteral("txtDate"), MakeDateText(DateItems.codes, DateItems.texts, 0));
      } else if (part.iRawText == 1) {
        const int16_t size = GetLineCharCount(part.abRawText, part.iLineLen[0], 0);
        const QByteArray line = GetLineBytes(part.abRawText, part.iLineLen[0], 0, size).left(size);
        dialog.setText(QStringLiteral("txtData"), DecodeCp932(line));
        dialog.setText(QStringLiteral("txtDataLen"), QString::number(size));
      } else {
        dialog.setText(QStringLiteral("txtData"), part.sLine[0]);
        dialog.setText(QStringLiteral("txtDataLen"), QString::number(part.iLineLen[0]));
      }
      break;
    case DataMode::kVariable:
      dialog.setText(QStringLiteral("txtData"), QString());
      dialog.setText(QStringLiteral("txtDataLen"), QString::number(part.iVarLen[0]));
      break;
    case DataMode::kLinked:
      dialog.setValue(QStringLiteral("chkLinkDejit"), part.iLinkCheckDigit);
      break;
    default:
      break;
  }
  // checkByMode reads this count to decide whether an empty data box is allowed.
  dialog.setText(QStringLiteral("lblLineD"), QString::number(part.iLineCount));

  // A font name that is not in the list leaves the list choice unchanged.
  if (QListWidget* fonts = ListOf(dialog, QStringLiteral("lstFontName"))) {
    const int entry = FindListIndex(fonts, TrimNull(part.sFontName));
    if (entry >= 0) fonts->setCurrentRow(entry);
  }
  // The style is loaded only for a part that does not use a dot font.
  if (part.iDotFont == 0) dialog.setListIndex(QStringLiteral("lstFontStyle"), part.iFontStyle);
  ChooseNumberEntry(dialog, QStringLiteral("lstFontSizeY"), part.dFontSize_Y);
  dialog.setValue(QStringLiteral("chkFont_W"), part.iFontWidthSet);
  ChooseNumberEntry(dialog, QStringLiteral("lstFontSizeX"), part.dFontSize_X);
  // The boxes get the stored sizes even when no list entry matched them.
  dialog.setText(QStringLiteral("txtFontSizeY"), FormatGeneral(part.dFontSize_Y));
  dialog.setText(QStringLiteral("txtFontSizeX"), FormatGeneral(part.dFontSize_X));
  dialog.setForeColour(QStringLiteral("lblFontColor"), part.lFontColor);

  // The spacings are turned from stored units into shown ones. GetTextPartsFromDlg reverses this
  // with StoredLength.
  dialog.setText(QStringLiteral("txtFontSpc"), FormatSingle(ShownLength(part.dCharSpace)));
  dialog.setText(QStringLiteral("txtLineSpc"), FormatSingle(ShownLength(part.dLineSpace)));
  dialog.choose(QStringLiteral("optLR"), part.iAlign_LR);
  dialog.choose(QStringLiteral("optUD"), part.iAlign_UD);
  dialog.setValue(QStringLiteral("chkAutoSize"), part.bAutoSize);
}

// The font falls back in this order: the last font, then "Default" on faces 1 and 2, or on face 0
// the language's default font and then the first entry. On faces 1 and 2 without a "Default"
// entry, the choice is left as it was.
void SetNewTextPram(const PartForm& dialog, const LastTextFontRec& last, int16_t face) {
  const auto language = static_cast<std::size_t>(LangFlag == 0 ? 0 : 1);
  const QString name = last.sFontName.isEmpty() ? DefaultFontName[language] : last.sFontName;

  if (QListWidget* fonts = ListOf(dialog, QStringLiteral("lstFontName"))) {
    int entry = FindListIndex(fonts, name);
    if (entry < 0) {
      if (face == 1 || face == 2) {
        entry = FindListIndex(fonts, QStringLiteral("Default"));
      } else {
        entry = FindListIndex(fonts, DefaultFontName[language]);
        if (entry < 0 && fonts->count() > 0) entry = 0;
      }
    }
    if (entry >= 0) fonts->setCurrentRow(entry);
  }
  if (dialog.listCount(QStringLiteral("lstFontStyle")) > 0) {
    // A negative remembered style is taken as the first style.
    dialog.setListIndex(QStringLiteral("lstFontStyle"), last.iFontStyle < 0 ? 0 : last.iFontStyle);
  }

  // A remembered size of 0 means the language's default size is used.
  const auto sizeOr = [language](double size) { return size == 0 ? static_cast<double>(DefaultFontSize[language]) : size; };
  const auto showSize = [&dialog](const QString& list, const QString& box, double size) {
    const QString text = FormatGeneral(size);
    auto* entries = ListOf(dialog, list);
    // A size missing from the list is still shown in its box.
    if (entries != nullptr) entries->setCurrentRow(FindListIndex(entries, text));
    dialog.setText(box, text);
  };
  showSize(QStringLiteral("lstFontSizeY"), QStringLiteral("txtFontSizeY"), sizeOr(last.dFontSize_Y));
  dialog.setValue(QStringLiteral("chkFont_W"), last.iFontWidthSet);
  // A new text part always starts without a check method, and with auto-size off.
  dialog.setListIndex(QStringLiteral("cmbChkDejit"), 0);
  showSize(QStringLiteral("lstFontSizeX"), QStringLiteral("txtFontSizeX"), sizeOr(last.dFontSize_X));

  dialog.setText(QStringLiteral("txtFontSpc"), FormatSingle(ShownLength(last.dCharSpace)));
  dialog.setText(QStringLiteral("txtLineSpc"), FormatSingle(ShownLength(last.dLineSpace)));
  dialog.choose(QStringLiteral("optLR"), last.iAlign_LR);
  dialog.choose(QStringLiteral("optUD"), last.iAlign_UD);
  dialog.setValue(QStringLiteral("chkAutoSize"), 0);
}

void GetTextPartsFromDlg(const PartForm& dialog, const LinkTable& table, const Document& doc, PartsRec& part,
                         LastTextFontRec& last) {
  // Both flags are cleared first, so only the date and special-character modes set them again.
  part.iDateText = 0;
  part.iRawText = 0;
  const bool oneLine = dialog.chosen(QStringLiteral("optData")) == 0;
  const PartsRec& work = MultiLineWork;
  switch (dialog.chosen(QStringLiteral("optDataInput"))) {
    case DataMode::kFixed:
      if (oneLine) {
        part.sLine = {};
        part.iLineLen = {};
        part.sLine[0] = dialog.text(QStringLiteral("txtData"));
        part.iLineLen[0] = WholeNumber(dialog, QStringLiteral("txtDataLen"));
        part.iLineCount = 1;
      } else {
        part.sLine = work.sLine;
        part.iLineLen = work.iLineLen;
        part.iLineCount = work.iLineCount;
      }
      break;
    case DataMode::kVariable: {
      const int16_t length = WholeNumber(dialog, QStringLiteral("txtDataLen"));
      // A variable length of 0 is stored as 1.
      part.iVarLen[0] = length == 0 ? int16_t{1} : length;
      part.iVarCount = 1;
      break;
    }
    case DataMode::kLinked:
      part.iLinkCheckDigit = dialog.value(QStringLiteral("chkLinkDejit"));
      part.sLinkText = JoinTextLinkRows(doc, table);
      part.iLinkPrintLen = WholeNumber(dialog, QStringLiteral("txtDataLen"));
      part.iLinkLineCount = 1;
      break;
    case kDataModeDate: {
      part.iDateText = 1;
      // Items are copied up to the first zero code, and every slot after them is cleared. For
      // example, codes 5, 7, 0 give a line count of 2, and slots 2 onward are set to zero and
      // empty text.
      int count = kDateItems;
      for (int i = 0; i < kDateItems; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (DateItems.codes[slot] == 0) {
          count = i;
          break;
        }
        part.iDateItem[slot] = DateItems.codes[slot];
        part.sLine[slot] = DateItems.texts[slot];
        part.iLineLen[slot] = static_cast<int16_t>(AnsiLength(DateItems.texts[slot]));
      }
      part.iLineCount = static_cast<int16_t>(count);
      for (auto slot = static_cast<std::size_t>(count); slot < part.iDateItem.size(); ++slot) {
        part.iDateItem[slot] = 0;
        part.sLine[slot].clear();
      }
      break;
    }
    case kDataModeSpecial:
      part.iRawText = 1;
      if (oneLine) {
        const int16_t length = WholeNumber(dialog, QStringLiteral("txtDataLen"));
        part.iLineCount = 1;
        part.iLineLen[0] = length;
        // The CP932 bytes are cut to the stated length and padded with zero bytes. For example, a
        // length of 5 with "AB" gives 2 bytes plus 3 zeros. A negative length is taken as 0.
        part.abRawText = EncodeCp932(dialog.text(QStringLiteral("txtData"))).bytes.left(qMax<int>(length, 0));
        if (part.abRawText.size() < length) part.abRawText.append(length - part.abRawText.size(), '\0');
      } else {
        part.iLineLen[0] = work.iLineLen[0];
        part.abRawText = work.abRawText.left(qMax<int>(work.iLineLen[0], 0));
        part.iLineCount = work.iLineCount;
      }
      break;
    default:
      break;
  }

  part.sFontName = dialog.text(QStringLiteral("txtFontName"));
  part.iFontStyle = static_cast<int16_t>(dialog.listIndex(QStringLiteral("lstFontStyle")));
  part.iFontWidthSet = dialog.value(QStringLiteral("chkFont_W"));
  // The width is stored only when chkFont_W is ticked; otherwise it is 0.
  part.dFontSize_X = part.iFontWidthSet == 1 ? Val(dialog.text(QStringLiteral("txtFontSizeX"))) : 0;
  part.dFontSize_Y = Val(dialog.text(QStringLiteral("txtFontSizeY")));
  // A system colour (negative) leaves the part's colour as it was.
  const int32_t colour = dialog.foreColour(QStringLiteral("lblFontColor"));
  if (colour >= 0) part.lFontColor = colour;
  part.dCharSpace = StoredLength(dialog.text(QStringLiteral("txtFontSpc")));
  part.dLineSpace = StoredLength(dialog.text(QStringLiteral("txtLineSpc")));
  const int horizontal = dialog.chosen(QStringLiteral("optLR"));
  // A group with no option chosen keeps the part's earlier alignment.
  if (horizontal >= 0) part.iAlign_LR = static_cast<int16_t>(horizontal);
  const int vertical = dialog.chosen(QStringLiteral("optUD"));
  if (vertical >= 0) part.iAlign_UD = static_cast<int16_t>(vertical);
  part.iCheckDigit = static_cast<int16_t>(dialog.listIndex(QStringLiteral("cmbChkDejit")));
  part.iDotFontDir = dialog.chosen(QStringLiteral("optGaijiRotate")) == 0 ? int16_t{0} : int16_t{1};
  part.bAutoSize = static_cast<uint8_t>(dialog.value(QStringLiteral("chkAutoSize")));

  // The last-font record is refreshed on every store, and SetNewTextPram starts new parts from it.
  last = {part.sFontName, part.iFontStyle, part.dFontSize_X, part.dFontSize_Y, part.dCharSpace,
          part.dLineSpace, part.iAlign_LR, part.iAlign_UD, part.iFontWidthSet};

  // Runs last, so the GS1 check digit setting replaces the iCheckDigit stored just above.
  if (part.bGs1 == 1) StoreGs1Identifier(dialog, part);
}

// Rows without a source name are skipped. For each remaining row, the source data is cut to the
// copied range unless the source is variable. Escapes are resolved for a barcode source. A fixed
// source with a check method gets its check character appended, and a GS1 source is prefixed by
// its identifier. The pieces are joined with '+', so "AB" and "12" give "AB+12".
QString JoinTextLinkRows(const Document& doc, const LinkTable& table) {
  QString joined;
  for (const LinkTableRow& row : table) {
    if (row.sSrcName.isEmpty()) continue;
    QString data;
    int16_t bytes = 0;
    const int16_t s = GetLinkSourceData(doc.partList(), row.sSrcName, data, bytes, 0);
    const PartsRec& source = doc.part(s);
    QString working = row.iCopyPart != 0 && source.iDataMode != DataMode::kVariable
                          ? LinkPiece(data, row.iCopyStart, row.iCopyLength)
                          : data;
    if (source.iKind == PartKind::kBarcode) working = ResolveEscapes(working);
    const QString check = source.iCheckDigit != 0 && source.iDataMode == DataMode::kFixed
                              ? CheckCharacterText(working, source.iCheckDigit)
                              : QString();
    const QString piece = (source.bGs1 == 1 ? TrimNull(source.sGs1Ai) : QString()) + working + check;
    if (!joined.isEmpty()) joined += u'+';
    joined += piece;
    // If the text is still empty after a row, it becomes a zero string of that row's copy length,
    // and the next piece then follows a '+'.
    if (joined.isEmpty()) joined = MakeZeroStr(row.iCopyLength);
  }
  return joined;
}

}  // namespace qlt
