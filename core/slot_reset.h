#pragma once
// A document slot left with nothing of the document it held: a new document begins in it with
// nothing of another's parts, pictures, undo steps, objects, file, comment, page record or zoom,
// so that nothing of that other document is shown or saved under its name.

#include <cstdint>

namespace qlt {

// Empties slot 0 to 9 as above and marks it unchanged; its title and whether it is in use are
// the caller's.
void EmptyDocumentSlot(int16_t slot);

}  // namespace qlt
