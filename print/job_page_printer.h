#pragma once
// The page printer of a job whose pages its client draws one after another on its own thread,
// across calls (the automation library's jobs kept open from Start2 to PrintEnd): each page is
// handed to the job as it ends, at NewPage and at EndDoc. A job that takes recorded pages gets
// them from a recorder of its own, drawn as vectors when the labels look the same drawn so,
// else as a raster drawn over the whole page; any other job gets page rasters.

#include <QString>
#include <memory>
#include <optional>

#include "platform/page_printer.h"
#include "platform/pdf/pdf_page_recorder.h"
#include "print/job_printer.h"

namespace qlt {

class JobPagePrinter {
 public:
  // Prints on `job` (whose output must outlive this), its pages the whole paper, so that labels
  // are placed from the paper's corner. `vectorDrawable` says whether the labels may go on
  // vector pages (VectorDrawable); the kind of pages holds for the whole job.
  JobPagePrinter(const OpenedJob& job, bool vectorDrawable);
  ~JobPagePrinter();
  JobPagePrinter(const JobPagePrinter&) = delete;
  JobPagePrinter& operator=(const JobPagePrinter&) = delete;

  PagePrinter& printer() { return *printer_; }
  // Why the job refused the first page it refused; empty while it took every page.
  const QString& error() const { return error_; }

 private:
  void handOver(const pdf::PdfPage& page);
  void handOver(const QImage& raster);

  PrintJobOutput* output_;
  // Whether the job was asked for its recorder.
  bool asked_;
  // The job's pages as it takes them recorded; null for a job of page rasters.
  std::unique_ptr<pdf::PdfPageRecorder> recorder_;
  std::optional<PagePrinter> printer_;
  QString error_;
};

}  // namespace qlt
