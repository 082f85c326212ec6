#pragma once
// The routine that takes the fixed data edited in the single- and multi-line data editor into a
// part.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

class Document;

// Copies the fixed data edited in `work` (the editor's exchange record, MultiLineWork) into
// `part`, a record an edit changes:
// - text: the 50 lines and their byte lengths, or with the raw-bytes switch on, the byte
//   count of line 0 and that many raw bytes (the lines stay); the line count in both cases;
// - barcode: line 0 and its byte length;
// - 2D code: the 2D text and its byte length;
// - any other kind: nothing.
void ChangePrintData(PartsRec& part, const PartsRec& work);

}  // namespace qlt
