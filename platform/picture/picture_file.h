#pragma once
// Picture files as pictures: BMP (1, 4, 8 and 24 bits per pixel, RLE too), JPEG, PCX, GIF, PNG
// and Windows metafiles are loaded into a QImage, turned, and written as BMP, JPEG or PNG. The
// format of a file is told by its content, never by its name. Decoding keeps to the limits of
// picture_limits.h. Pictures are opaque: what a file leaves transparent is white.
//
// Metafiles are drawn by our own player (wmf_player.h), which draws Japanese text right; one
// that uses a record the player does not draw goes to GraphicsMagick instead.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/picture/picture_header.h"

namespace qlt {

enum class PictureSaveFormat { kBmp, kJpeg, kPng };

// The picture of the file as an RGB32 image, with the file's resolution when it states one; a
// null image when the file is not a regular file, is damaged, over the limits or not one of
// the formats above. A metafile is drawn at metafileDpi dots per inch (0: the screen's
// resolution). A caller that knows how many pixels across and down it will draw the picture
// at gives them as `needed`: a picture with more is decoded evenly smaller (picture_scale.h),
// never holding its whole size in memory where its format allows (JPEG, PNG and metafiles),
// and its resolution is lowered in step. A damaged PNG needed smaller is never decoded whole to
// show what it can: it is a picture that cannot be read.
// The header of the file, as ReadPictureHeader reads it, goes to `fileHeader` when one is given
// (and the file was opened): the header is read once.
QImage LoadPicture(const QString& path, double metafileDpi = 0, QSize needed = {}, PictureHeader* fileHeader = nullptr);

// LoadPicture on the bytes of a picture file held in memory (no more than a picture file may
// hold, picture_limits.h).
QImage DecodePicture(QByteArray bytes, double metafileDpi = 0, QSize needed = {}, PictureHeader* fileHeader = nullptr);

// The pixels DecodePicture gives the bytes (for `needed`, at `metafileDpi`), told from their
// header without decoding them; empty when they hold no picture it reads (one beyond the
// limits too), or a metafile without the placeable header that states its extent (its size is
// known once it is drawn).
QSize DecodedPictureSize(QByteArrayView bytes, double metafileDpi = 0, QSize needed = {});

// The picture turned clockwise by degrees; the turned picture takes the turned extent and any
// area the turn leaves uncovered is white. A null image when the turn cannot be made.
QImage TurnPicture(const QImage& picture, int degrees);

// Writes the picture to path with the picture's resolution: BMP uncompressed at 1 (black and
// white), 4 or 8 (nearest 16 or 256 colours) or 24 bits per pixel, any other count taking the
// next of these above it (24 at most, and for 0 or less); JPEG at 24 bits per pixel; PNG without loss
// (bitsPerPixel is not used). The file is written whole or not at all: on failure an older
// file of that name stays as it was. False when the file was not written.
bool SavePicture(const QImage& picture, const QString& path, PictureSaveFormat format, int bitsPerPixel = 24);

// The bytes SavePicture writes, held in memory; empty when the picture cannot be written.
QByteArray EncodePicture(const QImage& picture, PictureSaveFormat format, int bitsPerPixel = 24);

}  // namespace qlt
