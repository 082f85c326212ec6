#pragma once
// Printer and paper queries on the print system: the installed printers, the current printer
// (`Printer`) and its paper, the paper table of a printer (`PaperTable`), and a printer's
// port, driver, state and queue.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/print_system.h"

namespace qlt {

class Document;

// Device names of the installed printers, in their order.
QStringList InstalledPrinters();

// Makes the print system's default printer current (the first installed one when it names
// none), with that printer's default paper, portrait.
void UseDefaultPrinter();

// Makes the installed printer named in the document's page record current: 0;
// -1 when no installed printer has that name (exact, case-sensitive), and the current printer
// stays.
int16_t SelectDocPrinter(const Document& doc);

// Rebuilds `PaperTable` with the papers of the named printer, at most 200; the rows after the
// last paper are emptied. An empty name means the current printer and receives its name.
void FillPaperTable(QString& printerName);

// The number of the first paper of `PaperTable` of exactly this name; -1 when none has it.
int16_t FindNameTable(const QString& paperName);

// The number under which the current printer offers paper `paperNo`: the number itself when it
// lists it, or takes any paper (a raw queue, or one that lists none but perhaps the user size);
// else its number for the same medium (paper_numbers.h: the same size, of the same margins
// first), which a label listed under two names may have; nothing when it does not offer it.
std::optional<int16_t> OfferedPaper(int16_t paperNo);

// Sets the current printer to portrait and the paper number (OfferedPaper's number for it); when
// the printer does not offer that paper, to the first paper number from 0 to 1000 it offers;
// when it offers none of them (or cannot be asked) the paper stays.
void SetPrinterPaper(int16_t paperNo);

// The number of the current printer's own paper of the size `twips`, either way round, to a dot
// of its resolution (the user size excepted); nothing when it has none.
std::optional<int16_t> PaperNumberOfSize(QSizeF twips);

// The number of the smallest of the current printer's own papers (by area) that holds a page of
// the size `twips` printed in `orientation` (2 landscape), to half a millimetre (the user size
// excepted); nothing when none does.
std::optional<int16_t> PaperNumberHolding(QSizeF twips, int16_t orientation);

// The port of the current printer; empty when it cannot be asked.
QString GetPrinterPort();

// The driver name (make and model) of the named printer; empty when it cannot be asked.
QString GetPrinterDriverName(const QString& printerName);

// 1 when the current printer is off line or cannot be asked, else 0.
int16_t IsPrinterOffline();

// The jobs of the current printer's queue not yet printed (of the first 1024); 0 when the
// queue cannot be read.
int16_t CountPrintJobs();

// The printable area of the current printer with its paper and orientation, in twips: the page
// size less the driver's margins (PrinterMargins); 0 x 0 when it cannot be asked.
QSizeF PrinterScaleSize();

// The page size of the current printer with its paper and orientation, in twips (the size set
// in `Printer` for the user size; the standard size of a paper that a printer without media of
// its own does not list); 0 x 0 when it cannot be asked.
QSizeF PrinterPageSize();

// The driver's unprintable margins of the current paper on the page as printed, in twips
// (a landscape page lies turned a quarter counter-clockwise on its paper, as the queues turn
// it); none for the user size or a paper the printer does not list. Labels are placed from the
// paper's corner: what lies within a margin is not printed.
QMarginsF PrinterMargins();

// The horizontal resolution of the current printer in dots per inch; 0 when it cannot be asked
// or names one a 16-bit number cannot hold.
int16_t PrinterDpi();

// Where the current printer's resolution was learnt; nothing when it cannot be asked.
std::optional<ResolutionOrigin> PrinterResolutionOrigin();

}  // namespace qlt
