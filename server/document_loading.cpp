#include "server/document_loading.h"

#include "core/document_open.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "render/image_part_pictures.h"

namespace qlt::server {

int16_t LoadDocument(const QString& path) {
  // The editor asks for a file when it has no path; a client that gives none gets -3.
  if (path.isEmpty()) return -3;
  const int16_t result = OpenDocument(path);
  if (result != 0) return result;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = Parts(DocNo, n);
    if (part.iKind != PartKind::kImage) continue;
    part.sPicPath = part.sImagePath;
    LoadImageParts(n, 0);
    RebuildImageBitmap(n);
  }
  return 0;
}

}  // namespace qlt::server
