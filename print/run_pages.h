#pragma once
// The pages of a print run on its job: drawn ahead on the run's threads
// (print/page_drawing_threads.h) and handed to the job in order as the printer object hands
// them over, a page when the next one begins and the last at EndDoc, with the printer-model
// settings each page sent. A job that takes recorded pages gets them drawn and compressed on
// the threads; any other job gets page rasters. The pages are printed by every job's page loop
// (JobPages::printPages, print/page_loop.h): a page's predecessor goes to the job as it begins,
// then it is drawn (or taken as drawn ahead) and its settings go to the job's sink.

#include <QString>
#include <cstdint>
#include <optional>

#include "print/job_printer.h"
#include "print/page_drawer.h"
#include "print/page_drawing_threads.h"
#include "print/page_loop.h"

namespace qlt {

class RunPages final : public JobPages {
 public:
  // The pages of `snapshot` (which must outlive this) on `job` (whose output too): the labels
  // drawn as vectors when `vectorDrawable` and the job takes vector pages; `drawing`'s snapshot,
  // size and resolution are set from these. `threads` as PageDrawingThreads takes it.
  RunPages(const OpenedJob& job, const LabelSnapshot& snapshot, bool vectorDrawable, PageDrawing drawing,
           int32_t pageCount, int threads);

  // EndDoc: no page more is drawn, and the last one goes to the job.
  void endDoc();
  QString error() const override { return error_; }

 private:
  int32_t pageCount() const override { return pageCount_; }
  PrintedPage print(int32_t page) override;
  void handOver(DrawnPage& page);

  const OpenedJob& job_;
  PageDrawing drawing_;
  int32_t pageCount_;
  std::optional<PageDrawingThreads> threads_;
  std::optional<DrawnPage> pending_;  // the page drawn last, not yet handed over
  QString error_;
};

}  // namespace qlt
