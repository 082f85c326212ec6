#include "editor/commands/part_commands.h"

#include "content/linked_data.h"
#include "core/document_changes.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/part_dialogs.h"
#include "editor/commands/command_window.h"
#include "editor/commands/edit_redraw.h"

namespace qlt {

namespace {

// The value a flag command stores: the tool was on (-1) at the click, so the flag goes off.
int16_t FlagValue(int16_t toolState) { return toolState == -1 ? int16_t{0} : int16_t{1}; }

// A dot-font text keeps its picture until it is marked for a new one.
void MarkDotFontStale(PartsRec& part) {
  if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
}

}  // namespace

int16_t FirstSelectedPart(const Document& doc, int16_t iTypeFlag) {
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (IsSelected(doc, n) && (iTypeFlag == kAnyKind || doc.part(n).iKind == iTypeFlag)) return n;
  }
  return -1;
}

void StartPropaty(CommandWindow& window, int16_t iTypeFlag) {
  const int16_t n = FirstSelectedPart(window.document(), iTypeFlag);
  if (n >= 0) StartPartsDisp(window, n);
}

void StartPrintDataChg(CommandWindow& window) {
  Document& doc = window.document();
  EditRedraw lists;
  const int16_t n = FirstSelectedPart(doc, kAnyKind);
  bool changed = false;
  if (n >= 0) {
    changed = EditPartPrintData(doc, n);
    if (changed) {
      MarkDotFontStale(doc.part(n));
      MarkPart(doc, lists, n);
    }
    if (doc.part(n).iLinkSource == 1) {
      const int16_t count = CountParts(doc.partList());
      for (int16_t k = 0; k < count; ++k) {
        PartsRec& linked = doc.part(k);
        if (linked.iDataMode != DataMode::kLinked) continue;
        MarkDotFontStale(linked);
        MarkPart(doc, lists, k);
      }
      UpdateLinkedParts(doc.partList(), LinkMode::kEditing);
    }
  }
  EraseMarked(doc, lists);
  if (changed) doc.announcePartsChanged(lists.redraw);
}

void SetPrintFlg(CommandWindow& window, int16_t bPrintFlag) {
  Document& doc = window.document();
  const int16_t value = FlagValue(bPrintFlag);
  EditRedraw lists;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!IsSelected(doc, n)) continue;
    doc.part(n).iNoPrint = value;
    MarkPart(doc, lists, n);
    MarkDocumentChanged(doc);
  }
  FinishEdit(doc, lists);
}

void SetProtectFlg(CommandWindow& window, int16_t bProtectFlg) {
  Document& doc = window.document();
  const int16_t value = FlagValue(bProtectFlg);
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!IsSelected(doc, n)) continue;
    doc.part(n).iLock = value;
    MarkDocumentChanged(doc);
  }
}

}  // namespace qlt
