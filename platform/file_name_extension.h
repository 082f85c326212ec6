#pragma once
// The name a file is written under when its kind has an extension ("qlt"): a name typed without
// the extension gets it, in lower case, unless its folder already holds a file of that name with
// the extension in another case ("label.QLT" from another system), which is then the file
// meant: a second file beside it, differing from it in case only, would leave the user two
// documents of one name.

#include <QString>
#include <QStringView>

namespace qlt {

// Whether the file name at the end of `path` ends in "." and the extension, in any case.
bool HasExtension(const QString& path, QStringView extension);

// `path` as it stands when it has the extension; else the path of a file in its folder named
// as it is with the extension in any case (the lower-case one first, then the first by name);
// else `path` + "." + the extension in lower case.
QString CompletedFileName(const QString& path, QStringView extension);

}  // namespace qlt
