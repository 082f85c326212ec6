#pragma once
// A one-dimensional barcode part (BarType 0 to 21) made by Encode and drawn by Paint: straight
// onto the printer's page, or as the part's picture at the printer's resolution in memory. The
// data has been prepared (PrepareBarcodeData) and is in escape notation. Type 10 and the GS1
// DataBar types 22 to 27 are not drawn here.

#include <QImage>
#include <QString>
#include <cstdint>

#include "core/parts_rec.h"
#include "platform/device_context.h"

namespace qlt {

// Draws the part on the printer's page with the top-left corner of the turned symbol at the
// part's position plus the offsets (twips), on whole printer dots. Nothing is drawn without a
// painter or when the data does not make a symbol, nor a symbol larger than any picture may be
// (kBarTooLarge). The part is not changed: its font defaults are taken without being written.
// The result of making the symbol (kBarDrawn when the symbol was drawn; kBarDrawn too without a
// painter, which draws nothing on purpose).
int PrintBarcode(const DeviceContext& printer, const PartsRec& part, const QString& data, double xOffset,
                 double yOffset);

// The part's symbol at `dpi` dots per inch as the picture the views paint: the symbol with a
// white margin of 74 twips on the right and at the bottom, the margin the part's measuring
// takes off, so that the part's box is the symbol's own extent. A null picture when nothing is
// drawn (data that makes no symbol, type 10, no resolution, a picture larger than any may be,
// found before any memory is asked for it).
QImage BarcodePicture(const PartsRec& part, const QString& data, int dpi);

// The pixels BarcodePicture asks for the part, found without drawing: the symbol's picture and
// the same with its margin; 0 when it draws none.
int64_t BarcodePicturePixels(const PartsRec& part, const QString& data, int dpi);

// Whether the data (prepared) makes the part's symbol by the symbology's own rules: digit counts
// of JAN, EAN and UPC and their add-ons, the characters the type takes, a check digit that the
// data carries. The part's widths, height and human-readable line play no part. Type 10 and the
// GS1 DataBar types, which are not drawn here, answer true.
bool BarcodeDataEncodes(const PartsRec& part, const QString& data);

}  // namespace qlt
