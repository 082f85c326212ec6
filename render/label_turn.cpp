/*
 * Turns a parts list by 180 degrees inside its label, or only rebuilds its generated pictures.
 * Both go through the caller's rebuild, which redraws part n and sizes it. A failed rebuild is
 * remembered while the loop goes on, so each part is still handled.
 */
#include "render/label_turn.h"

#include "core/document.h"
#include "core/document_version.h"
#include "render/part_data_texts.h"
#include "symbology/part_size_swap.h"

namespace qlt {

namespace {

// Gives the opposite quarter turn, for example 90 to 270. Any other value comes back as it is.
int16_t TurnedBy180(int16_t rotation) {
  switch (rotation) {
    case 0: return 180;
    case 90: return 270;
    case 180: return 0;
    case 270: return 90;
    default: return rotation;
  }
}

bool HasPicture(const PartsRec& part) {
  return (part.iKind == PartKind::kText && part.iDotFont == 1) || part.iKind == PartKind::kBarcode ||
         part.iKind == PartKind::kBar2D;
}

}  // namespace

bool TurnParts180(PartsCopy parts, const PageInfo& page, bool keepsCorner, const PartPictureRebuild& rebuild) {
  const double labelWidth = page.lLabelSize_W;
  const double labelHeight = page.lLabelSize_H;
  bool allMade = true;
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = PartAt(parts, n);
    // The mirrored corner, taken from the size before any rebuild. For example, a label 3000 wide
    // and a part at x 200 and 800 wide give mx = 3000 - (200 + 800) = 2000.
    const double mx = labelWidth - (part.dPosi_X + part.dSize_W);
    const double my = labelHeight - (part.dPosi_Y + part.dSize_H);
    part.iRotation = TurnedBy180(part.iRotation);
    const double oldWidth = part.dSize_W;
    const double oldHeight = part.dSize_H;

    // Whether the size change counts for the placing.
    bool resized = false;
    if (part.iKind == PartKind::kBarcode) {
      SwapPartSize(part);
      resized = true;
    }
    // A 2D part's new size counts only when there is data text to rebuild from. Dot-font texts
    // never count their size change.
    if (part.iKind == PartKind::kBar2D) resized = !RebuildBar2DText(part).isEmpty();
    // rebuild stands before &&, so it still runs after an earlier failure.
    allMade = rebuild(parts, n) && allMade;

    PartsRec& placed = PartAt(parts, n);
    const double dW = resized ? placed.dSize_W - oldWidth : 0;
    const double dH = resized ? placed.dSize_H - oldHeight : 0;
    if (!keepsCorner) {
      placed.dPosi_X = mx;
      placed.dPosi_Y = my;
    } else {
      // The turned symbol starts at its far edge, so growth pulls the position back. At 180
      // degrees, a width grown by 100 gives x = mx - 100.
      switch (placed.iRotation) {
        case 0: placed.dPosi_X = mx; placed.dPosi_Y = my; break;
        case 90: placed.dPosi_X = mx - dW; placed.dPosi_Y = my; break;
        case 180: placed.dPosi_X = mx - dW; placed.dPosi_Y = my - dH; break;
        case 270: placed.dPosi_X = mx; placed.dPosi_Y = my - dH; break;
        default: break;
      }
    }
    SetGeometryFromSize(placed);
  }
  return allMade;
}

bool RefreshPartPictures(PartsCopy parts, const PartPictureRebuild& rebuild) {
  bool allMade = true;
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (HasPicture(PartAt(parts, n))) allMade = rebuild(parts, n) && allMade;
  }
  return allMade;
}

bool KeepsCorner(const Document& doc) {
  const QString& version = doc.fileInfo().sVersion;
  return version.trimmed().isEmpty() || DocumentVersion(version) >= VersionGate::kTurnKeepsCorner;
}

}  // namespace qlt
