#pragma once
// The texts of the status bar: the printer of a document, and the position and size of the
// selected part in millimetres or inches (UnitFlag), at 100 %. Nothing else writes the panels (a print run's file is told as a message over them).

#include <cstdint>
#include <optional>

namespace qlt {

class Document;
class StatusPanels;

// SetPrinterStatus: panels 1 to 3 from the document's page record; the port is where the
// print system sends that printer's output now, the stored one for a printer it does not know.
void SetPrinterStatus(StatusPanels& status, const Document& doc);

// SetPosStatus: panels 4 and 5 from a position in twips at 100 %;
// without a position, panels 4 to 8 are emptied.
void SetPosStatus(StatusPanels& status, std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);

// SetSizeStatus: width and height in panels 6 and 7, or for `shape` 7 (a line) the length in
// panel 8; h and w in twips at 100 %, their signs ignored.
void SetSizeStatus(StatusPanels& status, double h, double w, int16_t shape);

// SetPartsStatus: position and size of the document's selected part with the smallest working X (the
// earlier one on a tie); panels 4 to 8 emptied when nothing is selected.
void SetPartsStatus(StatusPanels& status, const Document& doc);

}  // namespace qlt
