/*
 * Fits a document's label into a thumbnail box and draws label 1 of it. FilePreviewPercent picks
 * the scale. DrawFilePreview takes a thumbnail snapshot, walks a grid of one cell through the
 * preview painter on a working surface, and copies that surface over the target's top-left corner
 * only when the walk succeeded.
 */
#include "render/file_preview.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <optional>

#include "core/document.h"
#include "core/page_info.h"
#include "core/vb_number.h"
#include "render/cell_walker.h"
#include "render/preview_cell_painter.h"
#include "render/preview_page_renderer.h"

namespace qlt {

namespace {

// Added once to the scaled width and once to the height, in twips, before the pixel size is worked
// out.
constexpr int32_t kMarginTwips = 100;

}  // namespace

int16_t FilePreviewPercent(double boxTwips, const PageInfo& page) {
  // Scaled by the larger side: a label 4000 x 2000 twips in a box 2000 twips wide gives 2000 /
  // 4000 * 100 = 50.
  const int32_t side = std::max(page.lLabelSize_W, page.lLabelSize_H);
  if (side <= 0) return 0;
  return ToInt16(boxTwips / side * 100.0);
}

int16_t DrawFilePreview(Document& doc, QImage& target, int16_t percent, QString* why) {
  const PageInfo& page = doc.pageInfo();
  if (percent <= 0 || page.lLabelSize_W <= 0 || page.lLabelSize_H <= 0) return 0;
  const CellGrid scaled = PreviewCellGrid(page, percent);
  const int64_t width = static_cast<int64_t>(scaled.width) + kMarginTwips;
  const int64_t height = static_cast<int64_t>(scaled.height) + kMarginTwips;
  // Summed in 64 bits, so a scaled label near the 32-bit limit plus the margin gives -1 instead of
  // wrapping.
  if (width > std::numeric_limits<int32_t>::max() || height > std::numeric_limits<int32_t>::max()) return -1;
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kThumbnail);
  const QSize pixels(ToInt32(width / static_cast<double>(snapshot.screenTwipsPerPixelX)),
                     ToInt32(height / static_cast<double>(snapshot.screenTwipsPerPixelY)));
  DrawingSurface surface = PreviewSurface(snapshot, pixels, percent);
  CellGrid grid;  // label 1 alone, at the picture's corner
  grid.width = scaled.width;
  grid.height = scaled.height;
  PreviewCellPainter painter(surface, snapshot, {percent, std::nullopt, nullptr, true});
  // A stopped walk and a part the painter could not draw both count as failure, and the target is
  // then left as it was.
  if (WalkLabelCells(snapshot, {grid, 0, 1}, painter).end == WalkEnd::kStopped || painter.failed()) {
    if (why != nullptr) *why = painter.error();
    return -1;
  }
  // With no target the drawing still runs, so its failures are still told, but there is nothing to
  // copy into.
  if (target.isNull()) return 0;
  QPainter copy(&target);
  // Source mode replaces the target's pixels, alpha included, instead of blending over them.
  copy.setCompositionMode(QPainter::CompositionMode_Source);
  copy.drawImage(0, 0, surface.image());
  return 0;
}


}  // namespace qlt
