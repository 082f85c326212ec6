/*
 * Builds a page-less printer context at a known resolution and the twips per dot it gives, falling
 * back to the screen's pixel when the resolution is 0 or less.
 */
#include "render/measuring_printer.h"

#include "platform/screen_metrics.h"

namespace qlt {

std::optional<DeviceContext> MeasuringPrinter(int dpi) {
  if (dpi <= 0) return std::nullopt;
  return PrinterContext(nullptr, dpi, dpi);
}

float PrinterTwipsPerPixelX(int dpi) {
  const std::optional<DeviceContext> printer = MeasuringPrinter(dpi);
  return printer ? printer->twipsPerPixelX : TwipsPerPixelX();
}

float PrinterTwipsPerPixelY(int dpi) {
  const std::optional<DeviceContext> printer = MeasuringPrinter(dpi);
  return printer ? printer->twipsPerPixelY : TwipsPerPixelY();
}

}  // namespace qlt
