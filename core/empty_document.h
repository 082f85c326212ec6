#pragma once
// A document left with nothing of what it held: a window's new document begins in it with
// nothing of another's parts, pictures, undo steps, objects, file, comment, page record or zoom,
// so that nothing of that other document is shown or saved under its name.

namespace qlt {

class Document;

// Empties the document as above and marks it unchanged; its title and whether it is in use are
// the caller's.
void EmptyDocument(Document& doc);

}  // namespace qlt
