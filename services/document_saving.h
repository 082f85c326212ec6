#pragma once
// Saving documents as the editions do: one document to its file (Save and Save As, asking for a
// name in the save box when it has none or the user wants another), every open document at
// once, and the message for a failed save.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "core/document_save.h"
#include "platform/file_dialogs.h"

namespace qlt {

class Document;

// Writes the document in the newest layout with its embedded files (WriteDocumentFile). Mode 1
// (Save) reuses its path when it is set; mode 0 (Save As) always asks. The box proposes the
// name of the document's file as it stands, else its title. A name not ending in ".qlt" (any
// case) gets it, or the name of the file its folder holds with it in another case
// (platform/file_name_extension.h). A Save by the document's own name writes only while the
// name is still the file the document was read from or last written to; a name chosen in the
// box, only while it is still what it was when chosen (nothing, or a regular file). Otherwise
// nothing is written: the user is told and asked where to save. The window showing the
// document takes its new name as its caption. 0 written; -1 the file cannot be created; -2 an
// error while writing; nothing when the user cancelled the box.
std::optional<int16_t> SaveDocument(Document& doc, int16_t mode);

// A Save by the document's own name where nobody may be asked: written while the name is still
// the document's file; nothing, with nothing written and no box, when it is not or the document
// has no name. 0 written; -1 and -2 as SaveDocument.
std::optional<int16_t> SaveDocumentUnasked(Document& doc);

// Saves every document with SaveDocument(doc, 1); a failed one is reported with a plain box
// naming the error, and the others are still saved.
void SaveAllDocuments(std::span<Document* const> documents);

// File dialogs whose save box shows the document being saved (its name and comment, which the
// box may change) implement this beside FileDialogs; the save routines then hand them the
// document.
class DocumentSaveDialogs {
 public:
  virtual ~DocumentSaveDialogs() = default;
  virtual std::optional<QString> showSaveOf(const FileDialogRequest& request, Document& saved) = 0;
};

// Message 53 for a save that failed; nothing for success or a cancelled box.
void ReportSaveResult(std::optional<int16_t> result);

}  // namespace qlt
