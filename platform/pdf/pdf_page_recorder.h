#pragma once
// Where one thread draws the pages of a PDF document: a paint device of the page's size at the
// document's resolution (its unit one dot, the top-left corner its origin, as the drawing sees
// the page whether or not the document turns it onto its medium) with a painter on it, whose
// pages are taken one by one as they are finished. The painter's state carries on from page
// to page.

#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QTransform>
#include <memory>
#include <optional>

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_page_engine.h"
#include "platform/pdf/pdf_resources.h"

namespace qlt::pdf {

// The paint device of a page; text drawn on it may go straight to drawGlyphs.
class PdfPageDevice : public QPaintDevice {
 public:
  PdfPageDevice(PdfResources& resources, QSizeF dots, int dpi, const QTransform& pageMatrix);
  ~PdfPageDevice() override;

  QPaintEngine* paintEngine() const override { return engine_.get(); }
  PdfPageEngine& engine() { return *engine_; }

  // The glyphs of `run` in the painter's font, pen colour, transform and clip.
  void drawGlyphs(const QPainter& painter, const GlyphRun& run);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  std::unique_ptr<PdfPageEngine> engine_;
  QSizeF dots_;
  int dpi_;
};

// The page device `painter` draws on, when it draws on one.
PdfPageDevice* PdfPageOf(const QPainter& painter);
// Whether `painter` draws on a PDF page: ours, or Qt's own PDF writer's.
bool DrawsOnPdfPage(const QPainter& painter);

class PdfPageRecorder {
 public:
  PdfPageRecorder(PdfResources& resources, QSizeF dots, int dpi, const QTransform& pageMatrix);
  ~PdfPageRecorder();
  PdfPageRecorder(const PdfPageRecorder&) = delete;
  PdfPageRecorder& operator=(const PdfPageRecorder&) = delete;

  // The painter on the page, begun at the first call (on the thread that draws); null when it
  // cannot begin.
  QPainter* painter();
  // The page drawn since the last one was taken, its content compressed unless `compress` is
  // false (the document then compresses it as it takes it: a thread that writes the document
  // itself compresses its pages then); the painter goes on on a blank page.
  PdfPage finishPage(bool compress = true);
  // The content of a page taken uncompressed, once the document has it: its memory serves a
  // later page.
  void reuse(Bytes content) { device_.engine().reuse(std::move(content)); }
  // A page of `raster` drawn over the whole of it, without smoothing; false when the painter
  // cannot begin.
  bool drawRaster(const QImage& raster);

 private:
  QSizeF dots_;
  PdfPageDevice device_;
  std::optional<QPainter> painter_;
};

}  // namespace qlt::pdf
