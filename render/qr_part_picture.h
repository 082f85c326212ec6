#pragma once
// QR code parts (2D kinds 0 model 1, 1 model 2, 2 Micro QR): the symbol of their data, the
// screen picture made from it (two_d_pictures.h), and the printer picture as the header that
// sizes the part and the runs of its dark modules, which the printer's page fills without the
// picture ever being made.

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "platform/picture/picture_header.h"
#include "platform/run_picture.h"
#include "symbology/matrix/module_matrix.h"
#include "render/two_d_pictures.h"

namespace qlt {

// A part's QR code as every picture of it shows it: the modules turned clockwise by the part's
// rotation (any rotation but a quarter turn leaves them as they are), the quiet zone in modules
// and the colour of the dark modules.
struct QrPartSymbol {
  ModuleMatrix matrix;
  int quiet = 0;
  QColor colour;
};

// Encodes data (the part's data text for its data mode, in escape notation; iQrMode 3 hands it
// over as bytes, every other mode as text) at the part's error-correction level, in the
// smallest version that holds it. Nothing when the data has no symbol or the part no module
// size.
std::optional<QrPartSymbol> MakeQrPartSymbol(const PartsRec& part, const QString& data);

// The printer picture as runs, modules of iCellSize printer dots, with the header of the
// picture it stands for (its size, the measuring margin included, and the printer's
// resolution), which sizes the part. Nothing when the symbol makes no picture.
struct QrPrinterRuns {
  RunPicture runs;
  PictureHeader header;
};
std::optional<QrPrinterRuns> MakeQrPrinterRuns(const QrPartSymbol& symbol, const PartsRec& part,
                                               const DeviceContext& printer);

// The header alone.
PictureHeader QrPrinterHeader(const QrPartSymbol& symbol, const PartsRec& part, const DeviceContext& printer);

// The screen picture: modules of ScreenMagnification(iCellSize) printer dots in screen pixels.
QImage QrScreenPicture(const QrPartSymbol& symbol, const PartsRec& part, const PictureResolution& resolution);
// Its size, found without drawing it; an empty size when it cannot be drawn.
QSize QrScreenPictureSize(const QrPartSymbol& symbol, const PartsRec& part, const PictureResolution& resolution);

}  // namespace qlt
