/*
 * Turns the job's page calls into finished pages. Each constructor builds a drawing surface at the
 * device's twips per dot and says where a finished page goes: to a raster output callback, to a
 * vector painter's page-end callback, or nowhere when pages are drawn apart. newPage and endDoc
 * pass the current page on through pageEnded. beginPage either chains newPage for pages in order
 * or clears the surface and renumbers for pages drawn apart, whose rasters are then taken with
 * takeRaster.
 */
#include "platform/page_printer.h"

#include <algorithm>
#include <utility>

namespace qlt {

namespace {

constexpr float kTwipsPerInch = 1440.0f;

// A dpi of zero or below is taken as 1, so this never divides by zero. At 300 dpi a dot is 1440 /
// 300 = 4.8 twips.
float TwipsPerDot(int dpi) { return kTwipsPerInch / static_cast<float>(std::max(1, dpi)); }

}  // namespace

PagePrinter::PagePrinter(QSize pixels, int dpiX, int dpiY, PageOutput output, PrinterModelSink* sink)
    : surface_(pixels, TwipsPerDot(dpiX), TwipsPerDot(dpiY)), output_(std::move(output)), sink_(sink) {}

PagePrinter::PagePrinter(QPainter& vector, QSize pixels, int dpiX, int dpiY, std::function<void()> pageEnded,
                         PrinterModelSink* sink)
    : surface_(vector, pixels, TwipsPerDot(dpiX), TwipsPerDot(dpiY)), vectorPageEnded_(std::move(pageEnded)), sink_(sink) {}

PagePrinter::PagePrinter(Apart, QSize pixels, int dpiX, int dpiY, PrinterModelSink* sink)
    : surface_(pixels, TwipsPerDot(dpiX), TwipsPerDot(dpiY)), sink_(sink), apart_(true) {}

PagePrinter::PagePrinter(Apart, QPainter& vector, QSize pixels, int dpiX, int dpiY, PrinterModelSink* sink)
    : surface_(vector, pixels, TwipsPerDot(dpiX), TwipsPerDot(dpiY)), sink_(sink), apart_(true) {}

void PagePrinter::beginPage(int page) {
  if (!apart_) {
    // Page 1 is drawn on the surface as it was built, so only a later page ends the one before it.
    if (page > 1) newPage();
    return;
  }
  surface_.clear();
  pageNumber_ = page;
}

QImage PagePrinter::takeRaster(QImage blank) { return surface_.exchangeImage(std::move(blank)); }

void PagePrinter::newPage() {
  pageEnded();
  surface_.clear();
  ++pageNumber_;
}

void PagePrinter::endDoc() { pageEnded(); }

void PagePrinter::pageEnded() {
  if (surface_.isVector()) {
    if (vectorPageEnded_) vectorPageEnded_();
  } else if (output_) {
    output_(surface_.image());
  }
}

void PagePrinter::writeControlText(QStringView controlFont, const QString& text) {
  fontName = controlFont.toString();
  if (sink_ != nullptr) sink_->controlText({pageNumber_, fontName, text});
}

}  // namespace qlt
