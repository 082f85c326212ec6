#pragma once
// What the file-information box shows of a document file just read or written.

#include <QString>

#include "core/document.h"

namespace qlt {

// The version text as the file holds it, the file's length and its modification time as
// text ("yyyy/MM/dd H:mm:ss").
DocFileInfoRec MakeDocFileInfo(const QString& versionText, const QString& path);

}  // namespace qlt
