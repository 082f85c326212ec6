#pragma once
// The pictures of a two-dimensional code part, made in memory from its data:
//   printer  the picture the part is measured from, its modules iCellSize (PDF417: iPdfWidth x
//            iPdfHeight) printer dots. QR and Micro QR: the symbol with its quiet zone (4
//            modules, 2 for Micro QR, none with bQuietZone 1) and a white margin of 74 twips on
//            its right and bottom, stating the printer's resolution (qr_part_picture.h).
//            DataMatrix and PDF417: the bitmap of a picture box at the screen's resolution
//            holding the symbol at the printer's size. Only its header is ever made.
//   screen   the same symbol with modules magnified (ScreenMagnification of iCellSize, of
//            iPdfHeight for PDF417), which the layout view and the previews stretch over the
//            part.
// Both are turned clockwise by the part's rotation. The QR version is the smallest that holds
// the data.

#include <QImage>
#include <QString>
#include <optional>

#include "core/parts_rec.h"
#include "platform/device_context.h"
#include "platform/picture/picture_header.h"
#include "symbology/matrix/module_matrix.h"

namespace qlt {

struct QrPartSymbol;

// What the pictures are made for: the printer (its resolution, no painter needed) and the
// length of the screen's pixel in twips.
struct PictureResolution {
  DeviceContext printer;
  float screenTwipsPerPixelX = 15.0f;
  float screenTwipsPerPixelY = 15.0f;
};

// What a screen shows of a part: its screen picture, and the header of its printer picture,
// which sizes the part.
struct TwoDScreenPicture {
  PictureHeader printer;
  QImage screen;
};

// A printer of `dpi` (the one the document prints on) and the screen; nothing when the printer
// cannot be asked (`dpi` 0).
std::optional<PictureResolution> PrinterPictureResolution(int dpi);

// The magnification of the screen picture by module size or row height in printer dots:
// 4 below 50, 3 below 100, 2 below 150, else 1.
int16_t ScreenMagnification(int16_t dots);

// What a screen shows of the part (data: its data text for its data mode, in escape notation)
// by its 2D kind: a QR code's printer picture is never made, its header is known from the
// symbol. Nothing when the kind has no symbol, the data has none or a picture cannot be made.
std::optional<TwoDScreenPicture> MakeTwoDScreenPicture(const PartsRec& part, const QString& data,
                                                       const PictureResolution& resolution);

// The same from the part's symbol: its QR code, or its DataMatrix or PDF417 module matrix.
std::optional<TwoDScreenPicture> TwoDScreenPictureOf(const PartsRec& part, const QrPartSymbol& symbol,
                                                     const PictureResolution& resolution);
std::optional<TwoDScreenPicture> TwoDScreenPictureOf(const PartsRec& part, const ModuleMatrix& symbol,
                                                     const PictureResolution& resolution);

// The header of the part's printer picture alone, which sizes the part, found without making a
// picture.
std::optional<PictureHeader> TwoDPrinterHeader(const PartsRec& part, const QString& data,
                                               const PictureResolution& resolution);

}  // namespace qlt
