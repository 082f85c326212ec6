/*
 * Hands a run's pages to its job one page behind. print sends a page's printer-model settings to
 * the sink at once but keeps the page pending, and the page reaches the output only at the next
 * print or at endDoc. Once a page is refused, the output's error is kept and no later page is
 * added, though each page is still given back to the threads.
 */
#include "print/run_pages.h"

#include <utility>

namespace qlt {

RunPages::RunPages(const OpenedJob& job, const LabelSnapshot& snapshot, bool vectorDrawable, PageDrawing drawing,
                   int32_t pageCount, int threads)
    : job_(job), drawing_(std::move(drawing)), pageCount_(pageCount) {
  PrintJobOutput* output = job.output.get();
  drawing_.snapshot = &snapshot;
  drawing_.pixels = job.pixels;
  drawing_.dpi = job.dpi;
  // The job's first recorder tells whether it takes recorded pages; the other threads get more.
  std::unique_ptr<pdf::PdfPageRecorder> first = output->pageRecorder();
  drawing_.vector = vectorDrawable && first != nullptr;
  PageDrawingThreads::RecorderMaker recorders;
  if (first) {
    // The recorder is held in a shared slot so that the maker stays copyable. The first call moves
    // the recorder out, and each later call finds the slot empty and asks the output for a new
    // one.
    recorders = [output, first = std::make_shared<std::unique_ptr<pdf::PdfPageRecorder>>(std::move(first))] {
      return *first ? std::move(*first) : output->pageRecorder();
    };
  }
  threads_.emplace(drawing_, pageCount, threads, recorders);
}

void RunPages::handOver(DrawnPage& page) {
  PrintJobOutput* output = job_.output.get();
  if (error_.isEmpty()) {
    const bool taken = page.recorded ? output->addRecordedPage(*page.recorded) : output->addPage(page.raster);
    if (!taken) error_ = output->errorString();
  }
  threads_->giveBack(page);
}

PrintedPage RunPages::print(int32_t page) {
  if (pending_) {
    handOver(*pending_);
    pending_.reset();
  }
  DrawnPage drawn = threads_->take(page);
  if (job_.modelSink != nullptr) {
    for (const ControlText& setting : drawn.settings) job_.modelSink->controlText(setting);
  }
  const PrintedPage printed = drawn.printed;
  pending_ = std::move(drawn);
  return printed;
}

void RunPages::endDoc() {
  threads_->stop();
  if (!pending_) return;
  handOver(*pending_);
  pending_.reset();
}

}  // namespace qlt
