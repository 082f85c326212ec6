#pragma once
// Telling the user why a part cannot be made or put back in a document: message 2 when the
// document can take no more parts, the platform's error text when memory ran out.

#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

class Document;

// True for kFree; otherwise the box that says why, and false.
bool TellPartRoom(PartRoom room);

// CheckPartsNo(doc, n), telling why not: true when part number n may be used.
bool HasRoomForPart(Document& doc, int16_t n);

}  // namespace qlt
