#pragma once
// Font files that the threads drawing text read from one mapping. Qt keeps a face of each font
// for every thread, and each face maps its file anew: a thread that draws text holds in a
// mapping of its own every page it read of each font (about 2 MiB of a Japanese font whose
// glyphs lie far apart), so that eight drawing threads held eight copies. A file shared here is
// mapped once, read-only, and from then on every thread's face of it reads that mapping: the
// same file, so the same glyphs and metrics, its pages counted once. Files stay shared for the
// life of the process.

#include <QByteArray>
#include <QList>

namespace qlt {

// The font files this thread's text engine has open (held in the file system, not in memory).
QList<QByteArray> FontFilesOfThisThread();
// `files` (as FontFilesOfThisThread names them) shared, on any thread: what a thread draws from
// then on reads them from the shared mapping. A file shared already, or one that cannot be read,
// is left as it is.
void ShareFontFiles(const QList<QByteArray>& files);

}  // namespace qlt
