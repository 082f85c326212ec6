#pragma once
// Labels printed upside down: a print run turns the whole label by 180 degrees for its pages,
// and otherwise only rebuilds the generated pictures once. Both work on the copy of a
// document's parts a drawing works from (label_snapshot.h), with its geometry at 100 %.

#include <cstdint>
#include <functional>

#include "core/page_info.h"
#include "core/parts_list.h"

namespace qlt {

// How a turn or a refresh rebuilds the picture of part n of the list and sizes the part as its
// picture maker does. False when a two-dimensional code's picture could not be made.
using PartPictureRebuild = std::function<bool(PartsCopy parts, int16_t n)>;

// Turns every part of the list by 180 degrees inside the page's label: its rotation advances
// by 180 (other values than 0, 90, 180 and 270 stay), its position is mirrored in the label's
// width and height, and every picture the part shows is rebuilt for the new rotation (a
// barcode's size is swapped first). With keepsCorner the corner at which the turned symbol
// starts stays where the mirroring put it when a rebuilt picture changes the part's size;
// without, the position is mirrored alone. A second call turns the label back. False when a
// two-dimensional code's picture could not be made (the turn is complete all the same, so that
// turning back restores the label).
bool TurnParts180(PartsCopy parts, const PageInfo& page, bool keepsCorner, const PartPictureRebuild& rebuild);

// Rebuilds the pictures of every dot-font text, barcode and two-dimensional code part of the
// list; nothing moves. False when a two-dimensional code's picture could not be made.
bool RefreshPartPictures(PartsCopy parts, const PartPictureRebuild& rebuild);

class Document;

// Whether the document keeps the corner of a resized symbol when turned: documents of version
// 1.283 and later, and documents never read or written.
bool KeepsCorner(const Document& doc);

}  // namespace qlt
