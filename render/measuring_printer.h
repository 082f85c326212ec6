#pragma once
// A printer as the picture makers measure on it: its resolution, without a page.

#include <optional>

#include "platform/device_context.h"

namespace qlt {

// A device context without painter at `dpi` dots per inch, the resolution of the printer the
// document prints on; nothing when that printer cannot be asked (`dpi` 0).
std::optional<DeviceContext> MeasuringPrinter(int dpi);

// The length of one dot of a printer of `dpi` in twips across and down; the screen's pixel when
// the printer cannot be asked, so that a picture then takes one dot per screen pixel.
float PrinterTwipsPerPixelX(int dpi);
float PrinterTwipsPerPixelY(int dpi);

}  // namespace qlt
