#pragma once
// What the document model does with a document just read, before a program shows or prints it:
// its printer and paper against the printers of this machine, the paper named as the printer
// names it, the barcodes of old versions converted and moved for the printer, the fonts of its
// text parts, its drawing order and its dot-font texts. The checks say what they found; the
// program tells the user (or, the automation library, nobody).

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_list.h"
#include "core/printer_check_due.h"

namespace qlt {

class Document;
struct PaperSwap;

// What the checks after a read found, for the program to tell.
struct LoadFindings {
  std::optional<QString> missingPrinter;  // the printer the document was designed for, not installed
  std::optional<QString> missingPaper;    // the paper it was designed for, which the printer does not offer
  bool fontReplaced = false;              // a text font that cannot be used here became the default font
  // Why the printer and paper could not be looked for (the print server does not answer): the
  // document then keeps both until the server answers (CheckDuePrinter), and what needs the
  // server fails naming it meanwhile.
  std::optional<QString> silentPrintServer;

  bool operator==(const LoadFindings&) const = default;
};

// When the pictures of a document's image parts are decoded from the bytes it stored.
enum class PictureDecoding {
  // With the read: the document is ready to be printed or answered about as it is.
  kWithTheRead,
  // When the part is first drawn (LoadMissingImagePicture): the editor's canvas decodes only
  // what it shows, so that a document with many pictures opens as quickly as one without.
  kWhenFirstDrawn,
};

// Where the programs deliberately differ in the steps after a read.
struct LoadOptions {
  // The printer a document takes when the printer its record names is not installed: the
  // program's printer for new documents; empty, the print system's default printer.
  QString printerInPlace = {};
  PaperNaming paper = PaperNaming::kAsTheDocument;
  PictureDecoding pictures = PictureDecoding::kWithTheRead;
};

// When the printer named in the document's page record is not installed, the record takes the
// name, port and resolution of `printerInPlace` (the program's printer for new documents; the
// print system's default printer when empty), and the name it held is the answer.
std::optional<QString> CheckDocPrinter(Document& doc, const QString& printerInPlace);

// Looks the record's paper name up among the papers of the document's printer
// (DocumentPrinterName): found, the record takes its number; not found, the record keeps its
// paper number when the printer offers it, or takes the printer's number for the same medium
// (OfferedPaper, or for a medium of a page size the file gives PaperOfPageSize; the PDF printer,
// whose pages take any size, offers every such medium); and when it offers no such paper, the record
// takes the printer's default paper (for the user size, PaperForUserSize's paper when the printer
// has one that holds the label), and the paper's name is the answer.
std::optional<QString> CheckDocPaper(Document& doc);

// For every text part of the document that is not dot-font text: an empty font name becomes
// the default font of the language; a font that cannot be used here (neither installed nor one
// of the names the shipped font map resolves) becomes that default font too. True when a font
// was replaced.
bool CheckTextPartsOnLoad(PartsCopy parts);

// The words of the boxes that tell a missing printer and paper, in `language` (0 Japanese,
// 1 English); the programs show message 117 and 114 after them.
QString DesignedForPrinterText(const QString& printer, int language);
QString DesignedForPaperText(const QString& paper, int language);
// The words of the box that tells that the print server did not answer when the document was
// read (`why`: its failure): the document keeps its printer `printer` and paper `paper` (as
// PagePaperText names it), printing on it waits for the server, and another printer chosen prints
// at once.
QString SilentPrintServerText(const QString& printer, const QString& paper, const QString& why, int language);

// A document read from a file of `version` (core/document_read.h) made ready for the
// programs, in this order: when the print server does not answer, the printer and paper stay as
// the file names them (silentPrintServer) and their checks wait for it (the document's
// printerCheckDue); else CheckDocPrinter (with `options.printerInPlace`); CheckDocPaper; the
// paper named as `options.paper` says; the barcodes of documents older than 0.24 converted to
// dots, and those older than 1.08 moved (ConvertOldBarcodeUnits, ShiftOldBarcodes), at the
// resolution of the printer the checks chose (DocumentPrinterDpi); CheckTextPartsOnLoad; the drawing order
// made whole (SetPartsOrder); dot-font texts marked to be sized when first drawn. A printer or
// paper taken in place of the file's is kept as the document's paper swap (core/paper_swap.h).
LoadFindings CheckReadDocument(Document& doc, float version, const LoadOptions& options);

// What became of the printer and paper checks that a read left for the print server.
struct DuePrinterCheck {
  // What the checks found, when they ran now.
  std::optional<LoadFindings> found;
  // Why they still wait: the print server still does not answer.
  std::optional<QString> silentPrintServer;
};

// The printer and paper checks a read left for the print server (the document's
// printerCheckDue), run as that read would have run them once the server answers, before
// anything prints, previews or chooses a printer by what the page record says. Nothing runs for
// a document whose checks do not wait, and none for one whose printer or paper was chosen since
// (the wait then ends).
DuePrinterCheck CheckDuePrinter(Document& doc);

// The document whose page record has just been given another printer (the library's PrinterName),
// while `swap` of its medium was in force: its own medium, looked for on that printer as a read
// looks for it (CheckDocPaper), ends the swap where the printer offers it (the record takes its
// number); else the record takes the paper a read would take there, and the swap, now of that
// printer, stays, its document's paper as the file names it. Either way the paper is named as
// `naming` says, as after a read.
void MoveSwapToPrinter(Document& doc, const PaperSwap& swap, PaperNaming naming);

}  // namespace qlt
