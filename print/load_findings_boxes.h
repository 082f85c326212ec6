#pragma once
// What the checks of a document's printer and paper found, told as the editions tell it: after a
// read, and when the checks a read left for the print server run before the print window shows
// the printer, a preview or a print (core/document_load_checks.h).

#include <QString>

#include "core/document_load_checks.h"

namespace qlt {

class Document;

// What the checks after a read of `doc` found, as the editions tell it: a box saying that the
// print server does not answer and that the label keeps its printer and paper; a box naming the
// printer the label was designed for, then message 117; a box naming its paper, then message
// 114; message 115 for a font replaced.
void TellLoadFindings(const LoadFindings& found, const Document& doc);

// CheckDuePrinter, and when the checks ran, the document's window showing its printer and label
// size again and what they found told (TellLoadFindings).
DuePrinterCheck CheckDuePrinterAndTell(Document& doc);

// Why a print of `doc` stops after `check`: the print server still does not answer (the labels
// are not printed by the paper number the document was stored with), or the checks have just put
// its labels on another medium, which the print window then names before the next print. Empty
// when the print goes on.
QString DuePrinterRefusal(const DuePrinterCheck& check, const Document& doc);

}  // namespace qlt
