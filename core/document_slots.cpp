#include "core/document_slots.h"

#include <algorithm>

#include "core/picture_store.h"

namespace qlt {

void InitPartsTables() {
  Parts.keepFirstOnly();
  if (ClipParts.size() > 1) ClipParts.resize(1);
  if (PreviewParts.size() > 1) PreviewParts.resize(1);
}

void ResetDocumentSlots() {
  Parts = PartsTable();
  ClipParts = {};
  PreviewParts = {};
  DocInUse.fill(0);
  DocTitle.fill(QString());
  DocPath.fill(QString());
  DocComment.fill(QString());
  DocChanged.fill(false);
  DocFileInfo.fill(DocFileInfoRec{});
  DocFile.fill(std::nullopt);
  ZoomRate.fill(kDefaultZoom);
  SelectFlag.fill(0);
  ClearAllPictures();
}

int16_t GetFreeDocNo() {
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    if (DocInUse[static_cast<std::size_t>(slot)] == 0) {
      DocInUse[static_cast<std::size_t>(slot)] = 1;
      return slot;
    }
  }
  return -1;
}

int16_t IsAnyDocFlag() {
  for (int16_t inUse : DocInUse) {
    if (inUse == 1) return -1;
  }
  return 0;
}

bool HasFreeDocumentSlot() {
  return std::any_of(DocInUse.begin(), DocInUse.end(), [](int16_t inUse) { return inUse == 0; });
}

bool IsOpenDocumentSlot(int16_t slot) {
  return slot >= 0 && slot < kDocumentSlots && DocInUse[static_cast<std::size_t>(slot)] == 1;
}

}  // namespace qlt
