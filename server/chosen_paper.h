#pragma once
// The library prints a document on a paper its caller chose or its file names, never on one its
// read took in place of the file's without a word (core/paper_swap.h): the caller sees the swap
// in AdjustedSettings, and a print refuses until the caller chooses a printer or paper.

#include <QString>

namespace qlt {
class Document;
}

namespace qlt::server {

// Marks the document's swap chosen: its caller set the printer or paper (PrinterName, PaperName,
// PaperName2).
void ChoosePaper(Document& doc);

// Throws error 482 naming the document's paper, the printer and the paper it would print on while
// the document prints on a printer or paper that its read took in place of its file's and its
// caller has not chosen.
void RefuseUnchosenPaper(const Document& doc);

// AdjustedSettings: the lines of the last job (`jobLines`) and those of the document's swap
// (PaperSwapLines) while it prints on what the read took.
QString AdjustedSettingsWithSwap(const Document& doc, const QString& jobLines);

}  // namespace qlt::server
