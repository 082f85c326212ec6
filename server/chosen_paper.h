#pragma once
// The library prints a document on a paper its caller chose or its file names, never on one its
// read took in place of the file's without a word (core/paper_swap.h): the caller sees the swap
// in AdjustedSettings, and a print refuses until the caller chooses a paper, or a printer that
// offers the document's own. A swap of the printer alone, onto one that offers the document's
// medium, prints. Nor does the library print by the paper number a document was stored with while
// the checks of its load wait for the print server.

#include <QString>

namespace qlt {
class Document;
}

namespace qlt::server {

// Marks the document's swap chosen: its caller set the paper (PaperName, PaperName2).
void ChoosePaper(Document& doc);

// Throws error 482 naming the document's paper, the printer and the paper it would print on while
// the document prints on a paper that its read took in place of its file's medium and its
// caller has not chosen.
void RefuseUnchosenPaper(const Document& doc);

// Runs the printer and paper checks the document's load left for the print server
// (CheckDuePrinter) before a print uses its printer; throws error 482 naming the server while it
// still does not answer.
void CheckDuePrinterBeforePrint(Document& doc);

// AdjustedSettings: the lines of the last job (`jobLines`) and those of the document's swap
// (PaperSwapLines) while it prints on what the read took.
QString AdjustedSettingsWithSwap(const Document& doc, const QString& jobLines);

}  // namespace qlt::server
