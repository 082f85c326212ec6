#pragma once
// The end of the print-only edition, whatever closes its window: after the user confirms, the
// document is written back to its file, the language and the start flag are stored (the
// folder of the last document box too, when one was shown), and the work folder is removed.

#include <QString>

namespace qlt::light {

// Message 119; Cancel answers false and changes nothing. OK writes the document back (message
// 53 when that fails, and the end goes on), stores Language, Starting "0" and, when
// `dialogFileName` is not empty, Path as its folder; empties the work folder and answers true.
bool QueryUnload(const QString& dialogFileName);

}  // namespace qlt::light
