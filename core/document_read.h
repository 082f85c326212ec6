#pragma once
// Reading a label document file into a document of its own: a function of the file and of what
// the caller passes, never of a window, a hook or the printer in use. A file that cannot be read
// gives no document at all, never part of one. What the programs then do with a document read
// is core/document_load_checks.h and render/document_opening.h.

#include <QString>
#include <cstdint>
#include <memory>

#include "core/document_file_reader.h"

namespace qlt {

class Document;

struct DocumentRead {
  std::unique_ptr<Document> document;  // null when the file could not be read
  // 0 read; -1 the file does not exist or cannot be opened (it is not a regular file); -2 it
  // cannot be read as a document; -3 its name does not end in "QLT" (any case).
  int16_t error = 0;
  // With -2, for a document read whole but refused for what it asks: why, in the words of
  // LangFlag (a user paper size beyond what any printer prints, core/user_paper_bounds.h).
  // Empty for a file that is damaged or is no document.
  QString refusal;
  float version = 0;  // the file's version, which the steps after the read go by
};

// Reads the document file at `path` into a new document: its parts with their pictures' and OLE
// objects' bytes (the OLE parts numbered anew), page record, zoom, comment, the file's version
// text, length and date, the file's identity, its path and its title (DocumentTitle). The
// document is unchanged: it holds what its file holds.
DocumentRead ReadDocument(const QString& path, const ReadContext& context);

// The title of the document of the file at `path`, which its windows show: the file's name with
// its extension, as a save names it, however the file was opened.
QString DocumentTitle(const QString& path);

// What is left of a document that was to take the file at `path`, which could not be read as a
// document: no parts and no path (so that a later Save cannot write it over that file), and the
// file's `title`.
void EmptyForUnreadFile(Document& doc, const QString& title);

// The document read becomes `into`'s: its parts, page record, zoom, name, comment, file and
// pictures; what `into` held of another file goes, its undo steps and selection with it, and it
// is unchanged. What the window keeps of `into` (whether it is open, its number, what its
// dialogs remember) stays. `read` is left without parts.
void AdoptReadDocument(Document& into, Document& read);

}  // namespace qlt
