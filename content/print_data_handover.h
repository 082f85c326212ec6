#pragma once
// Hands a part's settings to the single- and multi-line data editor before it opens.

#include <cstdint>

namespace qlt {

class Document;

// Copies part n of the document into MultiLineWork (core/print_data_change.h): its
// place, size, rotation, font, raw-bytes switch and numbering always; by kind its GS1 settings
// and lines (text, variable lines into the fixed-line fields), its fixed data (barcode) or its
// fixed or variable data (2D code). iOrder receives n, iMultiLine the flag; iKind is the
// caller's to set.
void GetPrintDataPram(const Document& doc, int16_t n, int16_t multiLine);
// The form for callers that still reach the current slot.
void GetPrintDataPram(int16_t n, int16_t multiLine);

}  // namespace qlt
