#pragma once
// The exchange record of the single- and multi-line data editor, and the routine that hands a
// part's settings to it before the editor opens.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

class Document;

// A record with the layout of a part that belongs to no document. Callers copy a part's
// settings into it before the editor opens; the editor leaves its result in the lines
// (sLine, iLineLen, iLineCount), the raw-bytes switch iRawText with abRawText, and the 2D
// text (sBar2DData, iBar2DDataLen). Assigning BlankPartsRec empties it. One editor is open at a
// time, whichever window opened it, so there is one record for the program.
inline PartsRec MultiLineWork;

// Copies part n of the document into MultiLineWork: its
// place, size, rotation, font, raw-bytes switch and numbering always; by kind its GS1 settings
// and lines (text, variable lines into the fixed-line fields), its fixed data (barcode) or its
// fixed or variable data (2D code). iOrder receives n, iMultiLine the flag; iKind is the
// caller's to set.
void GetPrintDataPram(const Document& doc, int16_t n, int16_t multiLine);

}  // namespace qlt
