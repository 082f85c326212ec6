#include "render/preview_page_renderer.h"

#include <cmath>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "core/zoom.h"
#include "platform/message_box.h"
#include "platform/picture/picture_file.h"
#include "platform/screen_metrics.h"
#include "render/preview_cell_painter.h"

namespace qlt {

namespace {

constexpr int16_t kSaveFailedMessage = 53;

int32_t AtZoom(int32_t twips, int16_t zoom) {
  return ToInt32(static_cast<double>(static_cast<int64_t>(zoom) * twips) / 100.0);
}

}  // namespace

int16_t PreviewZoom(QStringView zoomText) { return ToInt16(Val(zoomText)); }

CellGrid PreviewCellGrid(const PageInfo& page, int16_t zoom) {
  CellGrid grid = PageCellGrid(page);
  for (int32_t* length : {&grid.left, &grid.top, &grid.width, &grid.height, &grid.gapX, &grid.gapY}) {
    *length = AtZoom(*length, zoom);
  }
  return grid;
}

QImage ReDrawPreview(QSize pixels, int16_t zoom, int32_t printCount) {
  if (zoom <= 0) return DrawingSurface(pixels, TwipsPerPixelX(), TwipsPerPixelY()).image();
  DrawingSurface surface = PreviewSurface(pixels, zoom);
  const CellGrid grid = PreviewCellGrid(PageInfos.at(DocNo), zoom);
  const FullSizeParts fullSize;
  PreviewCellPainter painter(surface, {zoom, PrinterTwipsPerDot(), QSize(grid.width, grid.height)});
  WalkLabelCells({grid, 0, printCount}, painter);
  return surface.image();
}

QImage SavePreview(int16_t zoom) {
  if (zoom <= 0) return {};
  const PageInfo& page = PageInfos.at(DocNo);
  const QSize pixels(ToInt32(AtZoom(page.lLabelSize_W, zoom) / static_cast<double>(TwipsPerPixelX())),
                     ToInt32(AtZoom(page.lLabelSize_H, zoom) / static_cast<double>(TwipsPerPixelY())));
  if (pixels.width() <= 0 || pixels.height() <= 0) return {};
  DrawingSurface surface = PreviewSurface(pixels, zoom);
  CellGrid grid;  // one cell at the picture's corner
  grid.width = AtZoom(page.lLabelSize_W, zoom);
  grid.height = AtZoom(page.lLabelSize_H, zoom);
  const FullSizeParts fullSize;
  PreviewCellPainter painter(surface, {zoom, PrinterTwipsPerDot(), std::nullopt});
  WalkLabelCells({grid, 0, 1}, painter);
  return surface.image();
}

bool SavePreviewBitmap(const QString& path, int16_t zoom) {
  const QImage picture = SavePreview(zoom);
  if (!picture.isNull() && SavePicture(picture, path, PictureSaveFormat::kBmp)) return true;
  ShowMessage(kSaveFailedMessage, kButtonsOk);
  return false;
}

}  // namespace qlt
