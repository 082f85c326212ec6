#pragma once
// The documents of a folder, as the custom open and save boxes list them.

#include <QString>
#include <QStringList>

namespace qlt {

// The names of the files of the folder whose names end in ".qlt" (any case), in name order.
// A special folder's display name stands for its path. Empty when the folder cannot be read.
QStringList ListDocFiles(const QString& folder);

}  // namespace qlt
