#pragma once
// The pictures of image parts. An image part's picture file is copied into the document slot's
// folder of the work folder, and sPicPath names the copy ("\tmp\<slot>\<n>"). The picture as
// loaded goes into the slot's picture store as the part's picDefImage picture (not for the open
// dialog's preview slot 10); the picture turned by the part's rotation as its picDispImage
// picture, which the canvas, the previews and the printer draw. All three routines work on the
// current document and never fail loudly: a picture that cannot be had shows as a blank
// picture. A part that has a size has its picture decoded at no more pixels than that size
// needs at the finer of the printer's resolution and the canvas's at its largest zoom: a
// picture file of a few kilobytes may claim a quarter gigabyte of pixels, and a label never
// shows more than a few thousand across.

#include <cstdint>

namespace qlt {

// Brings the picture of image part n into the slot's folder and its picture arrays. A scanned
// picture (iImageWay 1) is first saved as the working file TwainTemp. A path relative to the
// program's folder is read in place; any other path is copied to a new name in the slot's
// folder, which sPicPath then names. A part of size 0 x 0 takes the picture's size: one
// picture pixel per printer dot when dpi is 0, else the picture's pixels at dpi dots per inch;
// then the percentage iImageOpt, when not 0, scales it once and is cleared. Works on the whole
// document at 100 % and leaves it at its zoom again, the new size scaled with it.
void LoadImageParts(int16_t n, double dpi);

// Turns the picture sPicPath names clockwise by the part's rotation (white where the turn
// leaves area uncovered) into the part's display picture; a picture that cannot be read or
// turned gives the blank picture. A part of size 0 x 0 takes the turned picture's size at one
// picture pixel per printer dot and the document's zoom. The right and bottom edges and their
// copies are set from the left and top edges and the size in every case.
void RebuildImageBitmap(int16_t n);

// What every drawing of image part n does first: when sPicPath is empty or names no regular
// file, the part takes the picture its document stored (sImagePath) and loads and rebuilds it;
// when the part has grown past the pixels its picture was decoded for (or the printer has
// become a finer one than `printerDpi`, the printer's resolution as the caller asked it once for
// all its parts), the picture is rebuilt. True when it did either.
bool LoadMissingImagePicture(int16_t n, int printerDpi);

}  // namespace qlt
