#pragma once
// The exchange record of the single- and multi-line data editor, and the routine that takes the
// edited fixed data from it into a part.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

class Document;

// A record with the layout of a part that belongs to no document. Callers copy a part's
// settings into it before the editor opens; the editor leaves its result in the lines
// (sLine, iLineLen, iLineCount), the raw-bytes switch iRawText with abRawText, and the 2D
// text (sBar2DData, iBar2DDataLen). Assigning BlankPartsRec empties it.
inline PartsRec MultiLineWork;

// Copies the fixed data edited in `work` into part n of the document (without them, from
// MultiLineWork into the current document):
// - text: the 50 lines and their byte lengths, or with the raw-bytes switch on, the byte
//   count of line 0 and that many raw bytes (the lines stay); the line count in both cases;
// - barcode: line 0 and its byte length;
// - 2D code: the 2D text and its byte length;
// - any other kind: nothing.
void ChangePrintData(Document& doc, int16_t n, const PartsRec& work);
void ChangePrintData(int16_t n);

}  // namespace qlt
