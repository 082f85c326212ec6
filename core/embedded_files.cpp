#include "core/embedded_files.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

#include "core/document.h"
#include "core/parts_list.h"
#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

constexpr qint64 kLengthBytes = 4;
constexpr qint64 kMaxBlockData = std::numeric_limits<int32_t>::max();

// A block longer than a picture file may be is not taken out of its document: neither a
// picture nor an OLE object of that size is of any use on a label, and a few bytes of framing
// must not cost gigabytes of memory or disk.
constexpr qint64 kLargestKeptBlock = kMaxPictureFileBytes;

bool OwnsBlock(const PartsRec& part) { return part.iKind == PartKind::kImage || part.iKind == PartKind::kOle; }

bool AppendLength(QIODevice& document, qint64 length) {
  char field[kLengthBytes];
  qToLittleEndian(static_cast<int32_t>(length), field);
  return document.write(field, kLengthBytes) == kLengthBytes;
}

// The length field of the block at `offset`, checked against the end of the document: the
// data length; -1 when the document ends at `offset`; nothing when the field is cut short or
// its length is negative or runs past the end.
std::optional<qint64> BlockDataLength(QIODevice& document, qint64 offset) {
  const qint64 end = document.size();
  if (offset == end) return -1;
  if (offset < 0 || offset > end - kLengthBytes || !document.seek(offset)) return std::nullopt;
  const QByteArray field = document.read(kLengthBytes);
  if (field.size() != kLengthBytes) return std::nullopt;
  const qint64 length = qFromLittleEndian<int32_t>(field.constData());
  if (length < 0 || length > end - offset - kLengthBytes) return std::nullopt;
  return length;
}

}  // namespace

bool AppendEmbeddedBlock(QIODevice& document, QByteArrayView data) {
  if (data.size() > kMaxBlockData) return false;
  return AppendLength(document, data.size()) && document.write(data.data(), data.size()) == data.size();
}

std::optional<EmbeddedBlock> ReadEmbeddedBlock(QIODevice& document, qint64 offset) {
  const std::optional<qint64> length = BlockDataLength(document, offset);
  if (!length) return std::nullopt;
  if (*length < 0) return EmbeddedBlock{};
  EmbeddedBlock block;
  block.size = kLengthBytes + *length;
  if (*length > kLargestKeptBlock) return block;
  block.data = document.read(*length);
  if (block.data.size() != *length) return std::nullopt;
  return block;
}

int CountEmbeddedBlocks(const PartRecords& parts) {
  int count = 0;
  for (const PartsRec& part : parts) {
    if (part.iKind == PartKind::kEmpty) break;
    if (OwnsBlock(part)) ++count;
  }
  return count;
}

bool CheckEmbeddedBlocks(QIODevice& document, qint64 offset, int count) {
  for (int i = 0; i < count; ++i) {
    const std::optional<qint64> length = BlockDataLength(document, offset);
    if (!length) return false;
    if (*length < 0) return true;  // the blocks from here on are missing: each reads empty
    offset += kLengthBytes + *length;
  }
  return true;
}

QString StoredPicturePath(int slot, QStringView fileName) {
  return QStringLiteral("\\tmp\\%1\\%2").arg(slot).arg(fileName);
}

bool WriteEmbeddedFiles(QIODevice& document, const Document& doc) {
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (OwnsBlock(part) && !AppendEmbeddedBlock(document, part.embedded)) return false;
  }
  return true;
}

void ReadEmbeddedFiles(QIODevice& document, qint64 offset, PartsCopy parts) {
  const int16_t count = CountParts(parts);
  int16_t oleNo = 0;
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = parts[static_cast<std::size_t>(n)];
    if (!OwnsBlock(part)) continue;
    const std::optional<EmbeddedBlock> block = ReadEmbeddedBlock(document, offset);
    if (!block) return;
    part.embedded = block->data;
    if (part.iKind == PartKind::kOle) part.iOleNo = oleNo++;
    offset += block->size;
  }
}

}  // namespace qlt
