#include "core/document_file_reader.h"

#include <algorithm>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document_version.h"
#include "core/embedded_files.h"
#include "core/little_endian_io.h"
#include "core/page_record_file.h"
#include "core/part_record_reader.h"
#include "core/part_numbers.h"
#include "core/record_fields.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "core/zoom.h"
#include "platform/large_buffer.h"

namespace qlt {

namespace {

bool ReadHeader(LittleEndianReader& in, DocumentHeader& header) {
  header.lastPartIndex = in.i16();
  header.versionText = DecodeCp932(in.raw(kVersionTextBytes));
  header.version = DocumentVersion(header.versionText);
  header.zoom = in.i16();
  if (header.version >= VersionGate::kDocComment) header.comment = TakeFixedText(in, kDocCommentBytes);
  // Geometry at a zoom of 0 or below cannot be brought to 100 %: such a header is damage.
  return in.ok() && header.lastPartIndex >= -1 && header.lastPartIndex <= kLastPartNo &&
         IsConvertibleZoom(header.zoom);
}

bool ShiftsWithQuietZone(int16_t barType) { return BarTypeShiftsWithQuietZone(barType); }

}  // namespace

int16_t ReadDocumentContents(QIODevice& file, DocumentContents& contents, const ReadContext& context) {
  if (!file.seek(0)) return -2;
  LittleEndianReader in(file);
  if (!ReadHeader(in, contents.header)) return -2;
  const float version = contents.header.version;

  const std::optional<PageInfo> page = ReadPageBlock(file, version);
  if (!page) return -2;
  contents.page = *page;

  contents.parts.clear();
  // Room for the records the file can hold: every record takes more than this many bytes.
  constexpr qint64 kRecordBytesAtLeast = 300;
  contents.parts.reserve(static_cast<std::size_t>(
      std::min<qint64>(contents.header.lastPartIndex + 1, in.remaining() / kRecordBytesAtLeast)));
  // A document of many parts fills megabytes of records at once: on huge pages their first
  // touch costs a fault for each 2 MiB instead of each 4 KiB. A few parts stay on 4 KiB pages,
  // and so keep their memory to what they use.
  if (static_cast<std::size_t>(contents.header.lastPartIndex + 1) * sizeof(PartsRec) >= kLargeBufferBytes) {
    UseHugePages(contents.parts.data(), contents.parts.capacity() * sizeof(PartsRec));
  }
  int16_t imageNo = 0;
  for (int16_t n = 0; n <= contents.header.lastPartIndex; ++n) {
    PartsRec& part = contents.parts.emplace_back();
    if (!ReadPartRecord(in, version, part, context)) return -2;
    if (version < VersionGate::kDrawingOrder) part.iOrder = n;
    if (part.iKind == PartKind::kImage) part.iImageNo = imageNo++;
    if (part.iKind != PartKind::kEmpty) BringToFullSize(part, contents.header.zoom);
  }

  contents.embeddedOffset = file.pos();
  if (!CheckEmbeddedBlocks(file, contents.embeddedOffset, CountEmbeddedBlocks(contents.parts))) return -2;
  return 0;
}

void ConvertOldBarcodeUnits(PartsCopy parts, float version, int printerDpi) {
  if (version >= VersionGate::kBarcodeDots || printerDpi <= 0) return;
  const auto toDots = [printerDpi](double twips) { return RoundHalfEven(twips * printerDpi / kTwipsPerInch); };
  for (PartsRec& part : parts) {
    if (part.iKind != PartKind::kBarcode) continue;
    part.dGap = toDots(part.dGap);
    part.dNarrow = toDots(part.dNarrow);
  }
}

void ShiftOldBarcodes(PartsCopy parts, float version, int16_t pageDpi, int printerDpi) {
  if (version >= VersionGate::kCode128Set || printerDpi <= 0) return;
  const double tenthInch = pageDpi / 10.0;
  for (PartsRec& part : parts) {
    if (part.iKind != PartKind::kBarcode || !ShiftsWithQuietZone(part.iBarType)) continue;
    const double dots = part.dNarrow >= tenthInch ? 10 * part.dNarrow : tenthInch;
    const double shift = dots * kTwipsPerInch / printerDpi;
    switch (part.iRotation) {
      case 0: part.dPosi_X += shift; break;
      case 90: part.dPosi_Y += shift; break;
      case 180: part.dPosi_X -= shift; break;
      case 270: part.dPosi_Y -= shift; break;
      default: continue;
    }
    // The right and bottom edges and their copy follow the moved corner.
    SetGeometryFromSize(part);
  }
}

}  // namespace qlt
