#pragma once
// The process-wide state that every subsystem reads and writes in place. It lives here, in one
// place, and ResetGlobals() puts all of it back to its start-up state (tests call it). The
// start-up defaults and the message texts keep their state in their own
// headers; ResetGlobals() resets them too, and with them every table and
// store of the other folders that joins it (platform/reset_with_globals.h). Documents are not
// here: each has an owner (docs/documents.md), and neither are printers: each document prints on
// its own (core/document_printer.h).

#include <cstdint>

namespace qlt {

// The editor shows at most ten documents at once, in windows numbered 0 to 9.
inline constexpr int kDocumentSlots = 10;

// User-interface language: 0 Japanese, 1 English.
inline int16_t LangFlag = 0;
// Length unit shown to the user: 0 millimetres, 1 inches.
inline int16_t UnitFlag = 0;
// 1 = the system's own open and save dialogs instead of the common ones.
inline int16_t CustomDlgFlag = 0;

// -1 while a document is being read, else 0: the zoom box leaves the canvas alone meanwhile.
inline int16_t FileLoading = 0;

void ResetGlobals();

}  // namespace qlt
