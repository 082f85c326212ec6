#include "core/embedded_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>
#include <algorithm>
#include <limits>

#include "core/document_slots.h"
#include "core/ole_objects.h"
#include "core/parts_list.h"
#include "core/temp_files.h"
#include "platform/picture/picture_limits.h"
#include "platform/regular_file.h"
#include "platform/stream_copy.h"
#include "platform/work_folder.h"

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

// Whether the disk of the destination's folder has room for the bytes.
bool RoomFor(const QFile& destination, qint64 bytes) {
  const QStorageInfo disk(QFileInfo(destination.fileName()).absolutePath());
  return disk.isValid() && disk.bytesAvailable() >= bytes;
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

bool WhiteCgFile(QIODevice& document, const QString& sourcePath) {
  QFile source(sourcePath);
  if (sourcePath.isEmpty() || !OpenRegularFile(source)) return AppendLength(document, 0);
  const qint64 length = source.size();
  if (length > kMaxBlockData) return false;
  return AppendLength(document, length) && CopyBytes(source, document, length);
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

qint64 ReadCgFile(QIODevice& document, const QString& destinationPath, qint64 offset) {
  const std::optional<qint64> length = BlockDataLength(document, offset);
  if (!length) return -1;
  const qint64 data = std::max<qint64>(*length, 0);  // a document that ends here: an empty block
  if (!destinationPath.isEmpty()) {
    // The file is made even when the picture stays out of it, so that its name stays taken.
    QFile destination(destinationPath);
    if (destination.open(QIODevice::WriteOnly | QIODevice::Truncate) && data <= kLargestKeptBlock &&
        RoomFor(destination, data) && !CopyBytes(document, destination, data)) {
      destination.resize(0);  // a picture cut short is no picture
    }
  }
  return *length < 0 ? 0 : kLengthBytes + *length;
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

std::optional<QString> SlotPicturePath(int slot, QStringView storedPath) {
  const std::optional<QString> resolved = WorkFolder::resolveStoredPath(storedPath);
  const QString folder = SlotFolder(slot);
  if (!resolved || folder.isEmpty()) return std::nullopt;
  const QString clean = QDir::cleanPath(*resolved);
  if (!clean.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'))) return std::nullopt;
  return clean;
}

namespace {

// The picture an image part shows: its working copy in the slot's folder, which a picture
// chosen or pasted since the document was opened has alone; else, for a part not drawn since
// then, the copy the reader extracted.
std::optional<QString> ShownPicturePath(int16_t slot, const PartsRec& part) {
  const std::optional<QString> working = SlotPicturePath(slot, part.sPicPath);
  if (working && QFileInfo(*working).isFile()) return working;
  return SlotPicturePath(slot, part.sImagePath);
}

}  // namespace

bool WriteEmbeddedFiles(QIODevice& document, int16_t slot) {
  const int16_t count = CountParts(slot);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = Parts(slot, n);
    if (part.iKind == PartKind::kImage) {
      if (!WhiteCgFile(document, ShownPicturePath(slot, part).value_or(QString()))) return false;
    } else if (part.iKind == PartKind::kOle) {
      if (!AppendEmbeddedBlock(document, OleObjectData(slot, part.iOleNo))) return false;
    }
  }
  return true;
}

void ReadEmbeddedFiles(QIODevice& document, qint64 offset) {
  const int16_t slot = DocNo;
  const QString folder = SlotFolder(slot);
  const int16_t count = CountParts(slot);
  int16_t oleNo = 0;
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = Parts(slot, n);
    if (part.iKind == PartKind::kImage) {
      const QString name = folder.isEmpty() ? QString() : MakeTempFileName(folder);
      part.sImagePath = name.isEmpty() ? QString() : StoredPicturePath(slot, name);
      // The file is made even for an empty block, so that the name stays taken.
      const qint64 size = ReadCgFile(document, name.isEmpty() ? QString() : folder + QLatin1Char('/') + name, offset);
      if (size < 0) return;
      offset += size;
    } else if (part.iKind == PartKind::kOle) {
      const std::optional<EmbeddedBlock> block = ReadEmbeddedBlock(document, offset);
      if (!block) return;
      part.iOleNo = oleNo;
      SetOleObjectData(slot, oleNo, block->data);
      ++oleNo;
      offset += block->size;
    }
  }
}

}  // namespace qlt
