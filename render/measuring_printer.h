#pragma once
// The current printer as the picture makers measure on it: its resolution, without a page.

#include <optional>

#include "platform/device_context.h"

namespace qlt {

// A device context without painter at the current printer's resolution; nothing when the
// printer cannot be asked.
std::optional<DeviceContext> MeasuringPrinter();

// The length of one printer dot in twips across and down; the screen's pixel when the printer
// cannot be asked, so that a picture then takes one dot per screen pixel.
float PrinterTwipsPerPixelX();
float PrinterTwipsPerPixelY();

}  // namespace qlt
