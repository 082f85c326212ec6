#include "platform/page_printer.h"

#include <algorithm>
#include <utility>

namespace qlt {

namespace {

constexpr float kTwipsPerInch = 1440.0f;

}  // namespace

PagePrinter::PagePrinter(QSize pixels, int dpiX, int dpiY, PageOutput output, PrinterModelSink* sink)
    : surface_(pixels, kTwipsPerInch / static_cast<float>(std::max(1, dpiX)),
               kTwipsPerInch / static_cast<float>(std::max(1, dpiY))),
      output_(std::move(output)),
      sink_(sink) {}

void PagePrinter::newPage() {
  if (output_) output_(surface_.image());
  surface_.clear();
  ++pageNumber_;
}

void PagePrinter::endDoc() {
  if (output_) output_(surface_.image());
}

void PagePrinter::writeControlText(QStringView controlFont, const QString& text) {
  fontName = controlFont.toString();
  if (sink_ != nullptr) sink_->controlText({pageNumber_, fontName, text});
}

}  // namespace qlt
