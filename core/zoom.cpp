#include "core/zoom.h"

#include "core/document_slots.h"
#include "core/parts_list.h"

namespace qlt {

void ZoomParts(int16_t slot, int16_t mode, int16_t zoom, int16_t n) { ZoomPart(Parts(slot, n), mode, zoom); }

void ZoomPart(PartsRec& part, int16_t mode, int16_t zoom) {
  const double percent = zoom;
  if (mode == kZoomFromFull) {
    part.dSize_W = (percent * part.dSize_W) / 100;
    part.dSize_H = (percent * part.dSize_H) / 100;
    part.dPosi_X = (percent * part.dPosi_X) / 100;
    part.dPosi_Y = (percent * part.dPosi_Y) / 100;
  } else {
    const double factor = percent / 100;
    part.dSize_W = part.dSize_W / factor;
    part.dSize_H = part.dSize_H / factor;
    part.dPosi_X = part.dPosi_X / factor;
    part.dPosi_Y = part.dPosi_Y / factor;
  }
  SetGeometryFromSize(part);
}

void ZoomAllParts(int16_t slot, int16_t mode, int16_t zoom) {
  const int16_t count = CountParts(slot);
  for (int16_t n = 0; n < count; ++n) ZoomParts(slot, mode, zoom, n);
}

}  // namespace qlt
