#pragma once
// The checks a document goes through after it is read: its printer and paper against the
// printers of this machine, and the fonts of its text parts.

#include <QString>
#include <cstdint>

namespace qlt {

class Document;

// When the printer named in the document's page record is not installed: a box naming it, then
// message 117, and the record takes the name, port and resolution of `fallbackPrinter` (the
// program's printer for new documents, DocumentFileHost::newDocumentPrinter).
void CheckDocPrinter(Document& doc, const QString& fallbackPrinter);

// Looks the record's paper name up among the papers of the document's printer
// (DocumentPrinterName): found, the record takes its number; not found, the record keeps its paper
// number when the printer offers it, or takes the printer's number for the same medium
// (OfferedPaper); and when it offers no such paper, a box naming the paper, then message 114, and
// the record takes the printer's default paper (for the user size, PaperForUserSize's paper when
// the printer has one that holds the label).
void CheckDocPaper(Document& doc);

// For every text part of the document (the current one without an argument) that is not
// dot-font text: an empty font name
// becomes the default font of the language; a font that cannot be used here (neither
// installed nor one of the names the shipped font map resolves) becomes that default font too,
// and message 115 is shown once for the document.
void CheckTextPartsOnLoad(Document& doc);

}  // namespace qlt
