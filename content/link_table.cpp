#include "content/link_table.h"

#include "content/linked_data.h"
#include "content/parts_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "platform/message_box.h"
#include "symbology/bar_type_names.h"
#include "symbology/removed_separators.h"
#include "symbology/char_classes.h"
#include "symbology/key_rejection.h"

namespace qlt {

namespace {

constexpr int16_t kWrongLinkSourceMessage = 107;

// The print text of line 0 of a text part, the fixed data of a barcode or 2D code.
QString SourceText(const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  switch (part.iKind) {
    case PartKind::kText: {
      QString text;
      int16_t bytes = 0;
      int16_t lines = 0;
      GetPartsText(doc.partList(), n, text, bytes, lines, PartsTextPurpose::kPrint, 0);
      return text;
    }
    case PartKind::kBarcode: return part.sBarData;
    case PartKind::kBar2D: return part.sBar2DData;
    default: return {};
  }
}

int16_t BarTypeOfName(const QString& name) {
  for (int16_t type = 0; type < BarType::kCount; ++type) {
    if (BarTypeNames[static_cast<std::size_t>(type)] == name) return type;
  }
  return -1;
}

struct TargetClass {
  int16_t mode = 0;
  int16_t variant = 0;
};

TargetClass ClassOfDialog(const LinkTableDialog& dialog, int16_t targetKind) {
  TargetClass target;
  switch (targetKind) {
    case PartKind::kText:
      target.mode = HasDoubleByte(dialog.fontName());
      break;
    case PartKind::kBarcode:
      target.mode = BarTypeOfName(dialog.barTypeText());
      if (BarTypeHas(target.mode, BarCap::kCodeSets)) target.variant = dialog.codeSetIndex();
      if (BarTypeHas(target.mode, BarCap::kDataBar)) target.variant = dialog.rssCompositeIndex();
      break;
    case PartKind::kBar2D:
      target.mode = dialog.qrModeIndex();
      target.variant = Bar2DKeyVariant(dialog.bar2DKindIndex());
      break;
    default:
      break;
  }
  return target;
}

}  // namespace

void EmptyLinkTableRow(LinkTableRow& row) {
  row.sSrcName.clear();
  row.sSrcText.clear();
  row.sCopyText.clear();
  row.iCopyStart = 1;
  row.iSrcNo = 0;
  row.iCopyLength = 0;
  row.iSrcLen = 0;
  row.bToDecimal = 0;
}

void InitLinkTable(LinkTable& table) {
  for (LinkTableRow& row : table) EmptyLinkTableRow(row);
}

bool CheckLinkTable(const Document& doc, const LinkTableDialog& dialog, const LinkTable& table, int16_t targetKind) {
  const TargetClass target = ClassOfDialog(dialog, targetKind);
  // Code 128 and EAN-128 data is checked with its escapes elsewhere.
  const bool tested = !(targetKind == PartKind::kBarcode && BarTypeHas(target.mode, BarCap::kCodeSets));
  const QStringList entries = dialog.partNumberEntries();
  for (const LinkTableRow& row : table) {
    if (row.sSrcName.isEmpty()) continue;
    for (qsizetype e = 1; e < entries.size(); ++e) {
      const int16_t n = ToInt16(Val(entries[e]));
      if (!IsPartsTableNumber(n)) continue;
      if (TrimNull(doc.part(n).sPartsName) != TrimNull(row.sSrcName)) continue;
      QString text = SourceText(doc, n);
      if (row.iCopyPart == 1) text = LinkPiece(text, row.iCopyStart, row.iCopyLength);
      if ((targetKind == PartKind::kBarcode || targetKind == PartKind::kBar2D) && dialog.removeCharacters()) {
        text = RemoveDelChars(text, dialog.removedKinds());
      }
      if (!tested) continue;
      for (const QChar c : text) {
        const std::optional<int16_t> code = AnsiCode(c.unicode());
        if (!code || IsKeyRejected(targetKind, target.mode, *code, target.variant) == 1) {
          ShowMessage(kWrongLinkSourceMessage, kButtonsOk);
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace qlt
