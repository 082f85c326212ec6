#include "render/preview_cell_painter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPen>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/printer_query.h"
#include "core/zoom.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

double FullSize(double twips, int16_t zoom) { return twips * 100.0 / zoom; }

}  // namespace

FullSizeParts::FullSizeParts() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ZoomAllParts(DocNo, kZoomToFull, ZoomRate.at(DocNo));
}

FullSizeParts::~FullSizeParts() {
  QGuiApplication::restoreOverrideCursor();
  ZoomAllParts(DocNo, kZoomFromFull, ZoomRate.at(DocNo));
}

float PrinterTwipsPerDot() {
  const int16_t dpi = PrinterDpi();
  return dpi > 0 ? 1440.0f / static_cast<float>(dpi) : 0.0f;
}

DrawingSurface PreviewSurface(QSize pixels, int16_t zoom) {
  const float scale = 100.0f / static_cast<float>(zoom);
  return DrawingSurface(pixels, TwipsPerPixelX() * scale, TwipsPerPixelY() * scale);
}

PreviewCellPainter::PreviewCellPainter(DrawingSurface& surface, const Options& options)
    : surface_(surface), options_(options), printer_(surface, 0, 0, options.printerTwipsPerDot) {}

LabelCell PreviewCellPainter::atFullSize(const LabelCell& cell) const {
  LabelCell full = cell;
  full.x = FullSize(cell.x, options_.zoom);
  full.y = FullSize(cell.y, options_.zoom);
  return full;
}

void PreviewCellPainter::beginCell(const LabelCell& cell) {
  printer_.beginCell(atFullSize(cell));
  if (options_.outline) drawOutline(cell);
}

void PreviewCellPainter::drawOutline(const LabelCell& cell) {
  const LabelCell full = atFullSize(cell);
  const int left = surface_.dotX(full.x);
  const int top = surface_.dotY(full.y);
  const int right = surface_.dotX(full.x + FullSize(options_.outline->width(), options_.zoom));
  const int bottom = surface_.dotY(full.y + FullSize(options_.outline->height(), options_.zoom));
  surface_.drawOnDevice([&](const DeviceContext& picture) {
    QPen pen(QColor(0, 0, 255));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    picture.painter->save();
    picture.painter->setPen(pen);
    picture.painter->setBrush(Qt::NoBrush);
    picture.painter->drawRect(left, top, right - left, bottom - top);
    picture.painter->restore();
  });
  surface_.drawWidth = 1;
  surface_.foreColor = 0;
}

bool PreviewCellPainter::drawPart(int16_t n, const LabelCell& cell) {
  // A picture that cannot be made costs its part only.
  if (!printer_.drawPart(n, atFullSize(cell))) failed_ = true;
  return true;
}

bool PreviewCellPainter::drawInvertedPart(int16_t n, const LabelCell& cell) {
  if (!printer_.drawInvertedPart(n, atFullSize(cell))) failed_ = true;
  return true;
}

void PreviewCellPainter::endCell(const LabelCell& cell) { printer_.endCell(atFullSize(cell)); }

}  // namespace qlt
