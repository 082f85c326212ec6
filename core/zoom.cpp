#include "core/zoom.h"

#include <bit>

namespace qlt {

namespace {

using Placement = std::array<double, 10>;

Placement PlacementOf(const PartsRec& p) {
  return {p.dSize_W,     p.dSize_H,     p.dPosi_X,      p.dPosi_Y,      p.dPosi_X2,
          p.dPosi_Y2,    p.dPrevPosi_X, p.dPrevPosi_Y, p.dPrevPosi_X2, p.dPrevPosi_Y2};
}

void SetPlacement(PartsRec& p, const Placement& v) {
  p.dSize_W = v[0];
  p.dSize_H = v[1];
  p.dPosi_X = v[2];
  p.dPosi_Y = v[3];
  p.dPosi_X2 = v[4];
  p.dPosi_Y2 = v[5];
  p.dPrevPosi_X = v[6];
  p.dPrevPosi_Y = v[7];
  p.dPrevPosi_X2 = v[8];
  p.dPrevPosi_Y2 = v[9];
}

// Bit for bit: a zero's sign and a value's last bit count.
bool SameBits(const Placement& a, const Placement& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i])) return false;
  }
  return true;
}

}  // namespace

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

void BringToFullSize(PartsRec& part, int16_t zoom) {
  part.asRead.zoom = zoom;
  part.asRead.stored = PlacementOf(part);
  ZoomPart(part, kZoomToFull, zoom);
  part.asRead.full = PlacementOf(part);
}

const PartsRec& PartAtFileZoom(const PartsRec& part, int16_t zoom, PartsRec& room) {
  if (part.asRead.zoom == zoom && SameBits(PlacementOf(part), part.asRead.full)) {
    room = part;
    SetPlacement(room, part.asRead.stored);
    return room;
  }
  if (zoom == 100 || part.iKind == PartKind::kEmpty) return part;
  room = part;
  ZoomPart(room, kZoomFromFull, zoom);
  return room;
}

}  // namespace qlt
