#pragma once
// Writing a document to its file under a name, while the name is still the file it should be.
// Asking the user for a name, and telling what went wrong, are the programs' (the save of
// services/document_saving.h).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/replacing_file.h"

namespace qlt {

class Document;

inline constexpr int16_t kSaveModeSaveAs = 0;
inline constexpr int16_t kSaveModeSave = 1;

inline constexpr QStringView kDocumentExtension = u"qlt";

// What a write of a document gave.
struct DocumentWrite {
  // 0 written; -1 the file cannot be created; -2 an error while writing; nothing when the name
  // was not what it had to be: nothing was written.
  std::optional<int16_t> result;
  QString error;       // why it failed, in the user's language, naming the file
  bool named = false;  // the document took the name: its path and title
};

// Writes the document in the newest layout with its embedded files under `path` while the name
// is still what `expected` says. The document takes the name at once (its path, and the file's
// name as its title), and once written the file's identity and information; it is then
// unchanged, and its folder is where the boxes start next. The file is written beside the old
// one and renamed over the name (a link at the name is replaced, never its target), so a failed
// write leaves the old file whole.
DocumentWrite WriteDocumentFile(Document& doc, const QString& path, const NameState& expected);

// What the document's own name must still be for a Save by it: the file the document was read
// from or last written to, when it is known by that name; else what the name is now.
NameState ExpectedOwnName(const Document& doc, const QString& path);

// The name the save boxes propose for the document: the name of its file as it stands, else its
// title.
QString ProposedDocumentName(const Document& doc);

}  // namespace qlt
