#pragma once
// QR code parts (2D kinds 0 model 1, 1 model 2, 2 Micro QR): their pictures (two_d_pictures.h),
// in memory or as the files base & ".wmf" (the printer picture) and base & ".jpg" (the screen
// picture).

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "render/two_d_pictures.h"

namespace qlt {

// Encodes data (the part's data text for its data mode, in escape notation; iQrMode 3 hands it
// over as bytes, every other mode as text) at the part's error-correction level and makes both
// pictures in memory; nothing when the data has no symbol or the part no module size.
std::optional<TwoDPictures> MakeQrPictures(const PartsRec& part, const QString& data,
                                           const PictureResolution& resolution);

// Writes both pictures of part n of the current document and sizes the part from the printer
// picture (mode as for MeasureTwoDPart). 0 when made; -1 when the data has no symbol or a
// picture could not be written: the part then keeps its size and has no pictures.
int16_t MakeQrImage(int16_t n, const QString& data, int16_t mode);

}  // namespace qlt
