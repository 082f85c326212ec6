#pragma once
// The printer a document prints on, set up for its page (`PrinterSetup`): what a print run, the
// preview window, the print window and the measuring of the document's parts take from its page
// record.

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/page_info.h"
#include "core/printer_setup.h"

namespace qlt {

class Document;

// The page size of the user paper (256) of a page record, in twips: its user paper size when
// one is set (bPaperSize 1), else its label size.
QSizeF UserPaperSize(const PageInfo& page);

// The printer's paper for a page of the user size `twips`, printed in `orientation`, on a printer
// that takes no size of the user's choosing: its own paper of that size, else the smallest of its
// papers that holds the page; nothing when none does.
std::optional<int16_t> PaperForUserSize(const QString& printerName, QSizeF twips, int16_t orientation);

// The name of the printer the document prints on: the one its page record names, else (a record
// that names none) the print system's default printer (DefaultPrinter). A named printer that is
// not installed, or that a print server not answering cannot list, stays: what asks or prints on
// it fails naming it or the server, rather than the labels going to another printer.
QString DocumentPrinterName(const Document& doc);

// The printer the document prints on (DocumentPrinterName) set up with the record's paper (or
// SetPrinterPaper's fallback) and orientation. For the user paper (256) the page is the record's
// user paper size when one is set (bPaperSize 1), else its label size; a printer that takes no such
// size prints it on PaperForUserSize's paper. Every print run and every job of the automation
// library prints on it.
PrinterSetup DocumentPrinter(const Document& doc);

// The document's page as DocumentPrinter sets it up, on the printer `printerName`.
PrinterSetup DocumentPageOn(const Document& doc, const QString& printerName);

// The printer the document's pages are shown on: DocumentPrinter, or when that printer is not
// installed the document's page on the default printer, so that a preview still shows the page.
PrinterSetup ShownDocumentPrinter(const Document& doc);

// Whether `printer`, set up by DocumentPrinter, prints the document's own paper: it offers it
// (OfferedPaper), or for the user size takes sizes of its own or has a paper that holds the page.
// When it does not, SetPrinterPaper's fallback would put the labels on another paper, and a print
// stops instead.
bool PrintsDocumentPaper(const PrinterSetup& printer, const Document& doc);

// The resolution of the printer the document prints on, which its parts are measured and drawn
// at; the default printer's when that one cannot be asked; 0 when neither can.
int16_t DocumentPrinterDpi(const Document& doc);

}  // namespace qlt
