/*
 * Draws a run's pages one at a time through a page printer made at the first page, over the
 * recorder's painter for vector pages or on a raster otherwise. The drawer is itself the printer's
 * settings sink: control texts gather in settings_ and leave with the page drawn.
 */
#include "print/page_drawer.h"

#include <QPainter>

namespace qlt {

PageDrawer::PageDrawer(const PageDrawing& drawing, std::unique_ptr<pdf::PdfPageRecorder> recorder, bool writing)
    : drawing_(drawing), recorder_(std::move(recorder)), writing_(writing) {}

PageDrawer::~PageDrawer() = default;

void PageDrawer::reuse(DrawnPage& page) {
  // Only an uncompressed recording gives its content back to the recorder, moved out of the page.
  if (recorder_ && page.recorded && !page.recorded->compressed) recorder_->reuse(std::move(page.recorded->content));
}

void PageDrawer::controlText(const ControlText& text) { settings_.push_back(text); }

PagePrinter* PageDrawer::printer() {
  if (printer_) return &*printer_;
  const int dpi = drawing_.dpi;
  PrinterModelSink* settings = this;
  if (drawing_.vector) {
    QPainter* painter = recorder_ ? recorder_->painter() : nullptr;
    // No printer is kept, so the next page tries to begin the painter again.
    if (painter == nullptr) return nullptr;
    printer_.emplace(PagePrinter::Apart{}, *painter, drawing_.pixels, dpi, dpi, settings);
  } else {
    printer_.emplace(PagePrinter::Apart{}, drawing_.pixels, dpi, dpi, settings);
  }
  return &*printer_;
}

DrawnPage PageDrawer::draw(int32_t page, QImage blank) {
  DrawnPage drawn;
  // Cleared first, so a page carries only the settings it sent itself.
  settings_.clear();
  PagePrinter* pages = printer();
  if (pages == nullptr) {
    drawn.printed.error = QStringLiteral("The PDF document could not be started.");
    return drawn;
  }
  drawn.printed = Printout(*pages, *drawing_.snapshot, page, drawing_.labelCount, drawing_.startX, drawing_.startY,
                           &symbols_);
  drawn.settings = std::move(settings_);
  if (drawing_.vector) {
    drawn.recorded = recorder_->finishPage(!writing_);
    return drawn;
  }
  if (recorder_) {
    // The raster becomes a page of the document here, on the drawing thread; it stays for the
    // next page.
    recorder_->drawRaster(pages->surface().image());
    drawn.recorded = recorder_->finishPage(!writing_);
    return drawn;
  }
  drawn.raster = pages->takeRaster(std::move(blank));
  return drawn;
}

}  // namespace qlt
