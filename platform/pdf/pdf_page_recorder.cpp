/*
 * Serves the page device's metrics, passes a painter's glyph runs to the page engine, and tells
 * from a painter's engine type whether it draws on a PDF page. The recorder begins a painter on
 * its device at the first request and takes finished pages straight from the engine. The painter
 * must be ended before the device and its engine go, which the recorder's destructor does.
 */
#include "platform/pdf/pdf_page_recorder.h"

#include <cmath>

namespace qlt::pdf {

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

PdfPageDevice::PdfPageDevice(PdfResources& resources, QSizeF dots, int dpi, const QTransform& pageMatrix)
    : engine_(std::make_unique<PdfPageEngine>(resources, pageMatrix)), dots_(dots), dpi_(dpi) {}

PdfPageDevice::~PdfPageDevice() = default;

int PdfPageDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return static_cast<int>(std::lround(dots_.width()));
    case PdmHeight: return static_cast<int>(std::lround(dots_.height()));
    // The size in millimetres follows from dots over resolution; for example, 595 dots at 72 dpi
    // give 595 / 72 * 25.4 = 209.9, rounded to 210.
    case PdmWidthMM: return static_cast<int>(std::lround(dots_.width() / dpi_ * kMillimetresPerInch));
    case PdmHeightMM: return static_cast<int>(std::lround(dots_.height() / dpi_ * kMillimetresPerInch));
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

void PdfPageDevice::drawGlyphs(const QPainter& painter, const GlyphRun& run) {
  std::optional<QPainterPath> clip;
  // The clip path is in the painter's logical coordinates, so it is mapped by the combined
  // transform into the page's dots, where the engine expects it.
  if (painter.hasClipping()) clip = painter.combinedTransform().map(painter.clipPath());
  engine_->drawGlyphs(run, painter.combinedTransform(), painter.pen().color(), clip);
}

PdfPageDevice* PdfPageOf(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != kPdfPageEngineType) return nullptr;
  // The cast relies on a painter with this engine type drawing on a PdfPageDevice, the device that
  // owns that engine.
  return static_cast<PdfPageDevice*>(painter.device());
}

bool DrawsOnPdfPage(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && (engine->type() == QPaintEngine::Pdf || engine->type() == kPdfPageEngineType);
}

PdfPageRecorder::PdfPageRecorder(PdfResources& resources, QSizeF dots, int dpi, const QTransform& pageMatrix)
    : dots_(dots), device_(resources, dots, dpi, pageMatrix) {}

PdfPageRecorder::~PdfPageRecorder() {
  if (painter_ && painter_->isActive()) painter_->end();
}

QPainter* PdfPageRecorder::painter() {
  if (!painter_) {
    painter_.emplace();
    if (!painter_->begin(&device_)) {
      // Dropping the failed painter lets a later call try to begin again, instead of handing out
      // an inactive one.
      painter_.reset();
      return nullptr;
    }
  }
  return &*painter_;
}

PdfPage PdfPageRecorder::finishPage(bool compress) { return device_.engine().finishPage(compress); }

bool PdfPageRecorder::drawRaster(const QImage& raster) {
  QPainter* page = painter();
  if (page == nullptr) return false;
  // The target rectangle spans the whole page in dots, so the raster is scaled to the page
  // whatever its pixel size.
  page->drawImage(QRectF(QPointF(0, 0), dots_), raster);
  return true;
}

}  // namespace qlt::pdf
