#pragma once
// What the programs tell the user about a print run besides its errors, in the language given
// (0 Japanese, 1 English).

#include <QString>

namespace qlt {

// A run's pages went to the file at `path`.
QString PrintedFileText(const QString& path, int language);

}  // namespace qlt
