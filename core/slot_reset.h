#pragma once
// A document slot left with nothing of the document it held: a new document begins in it with
// nothing of another's parts, pictures, undo steps, objects, file, comment, page record or zoom,
// so that nothing of that other document is shown or saved under its name.

#include <cstdint>

namespace qlt {

class Document;

// Empties the document as above and marks it unchanged; its title and whether it is in use are
// the caller's.
void EmptyDocument(Document& doc);
// The form for callers that still reach the current slot.
void EmptyDocumentSlot(int16_t slot);

}  // namespace qlt
