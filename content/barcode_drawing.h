#pragma once
// A one-dimensional barcode part (BarType 0 to 21) drawn through the bar entry points: straight
// onto the printer's page, or into the part's picture file at the printer's resolution. The
// data has been prepared (PrepareBarcodeData) and is in escape notation. Type 10 and the GS1
// DataBar types 22 to 27 are not drawn here. Both take the part's defaults into its record as
// ComputeBarDrawingValues does.

#include <QString>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

// Draws part partNo of the current document on the printer's page with the top-left corner of
// the turned symbol at the part's position plus the offsets (twips), on whole printer dots.
// Nothing is drawn without a painter or when the data does not make a symbol.
void PrintBarcode(const DeviceContext& printer, int16_t partNo, const QString& data, double xOffset, double yOffset);

// Writes the part's symbol at the current printer's resolution to the path (a PNG picture,
// whatever the name says), with a white margin of 74 twips on the right and at the bottom: the
// margin the part's measuring takes off, so that the part's box is the symbol's own extent.
// When nothing is drawn (data that makes no symbol, type 10, no printer) no file is left at
// the path, so that no picture of older data stands for it.
void DrawBarcodeMeta(int16_t partNo, const QString& data, const QString& metafilePath);

}  // namespace qlt
