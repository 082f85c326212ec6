#include "core/document_file_writer.h"

#include "core/document.h"
#include "core/document_file_reader.h"
#include "core/document_version.h"
#include "core/page_record_file.h"
#include "core/part_record_writer.h"
#include "core/parts_list.h"
#include "core/record_fields.h"
#include "core/zoom.h"

namespace qlt {

QByteArray EncodeDocumentRecords(const Document& doc) {
  const int16_t count = CountParts(doc.partList());
  LittleEndianWriter out;
  out.i16(static_cast<int16_t>(count - 1));
  PutFixedText(out, DocumentVersionText(), kVersionTextBytes);
  const int16_t zoom = doc.zoomRate();
  out.i16(zoom);
  PutFixedText(out, doc.comment(), kDocCommentBytes);
  out.raw(EncodePageLayoutC(WithKeptPaperNumber(doc.pageInfo())));
  PartsRec room;
  for (int16_t n = 0; n < count; ++n) out.raw(EncodePartRecord(PartAtFileZoom(doc.part(n), zoom, room)));
  return out.bytes();
}


}  // namespace qlt
