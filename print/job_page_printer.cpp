#include "print/job_page_printer.h"

#include <QPainter>

namespace qlt {

void StartPagePrinter(std::optional<PagePrinter>& pagePrinter, const OpenedJob& job, bool vectorDrawable,
                      QString& pageError) {
  PrintJobOutput* output = job.output.get();
  QPainter* vector = vectorDrawable ? output->beginVectorPages() : nullptr;
  if (vector != nullptr) {
    pagePrinter.emplace(
        *vector, job.pixels, job.dpi, job.dpi,
        [output, &pageError] {
          if (pageError.isEmpty() && !output->nextVectorPage()) pageError = output->errorString();
        },
        job.modelSink);
  } else {
    pagePrinter.emplace(
        job.pixels, job.dpi, job.dpi,
        [output, &pageError](const QImage& image) {
          if (pageError.isEmpty() && !output->addPage(image)) pageError = output->errorString();
        },
        job.modelSink);
  }
}

}  // namespace qlt
