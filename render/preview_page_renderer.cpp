#include "render/preview_page_renderer.h"

#include <QCursor>
#include <QGuiApplication>
#include <cmath>

#include "core/document.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "platform/message_box.h"
#include "platform/picture/picture_file.h"
#include "render/preview_cell_painter.h"

namespace qlt {

namespace {

constexpr int16_t kSaveFailedMessage = 53;

int32_t AtZoom(int32_t twips, int16_t zoom) {
  return ToInt32(static_cast<double>(static_cast<int64_t>(zoom) * twips) / 100.0);
}

// The hourglass for the life of a drawing, the pointer's shape again at its end.
class Hourglass {
 public:
  Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

int16_t PreviewZoom(QStringView zoomText) { return ToInt16(Val(zoomText)); }

CellGrid PreviewCellGrid(const PageInfo& page, int16_t zoom) {
  CellGrid grid = PageCellGrid(page);
  for (int32_t* length : {&grid.left, &grid.top, &grid.width, &grid.height, &grid.gapX, &grid.gapY}) {
    *length = AtZoom(*length, zoom);
  }
  return grid;
}

QImage DrawPreviewPage(const LabelSnapshot& snapshot, QSize pixels, int16_t zoom, int32_t printCount, QString* error) {
  if (zoom <= 0) {
    return DrawingSurface(pixels, snapshot.screenTwipsPerPixelX, snapshot.screenTwipsPerPixelY).image();
  }
  DrawingSurface surface = PreviewSurface(snapshot, pixels, zoom);
  const CellGrid grid = PreviewCellGrid(snapshot.page, zoom);
  PreviewCellPainter painter(surface, snapshot, {zoom, QSize(grid.width, grid.height), nullptr, true});
  WalkLabelCells(snapshot, {grid, 0, printCount}, painter);
  if (error != nullptr) *error = painter.error();
  return surface.image();
}

QImage DrawPreviewLabel(const LabelSnapshot& snapshot, int16_t zoom, QString* error) {
  if (zoom <= 0) return {};
  const PageInfo& page = snapshot.page;
  const QSize pixels(ToInt32(AtZoom(page.lLabelSize_W, zoom) / static_cast<double>(snapshot.screenTwipsPerPixelX)),
                     ToInt32(AtZoom(page.lLabelSize_H, zoom) / static_cast<double>(snapshot.screenTwipsPerPixelY)));
  if (pixels.width() <= 0 || pixels.height() <= 0) return {};
  DrawingSurface surface = PreviewSurface(snapshot, pixels, zoom);
  CellGrid grid;  // one cell at the picture's corner
  grid.width = AtZoom(page.lLabelSize_W, zoom);
  grid.height = AtZoom(page.lLabelSize_H, zoom);
  PreviewCellPainter painter(surface, snapshot, {zoom, std::nullopt, nullptr, true});
  WalkLabelCells(snapshot, {grid, 0, 1}, painter);
  if (error != nullptr) *error = painter.error();
  return surface.image();
}

QImage ReDrawPreview(Document& doc, QSize pixels, int16_t zoom, int32_t printCount, QString* error) {
  const Hourglass busy;
  return DrawPreviewPage(TakeLabelSnapshot(doc, SnapshotUse::kPreview), pixels, zoom, printCount, error);
}

QImage SavePreview(Document& doc, int16_t zoom, QString* error) {
  const Hourglass busy;
  return DrawPreviewLabel(TakeLabelSnapshot(doc, SnapshotUse::kPreview), zoom, error);
}

bool SavePreviewBitmap(Document& doc, const QString& path, int16_t zoom) {
  QString error;
  const QImage picture = SavePreview(doc, zoom, &error);
  if (!error.isEmpty()) {
    ShowErrorBox(error);
    return false;
  }
  if (!picture.isNull() && SavePicture(picture, path, PictureSaveFormat::kBmp)) return true;
  ShowMessage(kSaveFailedMessage, kButtonsOk);
  return false;
}

}  // namespace qlt
