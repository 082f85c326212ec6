#pragma once
// The picture files and OLE objects a label document carries behind its part records: one
// block per image or OLE part, in part order. A block is a 32-bit little-endian length (the
// four length bytes not counted) followed by that many bytes. A source that is missing when
// the document is written still gives a block, an empty one, so that the blocks after it stay
// in step. Offsets count bytes from the start of the document file.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "core/parts_rec.h"

namespace qlt {

// Appends one block of `data` at the device's position. False when the device took fewer
// bytes or the data is too long for a block.
[[nodiscard]] bool AppendEmbeddedBlock(QIODevice& document, QByteArrayView data);

// Appends the bytes of the source file as one block, a piece at a time; a source that is
// missing, is not a regular file or cannot be opened gives an empty block. False when the
// document took fewer bytes, the source could not be read to its end or is too long for a
// block.
[[nodiscard]] bool WhiteCgFile(QIODevice& document, const QString& sourcePath);

struct EmbeddedBlock {
  QByteArray data;
  qint64 size = 0;  // the bytes the block takes in the document, its length field included
};

// The block at `offset`. A document that ends there holds no block: empty data, size 0. A block
// longer than a picture file may be (picture_limits.h) is not read: empty data, its own size.
// Nothing when the length field is cut short or its length is negative or runs past the end
// of the document.
std::optional<EmbeddedBlock> ReadEmbeddedBlock(QIODevice& document, qint64 offset);

// Writes the data of the block at `offset` to the destination file a piece at a time, never
// holding it whole, and answers the bytes the block takes in the document; -1 when no block
// can be read there. The destination is left empty for an empty or missing block, for a block
// longer than a picture file may be (picture_limits.h), when its disk has no room for the
// data and when the data cannot all be copied; an empty destination gets nothing.
qint64 ReadCgFile(QIODevice& document, const QString& destinationPath, qint64 offset);

// The number of blocks the parts of the list own: one per image and OLE part before the
// first record of kind 0.
int CountEmbeddedBlocks(const PartRecords& parts);

// True when `count` blocks can be read one after another from `offset`.
bool CheckEmbeddedBlocks(QIODevice& document, qint64 offset, int count);

// The path a picture of the slot is stored under in its part: "\tmp\" slot "\" name.
QString StoredPicturePath(int slot, QStringView fileName);

// The file a stored picture path names in the slot's folder of the work folder. Nothing when
// the path names no file inside that folder.
std::optional<QString> SlotPicturePath(int slot, QStringView storedPath);

// Appends the blocks of the slot's image and OLE parts at the device's position: each image
// part's picture file, the working copy it shows (sPicPath) or else the stored copy
// (sImagePath), an empty block when neither names a file of the slot's folder; each OLE part's
// object. False when a block could not be written.
[[nodiscard]] bool WriteEmbeddedFiles(QIODevice& document, int16_t slot);

// Extracts the blocks of the current slot's parts, the first starting at `offset`: each image
// part's picture goes to a new file of the slot's folder, named in its sImagePath; each OLE
// part gets the next OLE number from 0 on, and its object is kept under it. Stops at the
// first block that cannot be read.
void ReadEmbeddedFiles(QIODevice& document, qint64 offset);

}  // namespace qlt
