#pragma once
// Opening and writing back the one document of the print-only edition, with the document
// routines every program shares. The edition has no document window: the document is the
// window's own, and every file is read into it.

#include <QString>
#include <cstdint>
#include <optional>

namespace qlt {
class Document;
}

namespace qlt::light {

// Reads the document at `path` (an empty path asks the user) into `doc`, with the results of
// the editions' OpenDocument (services/document_opening.h): 0 loaded, -1 missing or
// unopenable, -2 unreadable, -3 not a ".qlt" name, kOpenRefused refused with a box saying why,
// -10 cancelled. A result other than 0 and -2
// leaves the document that was open, its path and its title as they were; after -2 the
// document is empty and has no path.
int16_t OpenDocument(Document& doc, const QString& path);

// Whether `doc` was read from a file, to be written back to it.
bool HasDocumentToWrite(const Document& doc);

// Writes the document back to the file it was read from: 0 written, else the failure of the
// shared SaveDocument (-1 the file cannot be created, -2 an error while writing).
int16_t SaveDocument(Document& doc);

// The same where nobody may be asked: written only while the name is still the file the
// document was read from; nothing, with nothing written and no box, when it is not.
std::optional<int16_t> SaveDocumentUnasked(Document& doc);

}  // namespace qlt::light
