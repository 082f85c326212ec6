#pragma once
// The commands on the first selected part or on every selected part of the current document:
// its property dialog, the editor of its print data, and the no-print and lock flags.

#include <cstdint>

namespace qlt {

class CommandWindow;
class Document;

// Any kind, for StartPropaty.
inline constexpr int16_t kAnyKind = -1;

// The part StartPropaty opens: the first selected part in list order of kind iTypeFlag (any
// kind for -1); -1 when there is none.
int16_t FirstSelectedPart(const Document& doc, int16_t iTypeFlag);

// StartPropaty: the property dialog of that part, modally; it records the undo step and draws
// the part itself. Nothing opens for an OLE part or when no part is found.
void StartPropaty(CommandWindow& window, int16_t iTypeFlag);

// StartPrintDataChg: the data of the first selected part in the data editor; after OK it is the
// part's fixed data (one undo step) and the part is drawn again. The parts linked to a link
// source take its data again, without undo steps of their own. The caller repaints the whole
// canvas afterwards.
void StartPrintDataChg(CommandWindow& window);

// SetPrintFlg: -1 lets the selected parts print again, any other value sets them not to print;
// locked parts too. They are drawn again greyed or normal; no undo step is recorded.
void SetPrintFlg(CommandWindow& window, int16_t bPrintFlag);

// SetProtectFlg: -1 unlocks the selected parts, any other value locks them. Nothing is drawn
// and no undo step is recorded.
void SetProtectFlg(CommandWindow& window, int16_t bProtectFlg);

}  // namespace qlt
