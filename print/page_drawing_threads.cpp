#include "print/page_drawing_threads.h"

#include <QThread>
#include <algorithm>
#include <exception>

#include "platform/shared_font_files.h"

namespace qlt {

namespace {

// Memory that the page rasters under way may take at most.
constexpr int64_t kRasterBudget = int64_t{512} << 20;

int Processors() { return std::max(1, QThread::idealThreadCount()); }

}  // namespace

PageDrawingThreads::PageDrawingThreads(const PageDrawing& drawing, int32_t pageCount, int threads,
                                       const RecorderMaker& recorder)
    : drawing_(drawing), last_(pageCount) {
  int count = threads > 0 ? threads : Processors();
  if (!drawing.vector && threads <= 0) {
    // Every page under way holds a raster of the page: as many as fit the budget.
    const int64_t bytes = std::max<int64_t>(1, int64_t{drawing.pixels.width()} * drawing.pixels.height() * 4);
    count = static_cast<int>(std::clamp<int64_t>(kRasterBudget / bytes / 2, 1, count));
  }
  // Rasters are large: a page ahead a thread; recorded vector pages are small.
  ahead_ = drawing.vector ? 2 * count : count;
  own_ = std::make_unique<PageDrawer>(drawing_, recorder ? recorder() : nullptr, true);
  if (count > 1) {
    // This thread is one of them: it draws the pages ahead while it waits for the next. Each
    // drawing thread keeps a font engine of its own (a mapping of each font file it draws
    // text in) and a heap; one thread fewer keeps one set less.
    for (int i = 1; i < count; ++i) {
      drawers_.push_back(std::make_unique<PageDrawer>(drawing_, recorder ? recorder() : nullptr));
    }
    // The first page is this thread's, whose fonts are ready: the other threads start once it
    // is drawn, so that they do not slow it down while they make theirs.
    next_ = 2;
  }
}

void PageDrawingThreads::startThreads() {
  if (drawers_.empty() || !threads_.empty()) return;
  // The first thread starts the others, so that this one goes on at once. The fonts the first
  // page opened are read from one mapping by every thread (they would map them each).
  threads_.resize(drawers_.size());
  threads_[0].reset(QThread::create([this, fonts = FontFilesOfThisThread()] {
    ShareFontFiles(fonts);
    for (std::size_t i = 1; i < drawers_.size(); ++i) {
      threads_[i].reset(QThread::create([this, i] { work(*drawers_[i]); }));
      threads_[i]->start();
    }
    work(*drawers_[0]);
  }));
  threads_[0]->start();
}

PageDrawingThreads::~PageDrawingThreads() { stop(); }

void PageDrawingThreads::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The first thread first: once it has ended, it has started every other.
  for (const std::unique_ptr<QThread>& thread : threads_) {
    if (thread) thread->wait();
  }
  threads_.clear();
}

QImage PageDrawingThreads::blankRaster() {
  const std::lock_guard lock(mutex_);
  if (blanks_.empty()) return {};
  QImage blank = std::move(blanks_.back());
  blanks_.pop_back();
  return blank;
}

void PageDrawingThreads::giveBack(DrawnPage& page) {
  own_->reuse(page);
  if (page.raster.isNull()) return;
  const std::lock_guard lock(mutex_);
  if (blanks_.size() < drawers_.size() + 1) blanks_.push_back(std::move(page.raster));
}

bool PageDrawingThreads::mayBegin() const { return !stopping_ && next_ <= last_ && next_ <= taken_ + ahead_; }

void PageDrawingThreads::drawAhead(PageDrawer& drawer, int32_t page) {
  DrawnPage drawn;
  try {
    drawn = drawer.draw(page, blankRaster());
  } catch (const std::exception& failure) {
    // Told as the run's own drawing would have told it.
    drawn.printed.error = QString::fromStdString(failure.what());
  }
  {
    const std::lock_guard lock(mutex_);
    // Nothing after a page that failed is wanted.
    if (drawn.printed.error) last_ = std::min(last_, page);
    drawn_.emplace(page, std::move(drawn));
  }
  changed_.notify_all();
}

void PageDrawingThreads::work(PageDrawer& drawer) {
  for (;;) {
    int32_t page = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || next_ > last_ || next_ <= taken_ + ahead_; });
      if (stopping_ || next_ > last_) return;
      page = next_++;
    }
    drawAhead(drawer, page);
  }
}

DrawnPage PageDrawingThreads::take(int32_t page) {
  std::unique_lock lock(mutex_);
  taken_ = page;
  if (page == 1 || next_ == page) {
    // No thread has begun it: drawn here.
    next_ = std::max(next_, page + 1);
    lock.unlock();
    changed_.notify_all();
    DrawnPage drawn = own_->draw(page, blankRaster());
    if (!drawn.printed.error) startThreads();
    return drawn;
  }
  changed_.notify_all();
  while (!drawn_.contains(page)) {
    if (mayBegin()) {
      // A page ahead, drawn here while another thread finishes this one.
      const int32_t ahead = next_++;
      lock.unlock();
      drawAhead(*own_, ahead);
      lock.lock();
      continue;
    }
    changed_.wait(lock, [this, page] { return drawn_.contains(page) || mayBegin(); });
  }
  DrawnPage drawn = std::move(drawn_.at(page));
  drawn_.erase(page);
  return drawn;
}

}  // namespace qlt
