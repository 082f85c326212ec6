#include "core/document_file_writer.h"

#include "core/document_file_reader.h"
#include "core/document_slots.h"
#include "core/document_version.h"
#include "core/page_record_file.h"
#include "core/part_record_writer.h"
#include "core/parts_list.h"
#include "core/record_fields.h"
#include "core/zoom.h"

namespace qlt {

QByteArray EncodeDocumentRecords(int16_t slot) {
  const int16_t count = CountParts(slot);
  LittleEndianWriter out;
  out.i16(static_cast<int16_t>(count - 1));
  PutFixedText(out, DocumentVersionText(), kVersionTextBytes);
  const int16_t zoom = ZoomRate.at(static_cast<std::size_t>(slot));
  out.i16(zoom);
  PutFixedText(out, DocComment.at(static_cast<std::size_t>(slot)), kDocCommentBytes);
  out.raw(EncodePageLayoutC(PageInfos.at(static_cast<std::size_t>(slot))));
  PartsRec room;
  for (int16_t n = 0; n < count; ++n) out.raw(EncodePartRecord(PartAtFileZoom(Parts(slot, n), zoom, room)));
  return out.bytes();
}

}  // namespace qlt
