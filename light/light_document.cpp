#include "light/light_document.h"

#include "content/parts_text.h"
#include "core/document_open.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "render/image_part_pictures.h"

namespace qlt::light {

namespace {

constexpr int16_t kSlot = 0;

// Every image part takes the picture its document stored, loaded onto the tools form and sized.
void LoadImagePictures() {
  const int16_t count = CountParts(kSlot);
  for (int16_t n = 0; n < count; ++n) {
    if (Parts(kSlot, n).iKind != PartKind::kImage) continue;
    LoadImageParts(n, 0);
    RebuildImageBitmap(n);
  }
}

}  // namespace

int16_t OpenDocument(const QString& path) {
  DocNo = kSlot;
  // A file that cannot be opened leaves the open document as it was, its name included.
  const int16_t result = qlt::OpenDocument(path);
  if (result != 0) return result;
  RefreshPartsText();
  LoadImagePictures();
  return 0;
}

bool HasDocumentToWrite() { return !DocPath.at(kSlot).isEmpty() && CountParts(kSlot) != 0; }

int16_t SaveDocument() {
  // Without a path the shared routine would ask for a name: this edition never saves under one.
  if (DocPath.at(kSlot).isEmpty()) return -1;
  return qlt::SaveDocument(kSlot, kSaveModeSave).value_or(-1);
}

std::optional<int16_t> SaveDocumentUnasked() {
  if (DocPath.at(kSlot).isEmpty()) return std::nullopt;
  return qlt::SaveDocumentUnasked(kSlot);
}

}  // namespace qlt::light
