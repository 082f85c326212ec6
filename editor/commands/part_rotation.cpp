#include "editor/commands/part_rotation.h"

#include <algorithm>
#include <limits>

#include "core/document.h"
#include "core/parts_list.h"
#include "core/undo_redo.h"
#include "editor/commands/command_window.h"
#include "editor/commands/edit_redraw.h"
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

bool Turned(const Document& doc, int16_t n) { return IsSelected(doc, n) && doc.part(n).iLock == 0; }

int16_t TurnedRotation(int16_t rotation, bool right) {
  const int turned = rotation + (right ? kQuarter : -kQuarter);
  if (turned > kLastRotation) return 0;
  if (turned < 0) return kLastRotation;
  return static_cast<int16_t>(turned);
}

// The sizes and pictures of part n as the turn changes them.
void TurnContent(CommandWindow& window, int16_t n) {
  PartsRec& part = window.document().part(n);
  switch (part.iKind) {
    case PartKind::kText:
      SwapPartSize(part);
      if (part.iDotFont == 1) {
        part.iRedraw = 1;
        window.PreparePartPicture(n);
      }
      return;
    case PartKind::kBarcode:
      SwapPartSize(part);
      part.sBarPicData.clear();
      window.PreparePartPicture(n);
      return;
    case PartKind::kImage:
      SwapPartSize(part);
      RebuildImageBitmap(window.document(), n);
      return;
    case PartKind::kBar2D:
      part.sBar2DPicData.clear();
      window.PreparePartPicture(n);
      return;
    case PartKind::kBox:
    case PartKind::kCircle: SwapPartSize(part); return;
    default: return;
  }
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

void TurnPart(CommandWindow& window, int16_t n, const TurnBox& box, bool right) {
  Document& doc = window.document();
  SaveUndo(doc, n, UndoOp::kChange);
  PartsRec& part = doc.part(n);
  const Extent extent = ExtentOf(part);
  const Extent distance{extent.left - box.minX, extent.top - box.minY, box.maxX - extent.right,
                        box.maxY - extent.bottom};
  const double w = part.dSize_W;
  const double h = part.dSize_H;
  part.iRotation = TurnedRotation(part.iRotation, right);
  TurnContent(window, n);
  PartsRec& turned = doc.part(n);
  if (turned.iKind == PartKind::kLine) {
    PlaceLine(turned, box, distance, w, h, right);
  } else {
    turned.dPosi_X = box.minX + (right ? distance.bottom : distance.top);
    turned.dPosi_Y = box.minY + (right ? distance.left : distance.right);
  }
  SetGeometryFromSize(turned);
  SaveRedo(doc, n, UndoOp::kChange);
}

}  // namespace

void RotateStart(CommandWindow& window, int16_t iRotateFlg) {
  Document& doc = window.document();
  SetBusyPointer();
  TurnBox box;
  EditRedraw lists;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!Turned(doc, n)) continue;
    const Extent extent = ExtentOf(doc.part(n));
    box.minX = std::min(box.minX, extent.left);
    box.minY = std::min(box.minY, extent.top);
    box.maxX = std::max(box.maxX, extent.right);
    box.maxY = std::max(box.maxY, extent.bottom);
    MarkPart(doc, lists, n);
  }
  EraseMarked(doc, lists);
  for (int16_t n = 0; n < count; ++n) {
    if (Turned(doc, n)) TurnPart(window, n, box, iRotateFlg != kTurnLeft);
  }
  doc.announcePartsChanged(lists.redraw);
  SetDefaultPointer();
}

}  // namespace qlt
