#pragma once
// What a picture file says about itself in its header, read without decoding the picture: its
// format (by content, never by name), bits per pixel, size and resolution.

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace qlt {

enum class PictureFileType { kUnknown, kBmp, kJpeg, kPcx, kGif, kPng, kWmf };

struct PictureHeader {
  PictureFileType type = PictureFileType::kUnknown;
  // As stored: BMP biBitCount, PCX bits per plane x planes, GIF colour-table bits, JPEG
  // components x precision, PNG bit depth x channels; 24 for a metafile (drawn in true colour);
  // 0 when the header does not say.
  int bitsPerPixel = 0;
  // Pixels; a metafile's extent in its own units.
  QSize size;
  // Dots per inch the file states, 0 when it states none; a metafile: its units per inch.
  double dpiX = 0;
  double dpiY = 0;
  // The pixels decoding gives: the size, or a GIF's first image where that is larger.
  QSize decodedSize;
  // The most pixels one byte of such a file can code (not used for a metafile).
  double pixelsPerByte = 0;
};

// The format of a picture from its first bytes (16 are enough).
PictureFileType PictureTypeOf(QByteArrayView head);

// The header of the picture file; type kUnknown when the file cannot be read, is larger than a
// picture file may be (picture_limits.h) or is not one of the formats above. Only the first
// thousand records and the first 16 MiB of the file are looked at, a step at a time: a header
// behind more (which no valid file has) is not found.
PictureHeader ReadPictureHeader(const QString& path);

// The same for the bytes of a picture file read whole (only their first 16 MiB are looked at).
PictureHeader PictureHeaderOfBytes(QByteArrayView bytes);

// The header that a picture in memory has once it is written without loss (as PNG): its size,
// and its resolution as the file states it. Type kUnknown for a null picture.
PictureHeader PictureHeaderOf(const QImage& picture);
// The same for a picture of `size` pixels of `depth` bits stating the resolution given (0: none),
// known without the picture itself.
PictureHeader PictureHeaderOf(QSize size, int depth, int dotsPerMetreX, int dotsPerMetreY);

// The file's bits per pixel (see PictureHeader); 0 when unknown.
int PictureBitsPerPixel(const QString& path);

// True when the header's picture is within the picture limits and a file of this many bytes
// can hold it in its format: a few bytes that claim a huge picture are damaged or hostile. A
// metafile is drawn at any size, within the limits of its player.
bool PictureFitsFile(const PictureHeader& header, qint64 fileBytes);

// The size at which the picture shows, in twips: its pixels at its own resolution, or at the
// screen's when the file states none; a metafile at its physical size. Empty for an unknown
// picture.
QSizeF PictureSizeTwips(const PictureHeader& header);

}  // namespace qlt
