#include "render/measuring_printer.h"

#include "core/printer_query.h"
#include "platform/screen_metrics.h"

namespace qlt {

std::optional<DeviceContext> MeasuringPrinter() {
  const int dpi = PrinterDpi();
  if (dpi <= 0) return std::nullopt;
  return PrinterContext(nullptr, dpi, dpi);
}

float PrinterTwipsPerPixelX() {
  const std::optional<DeviceContext> printer = MeasuringPrinter();
  return printer ? printer->twipsPerPixelX : TwipsPerPixelX();
}

float PrinterTwipsPerPixelY() {
  const std::optional<DeviceContext> printer = MeasuringPrinter();
  return printer ? printer->twipsPerPixelY : TwipsPerPixelY();
}

}  // namespace qlt
