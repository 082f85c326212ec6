// The pages of a job its client draws across calls (the automation library's jobs kept open):
// each page reaches the job as the client ends it, at NewPage or EndDoc, recorded as vectors
// when the job takes recorded pages and the labels allow, as a recorded raster when they do not,
// and as a page raster on a job that takes no recorded pages; the first page the job refuses
// leaves its reason, and no page after it is offered. The job is asked once how it takes its
// pages: at the start for labels drawn as vectors, at the first page for labels on rasters.

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QTransform>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_page_recorder.h"
#include "platform/pdf/pdf_resources.h"
#include "platform/print_job_output.h"
#include "print/job_page_printer.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
const QSize kPixels(600, 300);

enum class Came { kVector, kRecordedRaster, kRaster };

// A job that takes recorded pages (when `recorded`) or page rasters, keeping how each page
// came; it refuses the page numbered `refused` (0: none).
class KeepingOutput : public PrintJobOutput {
 public:
  KeepingOutput(bool recorded, int refused) : recorded_(recorded), refused_(refused) {}

  std::unique_ptr<pdf::PdfPageRecorder> pageRecorder() override {
    ++asked;
    if (!recorded_) return nullptr;
    return std::make_unique<pdf::PdfPageRecorder>(resources_, QSizeF(kPixels), kDpi, QTransform());
  }
  bool addRecordedPage(const pdf::PdfPage& page) override {
    return take(page.images.empty() ? Came::kVector : Came::kRecordedRaster);
  }
  bool addPage(const QImage& page) override { return page.size() == kPixels && take(Came::kRaster); }
  bool finish() override { return true; }
  void abandon() override {}
  QString errorString() const override { return QStringLiteral("The queue stopped."); }

  std::vector<Came> pages;
  int offered = 0;
  int asked = 0;  // for a recorder

 private:
  bool take(Came came) {
    if (++offered == refused_) return false;
    pages.push_back(came);
    return true;
  }

  bool recorded_;
  int refused_;
  pdf::PdfResources resources_;
};

TEST(JobPagePrinterTest, EachPageReachesTheJobAsTheClientEndsItInTheJobsOwnWay) {
  struct Row {
    int number;
    bool recorded;        // the job takes recorded pages
    bool vectorDrawable;  // the labels look the same drawn as vectors
    int refused;          // the page the job refuses; 0: none
    Came came;            // how every page it takes comes
    std::size_t taken;    // the pages it takes of three
    int offered;          // the pages it was offered
  };
  const Row table[] = {
      {1, true, true, 0, Came::kVector, 3, 3},
      {2, true, false, 0, Came::kRecordedRaster, 3, 3},
      {3, false, true, 0, Came::kRaster, 3, 3},
      {4, false, false, 0, Came::kRaster, 3, 3},
      {5, true, true, 2, Came::kVector, 1, 2},
      {6, false, false, 1, Came::kRaster, 0, 1},
  };
  for (const Row& row : table) {
    OpenedJob job;
    auto owned = std::make_unique<KeepingOutput>(row.recorded, row.refused);
    KeepingOutput& output = *owned;
    job.output = std::move(owned);
    job.pixels = kPixels;
    job.dpi = kDpi;
    JobPagePrinter pages(job, row.vectorDrawable);
    // Labels drawn on rasters ask at their first page, whose printer-model settings may choose
    // how the printer takes the pages.
    EXPECT_EQ(output.asked, row.vectorDrawable ? 1 : 0) << "row " << row.number << ": asked at the start";
    EXPECT_EQ(pages.printer().surface().isVector(), row.recorded && row.vectorDrawable) << "row " << row.number;
    for (int ended = 1; ended <= 3; ++ended) {
      if (ended < 3) {
        pages.printer().newPage();
      } else {
        pages.printer().endDoc();
      }
      const int expected = row.refused == 0 ? ended : std::min(ended, row.refused);
      EXPECT_EQ(output.offered, expected) << "row " << row.number << ", page " << ended
                                          << ": offered as it ended, none after a refused one";
    }
    EXPECT_EQ(output.offered, row.offered) << "row " << row.number;
    EXPECT_EQ(output.asked, 1) << "row " << row.number << ": asked once";
    EXPECT_EQ(output.pages, std::vector<Came>(row.taken, row.came)) << "row " << row.number;
    EXPECT_EQ(pages.error(), row.refused == 0 ? QString() : QStringLiteral("The queue stopped."))
        << "row " << row.number;
  }
}

}  // namespace
}  // namespace qlt
