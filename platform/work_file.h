#pragma once
// Files of the work folder that the program makes again from the document whenever it needs
// them (a symbol's pictures): written in place, without waiting for the disk, which a
// document's first drawing did for each of its parts. A file that could not be written whole
// is removed, so that no older content is taken for it.

#include <QIODevice>
#include <QString>
#include <functional>

namespace qlt {

// Writes the file through `write` (false when it failed); false when the file is not whole.
bool WriteWorkFile(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace qlt
