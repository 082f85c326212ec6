#pragma once
// The document's printer set up for its page: what a print run and the preview window both
// do before they measure or draw a page.

#include <cstdint>

namespace qlt {

// Makes the printer named in the slot's page record current (the current printer stays when
// that one is not installed), with the record's paper (or SetPrinterPaper's fallback) and
// orientation. For the user paper (256) the page becomes the record's user paper size when
// one is set (bPaperSize 1), else its label size.
void ApplyDocumentPrinter(int16_t slot);

}  // namespace qlt
