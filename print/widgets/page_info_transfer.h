#pragma once
// Moves a page record between PageInfos and the page set-up dialog, lengths converted between
// twips and the unit of UnitFlag.

namespace qlt {

class PageSetupDialog;

// Fills the dialog from the slot's record. Choosing the record's printer, paper and
// orientation runs their handlers, which may fill a record never set up with its defaults. A
// value no control can take (an orientation other than 1 or 2, a check value other than 0 or
// 1, an unknown printer model, a slider position out of range) leaves that control as it was.
void ShowPageInfo(PageSetupDialog& dialog, int slot);

// Holds the dialog's entries to their bounds, then writes the dialog into the slot's record;
// for the user-defined paper the current printer's page takes the label size first.
void StorePageInfo(PageSetupDialog& dialog, int slot);

}  // namespace qlt
