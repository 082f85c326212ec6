#include "light/light_hosts.h"

#include "core/document_slots.h"
#include "core/globals.h"
#include "platform/mouse_pointer.h"
#include "render/image_part_pictures.h"

namespace qlt::light {

void LightDocumentFileHost::setBusy(bool busy) { ShowBusy(busy); }

void LightDocumentFileHost::newDocument() {
  DocNo = 0;
  DocInUse.at(0) = 1;
}

void LightDocumentFileHost::loadImagePart(int16_t partNo) { LoadImageParts(partNo, 0); }

void LightDocumentFileHost::rebuildImageBitmap(int16_t partNo) { RebuildImageBitmap(partNo); }

}  // namespace qlt::light
