#pragma once
// Queries and changes of one document's part list.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/parts_rec.h"

namespace qlt {

class Document;

// A document's part records as the routines that read a whole list take them: a document's
// own, or a copy. A list ends at its first record of kind 0, or where the span ends.
using PartList = std::span<const PartsRec>;
// Records that are not a document's own, for routines that change a whole list: the copy an
// edit works on (core/document_edit.h) or the working copy of a print or a drawing.
using PartsCopy = std::span<PartsRec>;

// Record n of the list; a number outside it throws std::out_of_range, as the part table does.
const PartsRec& PartAt(PartList parts, int16_t n);
PartsRec& PartAt(PartsCopy parts, int16_t n);

// The number of parts of the list: the index of its first record of kind 0; its size, and 200
// at the most, when it has none.
int16_t CountParts(PartList parts);

// -1 when no part of the list other than n is named `name` (exact and case-sensitive), else 0.
int16_t IsUniquePartsName(PartList parts, int16_t n, const QString& name);

// The index of the end marker of the document, which is also the number of parts; -1 when
// parts 0 to 199 all hold parts.
int16_t GetFreePartsNo(const Document& doc);

// Whether a part number may be used. The caller tells the user why not: message 2 for a
// document that can take no more parts, the platform's error text when memory ran out.
enum class PartRoom { kFree, kFull, kNoMemory };

// kFree when part number n may be used, after enlarging the document's list to index n + 1 when
// it is smaller; kFull when n is negative or above 199; kNoMemory when memory runs out. Nothing
// changes unless kFree.
PartRoom CheckPartsNo(Document& doc, int16_t n);

// Enlarges the document's list so that index `upper` exists, all or nothing. False when memory
// runs out (the growth probe is asked first).
bool GrowPartsTables(Document& doc, int upper);

// Asked, with the document and the upper part number, before a document's part list grows or
// takes records read (GrowPartsTables, AdoptPartsTable). Tests install one that throws
// std::bad_alloc, as growing does when memory runs out; the programs install none. Installs
// `probe` (empty: none) and returns the one it replaces.
using PartsGrowthProbe = std::function<void(const Document& doc, int upper)>;
PartsGrowthProbe SetPartsGrowthProbe(PartsGrowthProbe probe);

// The records read for a document (at most 200) become its list, followed by its end, replacing
// what it held; taken, not copied. False when memory runs out; the document is unchanged then.
bool AdoptPartsTable(Document& doc, PartRecords&& parts);

// Parts of the document of kind 3 (image), kind 10 (OLE), and of data mode 1.
int16_t CountImageParts(const Document& doc);
int16_t CountOleParts(const Document& doc);
int16_t CountInputParts(const Document& doc);

// -1 when no part of the document other than n is named `name` (exact and case-sensitive; the
// caller trims the name), else 0.
int16_t IsUniquePartsName(const Document& doc, int16_t n, const QString& name);

// Empties every part of the document. Its undo steps and image pictures go with them: their part numbers and image numbers no longer
// name anything.
void ClearAllParts(Document& doc);

}  // namespace qlt
