#pragma once
// The pages of a print run on its job: drawn ahead on the run's threads
// (print/page_drawing_threads.h) and handed to the job in order as the printer object hands
// them over, a page when the next one begins and the last at EndDoc, with the printer-model
// settings each page sent. A job that takes recorded pages gets them drawn and compressed on
// the threads; any other job gets page rasters.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "print/job_printer.h"
#include "print/page_drawer.h"
#include "print/page_drawing_threads.h"

namespace qlt {

// What printing a run's pages came to.
struct PagesPrinted {
  int32_t begun = 0;  // pages begun
  // The label from which the document's numbered parts go on: that of the last page begun that
  // had one; nothing when no label was begun.
  std::optional<int32_t> nextLabel;
  // Why a label could not be drawn, which ended the pages.
  std::optional<QString> labelError;
};

class RunPages {
 public:
  // The pages of `snapshot` (which must outlive this) on `job` (whose output too): the labels
  // drawn as vectors when `vectorDrawable` and the job takes vector pages; `drawing`'s snapshot,
  // size and resolution are set from these. `threads` as PageDrawingThreads takes it.
  RunPages(const OpenedJob& job, const LabelSnapshot& snapshot, bool vectorDrawable, PageDrawing drawing,
           int32_t pageCount, int threads);

  // Every print run's page loop: pages 1 to the page count, one after another, each begun only
  // when `mayBegin` lets it (when given: false ends the pages before that one) and `pageDone`
  // told after each page that printed. A label that cannot be drawn ends the pages, as does a
  // page the job refuses (error()). A page's predecessor goes to the job as it begins, then it
  // is drawn (or taken as drawn ahead) and its settings go to the job's sink.
  PagesPrinted printPages(const std::function<bool(int32_t page)>& mayBegin = {},
                          const std::function<void()>& pageDone = {});
  // EndDoc: no page more is drawn, and the last one goes to the job.
  void endDoc();
  // Why the job refused the first page it refused; empty while it took every page.
  const QString& error() const { return error_; }

 private:
  void handOver(DrawnPage& page);
  PrintedPage print(int32_t page);

  const OpenedJob& job_;
  PageDrawing drawing_;
  int32_t pageCount_;
  std::optional<PageDrawingThreads> threads_;
  std::optional<DrawnPage> pending_;  // the page drawn last, not yet handed over
  QString error_;
};

}  // namespace qlt
