#pragma once
// Parts in data mode 2 take their data from other parts by name. When a source part goes, or
// stops being a source, the parts that name it go too. The forms without a document work on the
// current one.

#include <cstdint>
#include <span>

namespace qlt {

class Document;
class PartsEditor;

// Sets flags[i] := 1 for every part i in data mode 2 that names part n among its link-source
// names. Nothing is flagged when part n has no name; flags past the span's end are not set.
void FindLinkedParts(const Document& doc, int16_t n, std::span<int16_t> flags);

// Removes, in an edit of the document, every part that takes linked data from part n, and the
// list closes up when the edit ends. They go without undo steps, so the edit drops the
// document's steps (core/document_edit.h). Part numbers after a removed part change. True when
// any part goes.
bool DeleteLinkedParts(const Document& doc, PartsEditor& edit, int16_t n);

}  // namespace qlt
