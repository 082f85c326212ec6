#pragma once
// The folder the save box of a document starts in.

#include <QString>
#include <cstdint>

namespace qlt {

// The folder of the slot's document when it has a file; else the folder a document was last
// opened from or saved to (in this run, or as stored at the last end); else the user's
// documents folder. Ends in its separator, as SplitPath's folders do.
QString DocumentSaveFolder(int16_t slot);

// Notes the folder of a document just opened or saved.
void RememberDocumentFolder(const QString& path);

}  // namespace qlt
