#include "editor/commands/part_rotation.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/parts_list.h"
#include "core/document_edit.h"
#include "editor/commands/command_window.h"
#include "platform/mouse_pointer.h"
#include "render/image_part_pictures.h"
#include "symbology/part_size_swap.h"

namespace qlt {

namespace {

constexpr int16_t kQuarter = 90;
constexpr int16_t kLastRotation = 270;

// The box around the turned parts. It starts empty, so that parts anywhere on the canvas,
// above or left of the label too, set its edges.
struct TurnBox {
  double minX = std::numeric_limits<double>::max();
  double minY = std::numeric_limits<double>::max();
  double maxX = std::numeric_limits<double>::lowest();
  double maxY = std::numeric_limits<double>::lowest();
};

// A part's extent on each axis: a line's start may lie right of or below its end.
struct Extent {
  double left, top, right, bottom;
};

Extent ExtentOf(const PartsRec& part) {
  if (part.iKind != PartKind::kLine) return {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2};
  const bool rightwards = part.dSize_W > 0;
  const bool downwards = part.dSize_H > 0;
  return {rightwards ? part.dPosi_X : part.dPosi_X2, downwards ? part.dPosi_Y : part.dPosi_Y2,
          rightwards ? part.dPosi_X2 : part.dPosi_X, downwards ? part.dPosi_Y2 : part.dPosi_Y};
}

bool Turned(const Document& doc, int16_t n) { return doc.isSelected(n) && doc.part(n).iLock == 0; }

int16_t TurnedRotation(int16_t rotation, bool right) {
  const int turned = rotation + (right ? kQuarter : -kQuarter);
  if (turned > kLastRotation) return 0;
  if (turned < 0) return kLastRotation;
  return static_cast<int16_t>(turned);
}

// The sizes of a part as the turn changes them, and its cached pictures made stale. Whether its
// pictures are made again after the edit.
bool TurnContent(PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText:
      SwapPartSize(part);
      if (part.iDotFont != 1) return false;
      part.iRedraw = 1;
      return true;
    case PartKind::kBarcode:
      SwapPartSize(part);
      part.sBarPicData.clear();
      return true;
    case PartKind::kImage:
      SwapPartSize(part);
      return true;
    case PartKind::kBar2D:
      part.sBar2DPicData.clear();
      return true;
    case PartKind::kBox:
    case PartKind::kCircle: SwapPartSize(part); return false;
    default: return false;
  }
}

// The pictures of a turned part made again once the turn is in the document.
void RemakePictures(CommandWindow& window, int16_t n) {
  Document& doc = window.document();
  if (std::as_const(doc).part(n).iKind != PartKind::kImage) {
    window.PreparePartPicture(n);
    return;
  }
  RebuildImageBitmap(doc, n);
  // The edit drew the image with its picture before the turn.
  window.Redraw1Parts(n);
}

// A line turned about the box: by the directions it ran in before the turn. The start and end
// points may come out exchanged.
void PlaceLine(PartsRec& line, const TurnBox& box, const Extent& distance, double w, double h, bool right) {
  const bool forwards = w >= 0;  // start left of or on its end
  const bool downwards = h >= 0;
  if (!right) {
    line.dPosi_X = box.minX + distance.top - (!forwards && !downwards ? h : 0);
    line.dPosi_Y = box.minY + distance.right + (forwards && downwards ? w : 0);
    const bool flipped = forwards && !downwards;
    line.dSize_W = flipped ? -h : h;
    line.dSize_H = flipped ? w : -w;
  } else {
    line.dPosi_X = box.minX + distance.bottom + (forwards && downwards ? h : 0);
    line.dPosi_Y = box.minY + distance.left - (!forwards && !downwards ? w : 0);
    const bool straight = !forwards && downwards;
    line.dSize_W = straight ? h : -h;
    line.dSize_H = straight ? -w : w;
  }
}

// Whether its pictures are made again after the edit.
bool TurnPart(PartsRec& part, const TurnBox& box, bool right) {
  const Extent extent = ExtentOf(part);
  const Extent distance{extent.left - box.minX, extent.top - box.minY, box.maxX - extent.right,
                        box.maxY - extent.bottom};
  const double w = part.dSize_W;
  const double h = part.dSize_H;
  part.iRotation = TurnedRotation(part.iRotation, right);
  const bool remade = TurnContent(part);
  if (part.iKind == PartKind::kLine) {
    PlaceLine(part, box, distance, w, h, right);
  } else {
    part.dPosi_X = box.minX + (right ? distance.bottom : distance.top);
    part.dPosi_Y = box.minY + (right ? distance.left : distance.right);
  }
  SetGeometryFromSize(part);
  return remade;
}

}  // namespace

void RotateStart(CommandWindow& window, int16_t iRotateFlg) {
  const Document& doc = window.document();
  SetBusyPointer();
  TurnBox box;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!Turned(doc, n)) continue;
    const Extent extent = ExtentOf(doc.part(n));
    box.minX = std::min(box.minX, extent.left);
    box.minY = std::min(box.minY, extent.top);
    box.maxX = std::max(box.maxX, extent.right);
    box.maxY = std::max(box.maxY, extent.bottom);
  }
  std::vector<int16_t> remade;
  window.document().editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < count; ++n) {
      if (Turned(doc, n) && TurnPart(edit.change(n), box, iRotateFlg != kTurnLeft)) remade.push_back(n);
    }
  });
  for (const int16_t n : remade) RemakePictures(window, n);
  SetDefaultPointer();
}

}  // namespace qlt
