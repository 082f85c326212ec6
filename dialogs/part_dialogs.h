#pragma once
// How the editor opens the property dialog of a part of a document window's document. Each call
// shows the dialog modally and returns when it has closed; a confirmed dialog has stored the
// part as one undo step and redrawn it on the active document window
// (dialogs/document_window.h).

#include <cstdint>

namespace qlt {

class DocumentWindow;

// Part iPartsNum of the window's document in the dialog of its kind (text, barcode, 2D code,
// image, line, box, circle); a text part opens on the face it was made with. False, with
// nothing shown, when no dialog here serves the part's kind (an OLE part).
bool StartPartsDisp(DocumentWindow& window, int16_t iPartsNum);

// A new part of `kind` (1 text, 2 barcode, 3 image, 4 2D code) in the window's document; a text
// part on face 0 (plain), 1 (dot font) or 2 (GS1 assist). False, with nothing shown, for another
// kind: lines, boxes and circles are drawn on the canvas.
bool StartNewPartsDisp(DocumentWindow& window, int16_t kind, int16_t face = 0);

}  // namespace qlt
