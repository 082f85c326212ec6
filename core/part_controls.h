#pragma once
// The control indices of image and OLE parts: each image part shows its picture in element
// iImageNo of its window's picture arrays, each OLE part lives in element iOleNo of the OLE
// arrays. The forms without a document work on the current one.

#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

class Document;
class PartControlArrays;

// The lowest index 0, 1, 2 ... that no image part other than the last part of the list uses.
// Called right after a new image part was appended, before its iImageNo is set.
int16_t GetFreeImageNo(const Document& doc);
// The lowest index that no image part of `parts` uses: the index of an image part about to join
// them, before the document holds it.
int16_t LowestFreeImageNo(PartList parts);
// GetFreeImageNo for iOleNo of OLE parts.
int16_t GetFreeOleNo(const Document& doc);

// The number of the first OLE part whose iOleNo is `oleNo`; 0 when none is.
int16_t GetOlePartsNo(const Document& doc, int16_t oleNo);

// Loads elements into the window's image (or OLE) arrays until they hold at least as many as
// the document has image (or OLE) parts. Elements are never unloaded here.
void LoadImageControls(PartControlArrays& window, const Document& doc);
void LoadOleControls(PartControlArrays& window, const Document& doc);

}  // namespace qlt
