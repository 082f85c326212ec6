// Symbols: the parts of a document drawn on every path that draws them, and the 1D symbol's own
// interface with any type, data and style.

#include <QImage>
#include <QPainter>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "platform/page_printer.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "render/part_data_texts.h"
#include "render/preview_cell_painter.h"
#include "render/preview_page_renderer.h"
#include "render/symbol_cache.h"
#include "render/two_d_pictures.h"
#include "services/document_opening.h"
#include "symbology/linear/linear_symbol.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tests/fuzz/linear_symbol_input.h"
#include "tests/support/canvas_part_walk.h"

namespace qlt::fuzz {

namespace {

constexpr int kPrinterDpi = 300;
// Small surfaces: every run pays for them, and drawing beyond them is clipped, not skipped.
const QSize kPagePixels(600, 400);
const QSize kPreviewPixels(400, 300);
const QSize kCanvasPixels(400, 300);
constexpr int16_t kCanvasZoom = 150;

// The canvas: each part's symbol made to size it, as the document window does, then each part
// drawn on its own through the previews' painter, the inverted ones as such.
void DrawAsTheCanvas(const LabelSnapshot& snapshot) {
  SymbolCache symbols;
  const std::optional<PictureResolution> resolution = snapshot.pictureResolution();
  for (std::size_t i = 0; i + 1 < snapshot.parts.size(); ++i) {
    const auto n = static_cast<int16_t>(i);
    const PartsRec& part = snapshot.parts[i];
    if (part.iKind == PartKind::kBarcode) symbols.barcodePicture(n, part, BarDataText(part), snapshot.printerDpi);
    if (part.iKind == PartKind::kBar2D && resolution) symbols.screenPicture(n, part, Bar2DDataText(part), *resolution);
  }
  DrawingSurface surface = PreviewSurface(snapshot, kCanvasPixels, kCanvasZoom);
  PreviewCellPainter painter(surface, snapshot, {kCanvasZoom, std::nullopt, &symbols});
  test::DrawEachPartAlone(painter, snapshot);
}

}  // namespace

void PartDrawingTarget(QByteArrayView bytes) {
  const FuzzRun run;
  // Opened as the editor opens a document into its current window's.
  Document doc;
  if (OpenDocument(run.input(bytes, QStringLiteral("input.qlt")), &doc) != 0) return;
  DrawAsTheCanvas(TakeLabelSnapshot(doc, SnapshotUse::kPreview));
  // The preview window's page, and the printer's.
  QString error;
  DrawPreviewPage(TakeLabelSnapshot(doc, SnapshotUse::kPreview), kPreviewPixels, 100, 0, &error);
  PagePrinter printer(kPagePixels, kPrinterDpi, kPrinterDpi, [](const QImage&) {});
  Printout(printer, TakeLabelSnapshot(doc, SnapshotUse::kPrint), 1, std::nullopt, u"0.0 mm", u"0.0 mm");
  printer.endDoc();
}

void LinearSymbolTarget(QByteArrayView bytes) {
  const FuzzRun run;
  const LinearInput in = ReadLinearInput(bytes);
  const LinearSymbol measured = Encode(in.type, in.data, in.style);
  Picture(measured, in.style);
  SymbolSize(measured, in.style);
  QImage page(kPagePixels, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  Paint(painter, Encode(in.type, in.data, in.style, page), in.style, in.at);
}

}  // namespace qlt::fuzz
