/*
 * Builds a printer's context: at 300 dpi one pixel is 1440 / 300 = 4.8 twips.
 */
#include "platform/device_context.h"

namespace qlt {

DeviceContext PrinterContext(QPainter* painter, int dpiX, int dpiY) {
  constexpr float kTwipsPerInch = 1440.0f;
  return {painter, kTwipsPerInch / static_cast<float>(dpiX), kTwipsPerInch / static_cast<float>(dpiY)};
}

}  // namespace qlt
