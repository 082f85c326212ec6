#pragma once
// The folders the open and save boxes of documents start in.

#include <QString>
#include <cstdint>

namespace qlt {

class Document;

// The folder of the document's file when it has one; else the folder a document was last
// opened from or saved to (in this run, or as stored at the last end); else the user's
// documents folder. Ends in its separator, as SplitPath's folders do.
QString DocumentSaveFolder(const Document& doc);

// The folder the open box starts in: the one a document was last opened from through a box or
// saved to in this run, else the one stored at the last end. Ends in its separator.
QString DocumentOpenFolder();

// The folder a document was last opened from through a box or saved to in this run; empty when
// none was.
QString LastDocumentFolder();

// Notes the folder of a document just opened through a box or saved.
void RememberDocumentFolder(const QString& path);

}  // namespace qlt
