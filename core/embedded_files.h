#pragma once
// The picture files and OLE objects a label document carries behind its part records: one
// block per image or OLE part, in part order. A block is a 32-bit little-endian length (the
// four length bytes not counted) followed by that many bytes. A source that is missing when
// the document is written still gives a block, an empty one, so that the blocks after it stay
// in step. Offsets count bytes from the start of the document file. The blocks are held in
// memory with their parts, and written back exactly as they were read.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt {

class Document;

// Appends one block of `data` at the device's position. False when the device took fewer
// bytes or the data is too long for a block.
[[nodiscard]] bool AppendEmbeddedBlock(QIODevice& document, QByteArrayView data);

struct EmbeddedBlock {
  QByteArray data;
  qint64 size = 0;  // the bytes the block takes in the document, its length field included
};

// The block at `offset`. A document that ends there holds no block: empty data, size 0. A block
// longer than a picture file may be (picture_limits.h) is not read: empty data, its own size.
// Nothing when the length field is cut short or its length is negative or runs past the end
// of the document.
std::optional<EmbeddedBlock> ReadEmbeddedBlock(QIODevice& document, qint64 offset);

// The number of blocks the parts of the list own: one per image and OLE part before the
// first record of kind 0.
int CountEmbeddedBlocks(const PartRecords& parts);

// True when `count` blocks can be read one after another from `offset`.
bool CheckEmbeddedBlocks(QIODevice& document, qint64 offset, int count);

// The text an image part whose picture was taken anew names it by in the document:
// "\tmp\" slot "\" name, as the document's blocks were once kept. Nothing reads it back as a
// path; the picture travels in the part's `embedded` bytes.
QString StoredPicturePath(int slot, QStringView fileName);

// Appends the blocks of the document's image and OLE parts at the device's position, each the
// part's `embedded` bytes (an empty block for a part without). False when a block could not be
// written.
[[nodiscard]] bool WriteEmbeddedFiles(QIODevice& document, const Document& doc);

// Reads the blocks of the document's image and OLE parts, the first starting at `offset`,
// into the parts' `embedded` bytes; each OLE part gets the next OLE number from 0 on. A block
// longer than a picture file may be (picture_limits.h) is left in the document: its part gets
// no bytes. Stops at the first block that cannot be read.
void ReadEmbeddedFiles(QIODevice& document, qint64 offset, PartsCopy parts);

}  // namespace qlt
