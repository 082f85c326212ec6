#pragma once
// Loading a label document by the path a client gives, into the process' document.

#include <QString>
#include <cstdint>

namespace qlt {
class Document;
}

namespace qlt::server {

// Reads the document at `path` into `doc` as every program reads one (OpenDocumentFile), asking
// nothing and showing nothing: 0 loaded; -1 the file is missing or cannot be opened; -2 it
// cannot be read as a document (`doc` is then left without parts and without a path; a document
// refused for what it asks gives why to `refusal`, when given); -3 the path is empty or does not
// end in "QLT" (any case). A paper the printer has under another name than the document's is
// named by the printer's name.
int16_t LoadDocument(Document& doc, const QString& path, QString* refusal = nullptr);

}  // namespace qlt::server
