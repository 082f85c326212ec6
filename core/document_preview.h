#pragma once
// The preview of the custom open and save boxes: a document read into a document of the box's
// own, so that the open documents, and which of them is current, stay as they are.

#include <QString>
#include <cstdint>

namespace qlt {

class Document;

// Reads the document at `path` into `preview` (its parts with their pictures' bytes, page record
// and zoom), and sets `comment` to the document's comment (empty for documents older than 1.02).
// The pictures are decoded when the preview is drawn. 0 loaded; -1 the file cannot be opened;
// -2 it cannot be read as a document (the preview is then without parts). No other document is
// touched.
int16_t LoadPreviewDocument(Document& preview, const QString& path, QString& comment);

}  // namespace qlt
