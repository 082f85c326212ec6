/*
 * Clears one slot's parts, page record, path, file, comment, file information and zoom in turn,
 * then marks the slot unchanged.
 */
#include "core/slot_reset.h"

#include "core/document_changes.h"
#include "core/document_slots.h"
#include "core/page_info.h"
#include "core/parts_list.h"

namespace qlt {

void EmptyDocumentSlot(int16_t slot) {
  const auto index = static_cast<std::size_t>(slot);
  ClearSlotParts(slot);
  ClearPageInfo(slot);
  DocPath.at(index).clear();
  DocFile.at(index).reset();
  DocComment.at(index).clear();
  DocFileInfo.at(index) = DocFileInfoRec{};
  // Zoom goes back to the default rate, not to zero.
  ZoomRate.at(index) = kDefaultZoom;
  MarkDocumentUnchanged(slot);
}

}  // namespace qlt
