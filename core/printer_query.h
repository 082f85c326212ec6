#pragma once
// Printer and paper queries on the print system: the installed printers and the default one, the
// paper table of a printer (`PaperTable`), a printer set up with its paper and orientation
// (`PrinterSetup`, core/printer_setup.h) and what its page measures, and a printer's port,
// driver, state, queue and resolution. Each query is given the printer it asks about.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/printer_setup.h"
#include "platform/print_system.h"

namespace qlt {

class Document;
struct PageInfo;

// Device names of the installed printers, in their order.
QStringList InstalledPrinters();

// The installed printer `name` with its default paper, portrait.
PrinterSetup PrinterWithDefaultPaper(const QString& name);

// The print system's default printer (the first installed one when it names none), with its
// default paper, portrait; one of no name when no printer is installed.
PrinterSetup DefaultPrinter();

// The installed printer named in the document's page record (exact, case-sensitive), with its
// default paper, portrait; nothing when no installed printer has that name.
std::optional<PrinterSetup> SelectDocPrinter(const Document& doc);

// The papers of the named printer, at most 200; the rows after the last paper are empty.
PaperTable FillPaperTable(const QString& printerName);

// The number of the first paper of `papers` of exactly this name; -1 when none has it.
int16_t FindNameTable(const PaperTable& papers, const QString& paperName);

// The number under which the printer offers paper `paperNo`: the number itself when it lists
// it, or takes any paper (a raw queue, or one that lists none but perhaps the user size); else its
// number for the same medium (paper_numbers.h: the same size, of the same margins first), which
// a label listed under two names may have; nothing when it does not offer it.
std::optional<int16_t> OfferedPaper(const QString& printerName, int16_t paperNo);

// Whether the printer has no media of its own (a raw queue, or one that lists none but perhaps the
// user size): it prints whatever paper it is given. False when it cannot be asked.
bool TakesAnyPaper(const QString& printerName);

// The number of the printer's own paper of the page record's page size (lPaperSize_W x
// lPaperSize_H, either way round, sides within kSameMediumTolerance), which the file gives
// whatever machine numbered its paper: of the record's paper name first, then of its margins
// where the printer lists the size with other margins too (a name that says "borderless" is
// printed to its edges); nothing when the record gives no size or the printer has no such paper.
std::optional<int16_t> PaperOfPageSize(const QString& printerName, const PageInfo& page);

// Sets the printer to portrait and the paper number (OfferedPaper's number for it); when the
// printer does not offer that paper, to the first paper number from 0 to 1000 it offers; when it
// offers none of them (or cannot be asked) the paper stays.
void SetPrinterPaper(PrinterSetup& printer, int16_t paperNo);

// The number of the printer's own paper of the size `twips`, either way round, to a dot of its
// resolution (the user size excepted); nothing when it has none.
std::optional<int16_t> PaperNumberOfSize(const QString& printerName, QSizeF twips);

// The number of the smallest of the printer's own papers (by area) that holds a page of the size
// `twips` printed in `orientation` (2 landscape), to half a millimetre (the user size excepted);
// nothing when none does.
std::optional<int16_t> PaperNumberHolding(const QString& printerName, QSizeF twips, int16_t orientation);

// The port of the printer; empty when it cannot be asked.
QString GetPrinterPort(const QString& printerName);

// The driver name (make and model) of the named printer; empty when it cannot be asked.
QString GetPrinterDriverName(const QString& printerName);

// 1 when the printer is off line or cannot be asked, else 0.
int16_t IsPrinterOffline(const QString& printerName);

// The jobs of the printer's queue not yet printed (of the first 1024); 0 when the queue cannot
// be read.
int16_t CountPrintJobs(const QString& printerName);

// The printable area of the printer with its paper and orientation, in twips: the page size less
// the driver's margins (PrinterMargins); 0 x 0 when it cannot be asked.
QSizeF PrinterScaleSize(const PrinterSetup& printer);

// The page size of the printer with its paper and orientation, in twips (the size set up for the
// user size; the standard size of a paper that a printer without media of its own does not
// list); 0 x 0 when it cannot be asked.
QSizeF PrinterPageSize(const PrinterSetup& printer);

// The driver's unprintable margins of the printer's paper on the page as printed, in twips (a
// landscape page lies turned a quarter counter-clockwise on its paper, as the queues turn it);
// none for the user size or a paper the printer does not list. Labels are placed from the
// paper's corner: what lies within a margin is not printed.
QMarginsF PrinterMargins(const PrinterSetup& printer);

// The horizontal resolution of the printer in dots per inch; 0 when it cannot be asked or names
// one a 16-bit number cannot hold.
int16_t PrinterDpi(const QString& printerName);

// Where the printer's resolution was learnt; nothing when it cannot be asked.
std::optional<ResolutionOrigin> PrinterResolutionOrigin(const QString& printerName);

// Why media were left out of the printer's paper list (as its driver or the printer it forwards
// to lists them) and of the paper numbers the settings keep, for sizes no printer or page has
// (outside 1 mm to 5 m a side): a line for each list; empty when none was.
QString MediaLeftOut(const QString& printerName);

}  // namespace qlt
