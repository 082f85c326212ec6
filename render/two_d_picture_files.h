#pragma once
// The picture files of a two-dimensional code part, kept in the document slot's folder of the
// work folder under one base name (sPicPath holds the base once a picture is made):
//   QR and Micro QR   base & ".wmf"  the printer picture, drawn at its natural size;
//   DataMatrix, PDF417 base & ".bmp" the picture the part is measured from;
//   every kind        base & ".jpg"  the screen picture, stretched to the part's size.
// Every picture is written without loss (PNG under the names above, BMP for ".bmp"), so no
// module comes out blurred. A picture maker that fails removes the part's pictures, so that
// no picture of older data is ever drawn in place of the one that could not be made.

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "render/two_d_pictures.h"

namespace qlt {

inline const QString kPrinterMetafileExtension = QStringLiteral(".wmf");
inline const QString kMeasuredBitmapExtension = QStringLiteral(".bmp");
inline const QString kScreenPictureExtension = QStringLiteral(".jpg");

// The base of part n's pictures: the slot folder of DocNo and the name sPicPath ends in, or a
// new name when sPicPath is empty. Empty when no folder or name can be had.
QString TwoDPictureBase(int16_t n);

// The base of the pictures part n has now; empty when sPicPath names none (no name is taken).
QString PresentTwoDPictureBase(int16_t n);

// Removes the pictures at the base; nothing for an empty base.
void RemoveTwoDPictures(const QString& base);

// The magnification of the screen picture by module size or row height in printer dots:
// 4 below 50, 3 below 100, 2 below 150, else 1.
int16_t ScreenMagnification(int16_t dots);

// Writes the screen picture at base & ".jpg"; false when it was not written.
bool SaveScreenPicture(const QImage& picture, const QString& base);

// What makes a kind's pictures in memory (two_d_pictures.h).
using TwoDPictureMaker = std::optional<TwoDPictures> (*)(const PartsRec& part, const QString& data,
                                                         const PictureResolution& resolution);

// Makes the pictures of part n of the current document for the current printer and screen,
// writes them (the printer picture at base & printerExtension, a PNG for ".wmf" and a bitmap
// for ".bmp") and sizes the part from the printer picture (mode as for MeasureTwoDPart). 0
// when made; -1 when the data has no symbol or a picture could not be written, and then the
// part has no pictures.
int16_t WriteTwoDPictures(int16_t n, const QString& data, int16_t mode, TwoDPictureMaker make,
                          const QString& printerExtension);

// Sizes part n from the picture file just written. mode 0: the part is at the document's zoom
// and is brought to 100 % around the measuring; any other mode: the document is at 100 %.
// False when the file is no picture.
bool MeasureTwoDPart(int16_t n, const QString& file, int16_t mode);

}  // namespace qlt
