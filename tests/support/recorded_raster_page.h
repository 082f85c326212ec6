#pragma once
// A page raster handed to a job that takes recorded pages, as the print engine hands one: drawn
// over the whole of a recorded page.

#include <QImage>
#include <memory>

#include "platform/pdf/pdf_page_recorder.h"
#include "platform/print_job_output.h"

namespace qlt::test {

// False when the job has no recorder or did not take the page.
inline bool AddRasterPage(PrintJobOutput& job, const QImage& page) {
  const std::unique_ptr<pdf::PdfPageRecorder> recorder = job.pageRecorder();
  return recorder && recorder->drawRaster(page) && job.addRecordedPage(recorder->finishPage());
}

}  // namespace qlt::test
