#pragma once
// Bytes carried from one device to another a piece at a time, so that a large file is never
// held whole in memory.

#include <QIODevice>
#include <QtGlobal>

namespace qlt {

// Copies `count` bytes from the position of `from` to `to`. False when fewer could be read or
// written.
[[nodiscard]] bool CopyBytes(QIODevice& from, QIODevice& to, qint64 count);

}  // namespace qlt
