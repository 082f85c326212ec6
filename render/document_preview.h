#pragma once
// The preview of the custom open and save boxes: a document read into a document of the box's
// own, as every program opens one, so that the open documents and which of them is current stay
// as they are.

#include <QString>
#include <cstdint>

namespace qlt {

class Document;

// Reads the document at `path` into `preview` as the editions' open does (OpenDocumentFile, with
// the host's printer for new documents in place of a printer not installed), telling nothing of
// what the checks found, and sets `comment` to the document's comment (empty for documents older
// than 1.02). 0 loaded; -1 the file cannot be opened; -2 it cannot be read as a document (the
// preview is then without parts); -3 its name does not end in "QLT". No other document is touched.
int16_t LoadPreviewDocument(Document& preview, const QString& path, QString& comment);

}  // namespace qlt
