#pragma once
// The work of the print object's members on the process' document. The dispatch
// (print_object.h) has already refused the members that need a document with -1 when none is
// loaded. One job is open at a time in the process, whichever object opened it: a call that
// prints through any object prints into it.

#include <cstdint>

#include "server/automation_value.h"
#include "server/server_document.h"

namespace qlt::server {

// Stores the offsets in every case; -1 when one lies outside -1000 to 1000 twips, else 0.
int16_t Position(ServerDocument& doc, int32_t left, int32_t top);

// A job of `printCnt` pages (printFlg 0) or labels (printFlg 1) after the printer checks of the
// page record: 0; -2 a count outside 1 to 99999; -3 printFlg neither 0 nor 1; -4 the printer is
// off line; -5 its queue is full; -6 printer-model functions on a driver that is not the maker's;
// -7 a control font the printer lacks. The job stays open for the client unless enddocFlg is 0.
// A refused job opens nothing and changes nothing. A count of labels on a page of no label cell,
// or of more cells than 16 bits count, throws error 11 (Division by zero) or 6 (Overflow) before
// any job is opened, as the print window's run stops; a count of labels that makes no page (a
// page whose rows and columns make a negative number of cells) prints nothing.
//
// Every call that prints opens its job on the document's printer and paper, placed at the
// printable area's corner, as the print window's run does. A job that cannot be printed throws
// the AutomationError the client receives (481 a label cannot be drawn, naming the part; 482 the
// job cannot be opened, or the printer does not take a page or the job), and the whole open job
// is dropped with the serials put back where it began. A run is one job whatever its length; one
// that this call opens and ends is handed to the printer as it is drawn.
int16_t Start(ServerDocument& doc, int32_t printCnt, const Value& printFlg, const Value& enddocFlg);
// One page on the open job (a new job when none is open), left open: 0.
int16_t Start2(ServerDocument& doc);
// EndDoc and NewPage of the open job; nothing without one.
void PrintEnd();
void PrintNewPage();
// Label 1 at `zoom` percent (held to 25 to 200 and written back) painted at the raster's origin:
// 0; -2 when a part could not be drawn, and the raster is left as it was.
int16_t PreviewToForm(ServerDocument& doc, QltRaster* raster, int16_t& zoom);

}  // namespace qlt::server
