#pragma once
// The pictures of image parts. An image part carries its picture file in its `embedded` bytes:
// read from the document, taken from a file the user chose (read once), from the scanner or the
// clipboard. The picture as decoded goes into the document's picture store as the part's
// picDefImage picture; the picture turned by the part's rotation as its picDispImage picture,
// which the canvas, the previews and the printer draw. Pictures are decoded and passed through memory: drawing writes no file. The routines
// work on image part n of a document and never fail loudly: a picture that cannot be had shows as a
// blank picture, and one refused for the label's bound (below) is marked refused in the store
// (PictureStore::isRefused) for the drawings to tell. A picture is decoded at no more pixels than
// its part's size needs at the resolution it is drawn at: the printer's for a print and its
// preview, and by default (what an edit makes); the canvas's at its zoom for the pictures the
// editor's canvas decodes first, as it opens a document. A picture file of a few kilobytes may
// claim a quarter gigabyte of pixels, and a label never shows more than a few thousand across.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace qlt {

// The most pixels the pictures of a label's image parts may be decoded at together, at the
// resolution they are drawn at: a camera photo of 50 megapixels at its own size, or photos
// covering an A4 page at 600 dpi (35 million) and half as much again. Each part holds its
// picture at most twice (as loaded and as shown, 4 bytes a pixel; an opaque picture of 24 bits a
// pixel shares one), so that a label's pictures take at most 384 MiB. The pixels are told by the
// pictures' headers before any is decoded: a label past the bound has each of its pictures
// refused at once, each part keeping its size, and every drawing of one fails naming the part,
// the pixels and the bound.
inline constexpr int64_t kMaxLabelPicturePixels = int64_t{3} << 24;

class Document;
struct PartsRec;

// Each routine comes in two forms. The one given `part`, the record an edit of `doc` stages for
// one of its parts (PartsEditor::change), changes that record, which the edit then writes. The
// one given a part number writes the document's own record at once, as drawing does with what
// it works out (Document::refreshPart): no undo step, no changed mark, nothing told to the
// views; for a part an edit has already written, or a document being built.

// The bytes of a picture file become image part n's picture; sPicPath and sImagePath then name
// it as a document stores it (by `windowNumber`, the number of the editor window that shows the
// document, 0 where none does), and the part's display picture is made anew at its next drawing.
void TakePictureBytes(Document& doc, PartsRec& part, QByteArray bytes, int16_t windowNumber = 0);
void TakePictureBytes(Document& doc, int16_t n, QByteArray bytes, int16_t windowNumber = 0);

// TakePictureBytes with the picture file at `path` (a file the user chose), read once; never a
// path of the program's own ("\tmp\..."). False, and the part unchanged, when it is not a
// regular file, is larger than a picture file may be (picture_limits.h) or cannot be read.
bool TakePictureFile(Document& doc, PartsRec& part, const QString& path, int16_t windowNumber = 0);
bool TakePictureFile(Document& doc, int16_t n, const QString& path, int16_t windowNumber = 0);

// Takes the picture of image part n: a scanned picture (iImageWay 1) goes into its bytes as a
// JPEG file first, named by `windowNumber` as TakePictureBytes names it. The picture its bytes hold goes into the document's picture arrays. A part of size
// 0 x 0 takes the picture's size: one picture pixel per printer dot when dpi is 0, else the
// picture's pixels at dpi dots per inch; then the percentage iImageOpt, when not 0, scales it
// once and is cleared.
// The picture is decoded for the part's size at `drawnDpi` (0: the printer's resolution); a part
// of size 0 x 0 takes its size from the picture's header where it tells it, before decoding.
void LoadImageParts(Document& doc, PartsRec& part, double dpi, int16_t windowNumber = 0, double drawnDpi = 0);
void LoadImageParts(Document& doc, int16_t n, double dpi, int16_t windowNumber = 0, double drawnDpi = 0);

// Turns the picture of the part's bytes clockwise by the part's rotation (white where the turn
// leaves area uncovered) into the part's display picture, reduced to the colours of its
// source's bits per pixel; a picture that cannot be read or turned (a rotation other than 0, 90,
// 180 or 270, which no picture is turned by) gives the blank picture. A
// part of size 0 x 0 takes the turned picture's size at one picture pixel per printer dot. The
// right and bottom edges and their copies are set from the left and top edges and the size in
// every case.
// The picture is decoded for the part's size at `drawnDpi` (0: the printer's resolution).
void RebuildImageBitmap(Document& doc, PartsRec& part, double drawnDpi = 0);
void RebuildImageBitmap(Document& doc, int16_t n, double drawnDpi = 0);

// What every drawing of image part n does first: when the part has no display picture yet, it
// is loaded and rebuilt from the part's bytes; when the part needs more pixels than its picture
// was decoded for at `drawnDpi`, the resolution the drawing is made at (the printer's as the
// caller asked it once for all its parts, or the canvas's; 0 for the printer's), the picture is
// rebuilt. True when it did either.
bool LoadMissingImagePicture(Document& doc, int16_t n, double drawnDpi);

// The resolution the editor's canvas shows the document at: the screen's at the document's zoom.
double CanvasPictureDpi(const Document& doc);

// The pixels the pictures of the document's image parts would take together when printed, with
// `part` (the record an edit stages) among them, when that passes kMaxLabelPicturePixels.
std::optional<int64_t> PrintedPicturesPastBound(const Document& doc, const PartsRec& part);

}  // namespace qlt
