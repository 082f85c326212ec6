#pragma once
// Labels printed upside down: the print window turns the whole label by 180 degrees before the
// first page and back after the last, and otherwise only rebuilds the generated pictures once.
// Both work on the current document with its geometry at 100 %.

namespace qlt {

// Turns every part of the current document by 180 degrees inside the label: its rotation
// advances by 180 (other values than 0, 90, 180 and 270 stay), its position is mirrored in the
// label's width and height, and every picture the part shows is rebuilt for the new rotation.
// Documents of version 1.283 and later keep the corner at which the turned symbol starts when
// a rebuilt picture changes the part's size; older ones mirror the position alone. A second
// call turns the label back. False when a two-dimensional code's picture could not be made
// (the turn is complete all the same, so that turning back restores the label).
bool RotateLabel180();

// Rebuilds the pictures of every dot-font text, barcode and two-dimensional code part of the
// current document from their data; nothing moves. False when a two-dimensional code's picture
// could not be made.
bool RefreshPartsImages();

}  // namespace qlt
