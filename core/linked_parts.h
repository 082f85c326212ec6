#pragma once
// Parts in data mode 2 take their data from other parts by name. When a source part goes, or
// stops being a source, the parts that name it go too. The forms without a document work on the
// current one.

#include <cstdint>
#include <span>

namespace qlt {

class Document;

// Sets flags[i] := 1 for every part i in data mode 2 that names part n among its link-source
// names. Nothing is flagged when part n has no name; flags past the span's end are not set.
void FindLinkedParts(const Document& doc, int16_t n, std::span<int16_t> flags);

// Removes every part that takes linked data from part n and closes the list. No undo step is
// recorded for them, so the document's undo steps are dropped when any part goes: the part
// numbers they hold would name other parts. Part numbers after a removed part change.
void DeleteLinkedParts(Document& doc, int16_t n);

}  // namespace qlt
