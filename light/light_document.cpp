#include "light/light_document.h"

#include "content/parts_text.h"
#include "core/document.h"
#include "core/document_open.h"
#include "core/document_save.h"
#include "core/parts_list.h"
#include "render/image_part_pictures.h"

namespace qlt::light {

namespace {

// Every image part takes the picture its document stored, loaded onto the tools form and sized.
void LoadImagePictures(Document& doc) {
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (doc.part(n).iKind != PartKind::kImage) continue;
    LoadImageParts(doc, n, 0);
    RebuildImageBitmap(doc, n);
  }
}

}  // namespace

int16_t OpenDocument(Document& doc, const QString& path) {
  // The edition's one document is the one every file is read into. A file that cannot be opened
  // leaves it as it was, its name included.
  doc.inUse = 1;
  const int16_t result = qlt::OpenDocument(path, &doc);
  if (result != 0) return result;
  RefreshPartsText(doc);
  LoadImagePictures(doc);
  return 0;
}

bool HasDocumentToWrite(const Document& doc) { return !doc.path.isEmpty() && CountParts(doc.partList()) != 0; }

int16_t SaveDocument(Document& doc) {
  // Without a path the shared routine would ask for a name: this edition never saves under one.
  if (doc.path.isEmpty()) return -1;
  return qlt::SaveDocument(doc, kSaveModeSave).value_or(-1);
}

std::optional<int16_t> SaveDocumentUnasked(Document& doc) {
  if (doc.path.isEmpty()) return std::nullopt;
  return qlt::SaveDocumentUnasked(doc);
}

}  // namespace qlt::light
