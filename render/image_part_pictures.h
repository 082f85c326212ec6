#pragma once
// The pictures of image parts. An image part carries its picture file in its `embedded` bytes:
// read from the document, taken from a file the user chose (read once), from the scanner or the
// clipboard. The picture as decoded goes into the document's picture store as the part's
// picDefImage picture; the picture turned by the part's rotation as its picDispImage picture,
// which the canvas, the previews and the printer draw. Pictures are decoded and passed through memory: drawing writes no file. The routines
// work on image part n of a document and never fail loudly: a picture that cannot be had shows as a
// blank picture, and one refused for the label's bound (below) is marked refused in the store
// (PictureStore::isRefused) for the drawings to tell. A part that has a size has its picture decoded at no more pixels than that
// size needs at the finer of the printer's resolution and the canvas's at its largest zoom: a
// picture file of a few kilobytes may claim a quarter gigabyte of pixels, and a label never
// shows more than a few thousand across.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qlt {

// The most pixels the pictures of a label's image parts may be decoded at together, as many as
// its symbols' pictures may hold (render/symbol_cost.h): an A5 page at the canvas's largest zoom
// (3,360 x 4,760 pixels at 576 dpi), a label of 4 x 6 inches on a printer of 600 dpi. Each part
// holds its picture twice (as loaded and as shown, 4 bytes a pixel), so that the pictures of a
// label take at most 128 MiB. A picture that would pass it is refused before it is decoded: the
// part has no picture, and every drawing of it fails naming the part.
inline constexpr int64_t kMaxLabelPicturePixels = int64_t{1} << 24;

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
void LoadImageParts(Document& doc, PartsRec& part, double dpi, int16_t windowNumber = 0);
void LoadImageParts(Document& doc, int16_t n, double dpi, int16_t windowNumber = 0);

// Turns the picture of the part's bytes clockwise by the part's rotation (white where the turn
// leaves area uncovered) into the part's display picture, reduced to the colours of its
// source's bits per pixel; a picture that cannot be read or turned (a rotation other than 0, 90,
// 180 or 270, which no picture is turned by) gives the blank picture. A
// part of size 0 x 0 takes the turned picture's size at one picture pixel per printer dot. The
// right and bottom edges and their copies are set from the left and top edges and the size in
// every case.
void RebuildImageBitmap(Document& doc, PartsRec& part);
void RebuildImageBitmap(Document& doc, int16_t n);

// What every drawing of image part n does first: when the part has no display picture yet, it
// is loaded and rebuilt from the part's bytes; when the part has grown past the pixels its
// picture was decoded for (or the printer has become a finer one than `printerDpi`, the
// printer's resolution as the caller asked it once for all its parts), the picture is rebuilt.
// True when it did either.
bool LoadMissingImagePicture(Document& doc, int16_t n, int printerDpi);

}  // namespace qlt
