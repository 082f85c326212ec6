#pragma once
// Moves a document's page record to and from the page set-up dialog, lengths converted between
// twips and the unit of UnitFlag.

#include <QString>
#include <optional>

namespace qlt {

class Document;
class PageSetupDialog;

// Fills the dialog from the document's record. Choosing the record's printer, paper and
// orientation runs their handlers, which may fill a record never set up with its defaults. A
// value no control can take (an orientation other than 1 or 2, a check value other than 0 or
// 1, an unknown printer model, a slider position out of range) leaves that control as it was.
void ShowPageInfo(PageSetupDialog& dialog, const Document& doc);

// Holds the dialog's entries to their bounds, then writes the dialog into the document's record;
// for the user-defined paper the dialog's printer's page takes the label size first.
void StorePageInfo(PageSetupDialog& dialog, Document& doc);

// Why the user paper the dialog's entries ask for (the user-defined paper chosen, with its label
// or user paper size) is refused (core/user_paper_bounds.h); nothing when it is not. Read after
// the entries are held to their bounds.
std::optional<QString> TypedUserPaperRefusal(const PageSetupDialog& dialog, const Document& doc);

}  // namespace qlt
