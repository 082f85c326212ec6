/*
 * Sets the enabled and checked state of named tool-bar and pop-up actions from one pass over the
 * document's selected parts. Each entry point rescans the selection itself, so the entry points
 * share no state. StartMenuEnabled unticks lock and no-print, and ChgRightActBar ticks them from
 * the parts. SetPartsToBarInf blanks the font boxes and format buttons for several parts or one
 * non-text part, and leaves them untouched when nothing is selected.
 */
#include "editor/selection_tools.h"

#include <QAction>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/parts_list.h"
#include "core/vb_number.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/commands/system_clipboard.h"
#include "editor/main_bar.h"

namespace qlt {

namespace {


// This is the summary every entry point works from: how many parts are selected, the index of the
// last one, and whether any of them is locked or marked not to print.
struct SelectionScan {
  int count = 0;
  int last = -1;  // the last selected part in list order
  bool locked = false;
  bool unprinted = false;
};

SelectionScan ScanSelection(const Document& doc) {
  SelectionScan scan;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!doc.isSelected(n)) continue;
    const PartsRec& part = doc.part(n);
    ++scan.count;
    scan.last = n;
    // Only the value 1 counts as locked or unprinted in this scan.
    scan.locked = scan.locked || part.iLock == 1;
    scan.unprinted = scan.unprinted || part.iNoPrint == 1;
  }
  return scan;
}

// Actions are looked up by container and object name; the callers here use the returned pointer
// directly, so every name they pass must exist on the bar.
QAction* Popup(MainBar& bar, const char* name) { return bar.tool(QStringLiteral("PopupRight"), QLatin1String(name)); }
QAction* FormText(MainBar& bar, const char* name) {
  return bar.tool(QStringLiteral("bndFormText"), QLatin1String(name));
}

// The style and alignment buttons of the text-format tool bar.
constexpr const char* kFormatButtons[] = {"miBold",      "miItalic",  "miLRLeft",  "miLRRight", "miLRCenter",
                                          "miLRJustify", "miUDUpper", "miUDLower", "miUDCenter"};

void UntickFormatButtons(MainBar& bar) {
  for (const char* name : kFormatButtons) FormText(bar, name)->setChecked(false);
}

// Unticks the group, then ticks the member for `value`; a value outside the group ticks none.
void TickOneOf(MainBar& bar, std::initializer_list<const char*> group, int16_t value) {
  // The index counts from 0, so an alignment of 2 ticks the third name, miLRCenter or miUDCenter;
  // a negative value ticks none.
  int index = 0;
  for (const char* name : group) {
    FormText(bar, name)->setChecked(index == value);
    ++index;
  }
}

}  // namespace

void StartMenuEnabled(MainBar& bar, const Document& doc, const PartsClipboard& clipboard) {
  const bool any = ScanSelection(doc).count > 0;
  for (const char* name : {"miEditCut", "miEditCopy", "miEditClear", "miStatusFront", "miStatusBack",
                           "miStatusRolLeft", "miStatusRolRight", "miLock", "miNoPrint", "miProperties", "miData"}) {
    Popup(bar, name)->setEnabled(any);
  }
  // Both ticks start cleared here; a right click then sets them through ChgRightActBar.
  Popup(bar, "miLock")->setChecked(false);
  Popup(bar, "miNoPrint")->setChecked(false);
  // Paste is offered only for what it would paste: the program's parts, or a picture put on the
  // desktop's clipboard since they were copied (a copy of nothing hides an older picture).
  const bool pasteable = clipboard.count() != 0 || ClipboardHoldsPictureToPaste();
  bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditPaste"))->setEnabled(pasteable);
}

void ChgRightActBar(MainBar& bar, const Document& doc) {
  const SelectionScan scan = ScanSelection(doc);
  // With several parts selected, properties and print data are disabled, and lock and no-print are
  // ticked when any selected part has them.
  if (scan.count > 1) {
    Popup(bar, "miProperties")->setEnabled(false);
    Popup(bar, "miData")->setEnabled(false);
    Popup(bar, "miLock")->setChecked(scan.locked);
    Popup(bar, "miNoPrint")->setChecked(scan.unprinted);
  } else if (scan.count == 1) {
    const PartsRec& part = doc.part(scan.last);
    const bool dataKind = part.iKind == PartKind::kText || part.iKind == PartKind::kBarcode ||
                          part.iKind == PartKind::kBar2D;
    // Print data is offered only for a text, barcode or 2D part with fixed data and an iDateText
    // of 0.
    Popup(bar, "miData")->setEnabled(part.iDataMode == DataMode::kFixed && dataKind && part.iDateText == 0);
    Popup(bar, "miNoPrint")->setChecked(part.iNoPrint != 0);
    Popup(bar, "miLock")->setChecked(part.iLock != 0);
  }
}

void SetPartsToBarInf(MainBar& bar, const Document& doc) {
  const SelectionScan scan = ScanSelection(doc);
  if (scan.count == 0) return;
  if (scan.count > 1) {
    bar.setComboText(QStringLiteral("miFont"), QString());
    bar.setComboText(QStringLiteral("miFontSize"), QString());
    UntickFormatButtons(bar);
    return;
  }
  const PartsRec& part = doc.part(scan.last);
  // Only a text part with iDotFont 0 offers font and size; any other single part disables both
  // boxes and blanks them along with the format buttons.
  const bool plainText = part.iKind == PartKind::kText && part.iDotFont == 0;
  FormText(bar, "miFont")->setEnabled(plainText);
  FormText(bar, "miFontSize")->setEnabled(plainText);
  if (!plainText) {
    bar.setComboText(QStringLiteral("miFont"), QString());
    bar.setComboText(QStringLiteral("miFontSize"), QString());
    UntickFormatButtons(bar);
    return;
  }
  bar.setComboText(QStringLiteral("miFont"), TrimNull(part.sFontName));
  bar.setComboText(QStringLiteral("miFontSize"), FormatGeneral(part.dFontSize_Y));
  // Bit 1 is bold and bit 2 is italic; a style outside 0 to 3 leaves both buttons as they were.
  if (part.iFontStyle >= 0 && part.iFontStyle <= 3) {
    FormText(bar, "miBold")->setChecked((part.iFontStyle & 1) != 0);
    FormText(bar, "miItalic")->setChecked((part.iFontStyle & 2) != 0);
  }
  TickOneOf(bar, {"miLRLeft", "miLRRight", "miLRCenter", "miLRJustify"}, part.iAlign_LR);
  TickOneOf(bar, {"miUDUpper", "miUDLower", "miUDCenter"}, part.iAlign_UD);
}

}  // namespace qlt
