#include "light/light_document.h"

#include "core/document.h"
#include "services/document_saving.h"
#include "core/parts_list.h"
#include "services/document_opening.h"

namespace qlt::light {

int16_t OpenDocument(Document& doc, const QString& path) {
  // The edition's one document is the one every file is read into. A file that cannot be opened
  // leaves it as it was, its name included.
  return qlt::OpenDocument(path, &doc);
}

bool HasDocumentToWrite(const Document& doc) { return !doc.path().isEmpty() && CountParts(doc.partList()) != 0; }

int16_t SaveDocument(Document& doc) {
  // Without a path the shared routine would ask for a name: this edition never saves under one.
  if (doc.path().isEmpty()) return -1;
  return qlt::SaveDocument(doc, kSaveModeSave).value_or(-1);
}

std::optional<int16_t> SaveDocumentUnasked(Document& doc) {
  if (doc.path().isEmpty()) return std::nullopt;
  return qlt::SaveDocumentUnasked(doc);
}

}  // namespace qlt::light
