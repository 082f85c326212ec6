#pragma once
// Opening a label document: read into a document, or into a new window's, and the messages
// the main window shows for a failed open.

#include <QString>
#include <cstdint>

class QFile;

namespace qlt {

class Document;
class DocumentFileHost;

// Reads the document file `file` (open for reading, at the full `path`) into `into`, which
// takes its parts, page record, zoom, comment, path, `title`, file identity and the bytes of its
// pictures and OLE objects; the stored printer and paper are checked (falling back to the
// host's printer for new documents with a message), linked data is recomputed and the document
// is unchanged. `host` shows its caption, printer and canvas size. 0 read; -2 the file cannot be read as a
// document (the document is then left without parts and without a path, so that a later Save
// cannot write a half document over it).
int16_t ReadDocumentFile(Document& into, QFile& file, const QString& path, const QString& title,
                         DocumentFileHost& host);

// Reads the document at `path` into `current` while it is given and open in its window (the
// user is asked first when the file is chosen in the box), else into the new document the host
// makes for it (DocumentFileHost::openNewDocument); an
// empty path asks the user for a file first. 0 loaded; -1 the file does not exist or cannot be
// opened (nothing changes: no window, name or caption); -2 the file cannot be read as a
// document (the document is then left without parts and without a path, so that a later Save
// cannot write a half document over it); -3 the name does not end in "QLT" (any case); -10 the
// user cancelled, or no window was free for a new document.
int16_t OpenDocument(const QString& path, Document* current);

// Messages 50, 51 and 52 for the results -1, -2 and -3 of OpenDocument; nothing otherwise.
void ReportOpenResult(int16_t result);

}  // namespace qlt
