#pragma once
// One part record of a label document of any version that is still read, at the reader's
// position: the older layouts are read as their version gates say. Every count and length the
// record holds is checked before it is used: a value out of its range fails the record, as a
// short read does.

#include <cstdint>

#include "core/document_file_reader.h"
#include "core/little_endian_io.h"
#include "core/parts_rec.h"

namespace qlt {

// Reads one record of a document of `version` into `part` (which the caller passes blank), the
// lengths of barcode data counted as `context` says. False when the record cannot be read; the
// reader has then failed for good.
bool ReadPartRecord(LittleEndianReader& in, float version, PartsRec& part, const ReadContext& context);

}  // namespace qlt
