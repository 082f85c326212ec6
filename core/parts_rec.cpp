#include "core/parts_rec.h"

namespace qlt {

constinit const PartsRec BlankPartsRec{};

namespace {

void CopyToPrevPosi(PartsRec& part) {
  part.dPrevPosi_X = part.dPosi_X;
  part.dPrevPosi_Y = part.dPosi_Y;
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;
}

}  // namespace

void SetGeometryFromSize(PartsRec& part) {
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  CopyToPrevPosi(part);
}

void SetLineGeometryFromEnds(PartsRec& part) {
  part.dSize_W = part.dPosi_X2 - part.dPosi_X;
  part.dSize_H = part.dPosi_Y2 - part.dPosi_Y;
  CopyToPrevPosi(part);
}

}  // namespace qlt
