#pragma once
// The pages of a print run on its job: drawn ahead on the run's threads
// (print/page_drawing_threads.h) and handed to the job in order as the printer object hands
// them over, a page when the next one begins and the last at EndDoc, with the printer-model
// settings each page sent. A job that takes recorded pages gets them drawn and compressed on
// the threads; any other job gets page rasters.

#include <QString>
#include <cstdint>
#include <optional>

#include "print/job_printer.h"
#include "print/page_drawer.h"
#include "print/page_drawing_threads.h"

namespace qlt {

class RunPages {
 public:
  // The pages of `snapshot` (which must outlive this) on `job` (whose output too): the labels
  // drawn as vectors when `vectorDrawable` and the job takes vector pages; `drawing`'s snapshot,
  // size and resolution are set from these. `threads` as PageDrawingThreads takes it.
  RunPages(const OpenedJob& job, const LabelSnapshot& snapshot, bool vectorDrawable, PageDrawing drawing,
           int32_t pageCount, int threads);

  // Page `page` (from 1, one after another): the page before it goes to the job first, then
  // this one is drawn (or taken as drawn ahead) and its settings go to the job's sink.
  PrintedPage print(int32_t page);
  // EndDoc: no page more is drawn, and the last one goes to the job.
  void endDoc();
  // Why the job refused the first page it refused; empty while it took every page.
  const QString& error() const { return error_; }

 private:
  void handOver(DrawnPage& page);

  const OpenedJob& job_;
  PageDrawing drawing_;
  std::optional<PageDrawingThreads> threads_;
  std::optional<DrawnPage> pending_;  // the page drawn last, not yet handed over
  QString error_;
};

}  // namespace qlt
