#pragma once
// The pages of a run drawn ahead on several threads while the run takes them in order: each
// thread draws the next page no thread has begun, a few pages ahead of the run at most. The
// run's own thread is one of them: it draws a page itself when it needs one no thread has
// begun (the first, or every page of a run on one thread), and pages ahead while it waits. A
// page that fails ends the drawing after it; a run that stops early drops what was drawn ahead.
// Whichever thread draws a page, it is the same page.

#include <QImage>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "print/page_drawer.h"

class QThread;

namespace qlt {

class PageDrawingThreads {
 public:
  // A new recorder for one more drawing thread; null for a job of page rasters.
  using RecorderMaker = std::function<std::unique_ptr<pdf::PdfPageRecorder>()>;

  // Pages 1 to `pageCount` of `drawing` (which must outlive this) on `threads` threads (0: one
  // for each processor, with no more rasters under way than memory allows). Recorders are made
  // here, on the caller's thread.
  PageDrawingThreads(const PageDrawing& drawing, int32_t pageCount, int threads, const RecorderMaker& recorder);
  // Stops: the pages under way are finished and dropped.
  ~PageDrawingThreads();
  PageDrawingThreads(const PageDrawingThreads&) = delete;
  PageDrawingThreads& operator=(const PageDrawingThreads&) = delete;

  // Page `page`, the page after the one taken last (from 1), drawn: waits for its thread, or
  // draws it on this one when no thread has begun it.
  DrawnPage take(int32_t page);
  // A page the job is done with: its raster, or the content this thread's drawer made, to be
  // drawn on again.
  void giveBack(DrawnPage& page);
  // No more pages are begun; those under way are finished and dropped.
  void stop();

 private:
  void startThreads();
  void work(PageDrawer& drawer);
  // Whether a page may be begun now: one is left, not too far ahead of the run. Under the lock.
  bool mayBegin() const;
  // Page `page`, begun by this thread, drawn with `drawer` and kept until it is taken.
  void drawAhead(PageDrawer& drawer, int32_t page);
  // A raster to draw on: one given back, or none (the drawer makes one).
  QImage blankRaster();

  const PageDrawing& drawing_;
  int32_t last_;           // the last page to draw
  int32_t ahead_;          // how many pages past the one taken last may be drawn
  std::mutex mutex_;
  std::condition_variable changed_;
  int32_t next_ = 1;       // the next page no thread has begun
  int32_t taken_ = 0;      // the page taken last
  bool stopping_ = false;
  std::map<int32_t, DrawnPage> drawn_;
  std::vector<QImage> blanks_;
  std::unique_ptr<PageDrawer> own_;  // this thread's
  std::vector<std::unique_ptr<PageDrawer>> drawers_;
  std::vector<std::unique_ptr<QThread>> threads_;
};

}  // namespace qlt
