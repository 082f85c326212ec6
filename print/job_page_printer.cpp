#include "print/job_page_printer.h"

#include <QPainter>

namespace qlt {

JobPagePrinter::JobPagePrinter(const OpenedJob& job, bool vectorDrawable)
    : output_(job.output.get()), asked_(vectorDrawable) {
  if (vectorDrawable) recorder_ = output_->pageRecorder();
  QPainter* vector = recorder_ ? recorder_->painter() : nullptr;
  if (vector != nullptr) {
    printer_.emplace(
        *vector, job.pixels, job.dpi, job.dpi, [this] { handOver(recorder_->finishPage()); }, job.modelSink);
  } else {
    printer_.emplace(
        job.pixels, job.dpi, job.dpi, [this](const QImage& raster) { handOver(raster); }, job.modelSink);
  }
}

// The printer goes first: its surface may draw through the recorder's painter.
JobPagePrinter::~JobPagePrinter() { printer_.reset(); }

void JobPagePrinter::handOver(const pdf::PdfPage& page) {
  if (error_.isEmpty() && !output_->addRecordedPage(page)) error_ = output_->errorString();
}

void JobPagePrinter::handOver(const QImage& raster) {
  if (!error_.isEmpty()) return;
  if (!asked_) {
    // A job of raster pages is asked how it takes them once its first page is drawn: a printer
    // chooses its format then, with the printer-model settings that page's labels sent.
    asked_ = true;
    recorder_ = output_->pageRecorder();
  }
  if (!recorder_) {
    if (!output_->addPage(raster)) error_ = output_->errorString();
    return;
  }
  // The raster becomes a page of the job's document, drawn over the whole of it.
  if (!recorder_->drawRaster(raster)) {
    error_ = QStringLiteral("The PDF document could not be started.");
    return;
  }
  handOver(recorder_->finishPage());
}

}  // namespace qlt
