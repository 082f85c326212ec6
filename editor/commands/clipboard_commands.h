#pragma once
// Copy, cut and paste of parts through the program's clipboard of parts (the window's
// PartsClipboard, one for all document windows), and the paste of a picture from the desktop's
// clipboard as a new image part.

#include <cstdint>

namespace qlt {

class CommandWindow;

// The clipboard that windows without a main window share back to its start-up state (tests call
// it).
void ResetClipboardCommands();

// Paste placements.
inline constexpr int16_t kPasteBelow = 0;
inline constexpr int16_t kPasteAtPointer = 1;

// CopyCutParts: 1 cuts, any other value copies. The clipboard takes the selected parts in list
// order (a cut leaves locked parts out), barcodes and 2D codes without their picture path; the
// desktop's clipboard is marked, not emptied; the paste counts start again. A cut then deletes
// the selected unlocked parts (DeleteParts); its question about more parts than Undo brings back
// (editor/commands/undo_reach.h) comes before the clipboard changes.
void CopyCutParts(CommandWindow& window, int16_t iMode);

// PasteParts: a picture on the desktop's clipboard (without the mark of a copy) becomes an
// unselected image part on top of the others at the label's corner, with no undo step, and
// empties the clipboard. Otherwise the clipboard's parts are added on top, selected, one undo step
// each: below the copied parts by the part's height and 100 twips for each normal paste since
// the copy (0), or with the first part's corner at the last right-click point (any other
// value). A variable part asks for its new name; Cancel ends the paste there. Message 2
// refuses a paste that would pass 200 parts. A paste destroys nothing, so it never asks about
// the reach of Undo.
void PasteParts(CommandWindow& window, int16_t iRightClick);

}  // namespace qlt
