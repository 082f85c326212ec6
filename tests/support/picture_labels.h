#pragma once
// Labels of image parts that once cost minutes and gigabytes: many large pictures, each within the
// bounds on one picture but together far past what a label's pictures may hold
// (kMaxLabelPicturePixels, render/image_part_pictures.h), and a picture turned by an angle that
// is no quarter turn. The fuzz regressions hold them as documents (tests/fuzz), the light tests
// open them through every program.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/parts_rec.h"
#include "render/image_part_pictures.h"

namespace qlt::test {

// A grey PNG of `side` x `side` pixels, white but for its dark top-left quarter: 8000 pixels a
// side compress to about 90 KB.
QByteArray SquarePicturePng(int side);

// `count` image parts 10 cm square, named "PIC1" onwards, drawn in their order, a little apart,
// each holding the picture's bytes. At 300 dpi each needs 1182 x 1182 pixels: a picture of
// kFillingPictureSide pixels a side is shown at its own size, and kFillingPictureParts of them
// fill the label's bound exactly; one more passes it.
std::vector<PartsRec> PictureLabelParts(int count, const QByteArray& picture);
inline constexpr int kFillingPictureSide = 1024;
inline constexpr int kFillingPictureParts =
    static_cast<int>(kMaxLabelPicturePixels / (int64_t{kFillingPictureSide} * kFillingPictureSide));

// An image part 15 cm square turned by 29,696 degrees (176 past whole turns) holding a metafile
// that claims a box of 6347 x 7928 pixels: drawn for the part, 3402 x 4250 pixels, within the
// label's bound.
PartsRec TurnedMetafilePart();

// The parts as a document of one label on the built-in PDF printer's A4 paper, written to
// `path`: whether it was.
bool WriteA4Label(const QString& path, const std::vector<PartsRec>& parts);

}  // namespace qlt::test
