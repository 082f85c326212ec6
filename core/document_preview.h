#pragma once
// The preview of the custom open and save boxes: a document read into the scratch slot 10,
// whatever slot is current, so that the open documents stay as they are.

#include <QString>
#include <cstdint>

namespace qlt {

// Reads the document at `path` into slot 10 (its parts, page record and zoom), extracts its
// pictures into slot 10's folder and loads them for drawing, and sets `comment` to the
// document's comment (empty for documents older than 1.02). 0 loaded; -1 the file cannot be
// opened; -2 it cannot be read as a document. Slots 0 to 9 are not touched.
int16_t LoadPreviewDocument(const QString& path, QString& comment);

}  // namespace qlt
