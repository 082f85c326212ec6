#include "editor/commands/part_commands.h"

#include <utility>

#include "core/document.h"
#include "core/document_edit.h"
#include "core/parts_list.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/part_dialogs.h"
#include "editor/commands/command_window.h"

namespace qlt {

namespace {

// The value a flag command stores: the tool was on (-1) at the click, so the flag goes off.
int16_t FlagValue(int16_t toolState) { return toolState == -1 ? int16_t{0} : int16_t{1}; }

// A dot-font text keeps its picture until it is marked for a new one.
void MarkDotFontStale(PartsRec& part) {
  if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
}

// The flag `field` of every selected part set to `value`.
void SetSelectedFlag(CommandWindow& window, int16_t PartsRec::*field, int16_t value) {
  const Document& doc = window.document();
  window.document().editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      if (doc.isSelected(n)) edit.change(n).*field = value;
    }
  });
}

}  // namespace

int16_t FirstSelectedPart(const Document& doc, int16_t iTypeFlag) {
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (doc.isSelected(n) && (iTypeFlag == kAnyKind || doc.part(n).iKind == iTypeFlag)) return n;
  }
  return -1;
}

void StartPropaty(CommandWindow& window, int16_t iTypeFlag) {
  const int16_t n = FirstSelectedPart(window.document(), iTypeFlag);
  if (n >= 0) StartPartsDisp(window, n);
}

void StartPrintDataChg(CommandWindow& window) {
  Document& doc = window.document();
  const int16_t n = FirstSelectedPart(doc, kAnyKind);
  if (n < 0) return;
  // The dot-font texts the new data may change are marked before the edit draws them again;
  // a cancelled editor only makes their pictures once more.
  doc.refreshPart(n, MarkDotFontStale);
  if (std::as_const(doc).part(n).iLinkSource == 1) {
    const int16_t count = CountParts(std::as_const(doc).partList());
    for (int16_t k = 0; k < count; ++k) {
      if (std::as_const(doc).part(k).iDataMode == DataMode::kLinked) doc.refreshPart(k, MarkDotFontStale);
    }
  }
  EditPartPrintData(doc, n);
}

// Both flags take no step, as they never did.
void SetPrintFlg(CommandWindow& window, int16_t bPrintFlag) {
  SetSelectedFlag(window, &PartsRec::iNoPrint, FlagValue(bPrintFlag));
}

void SetProtectFlg(CommandWindow& window, int16_t bProtectFlg) {
  SetSelectedFlag(window, &PartsRec::iLock, FlagValue(bProtectFlg));
}

}  // namespace qlt
