#include "core/document_printer.h"

#include "core/document.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "platform/paper_numbers.h"
#include "platform/print_system.h"

namespace qlt {

QSizeF UserPaperSize(const PageInfo& page) {
  return page.bPaperSize == 1 ? QSizeF(page.lUserPaper_W, page.lUserPaper_H)
                              : QSizeF(page.lLabelSize_W, page.lLabelSize_H);
}

std::optional<int16_t> PaperForUserSize(const QString& printerName, QSizeF twips, int16_t orientation) {
  if (const std::optional<int16_t> same = PaperNumberOfSize(printerName, twips)) return same;
  return PaperNumberHolding(printerName, twips, orientation);
}

QString DocumentPrinterName(const Document& doc) {
  const QString named = doc.pageInfo().sPriName.text();
  return named.isEmpty() ? DefaultPrinter().deviceName : named;
}

bool PrintsDocumentPaper(const PrinterSetup& printer, const Document& doc) {
  const PageInfo& page = doc.pageInfo();
  if (page.iPaperNo != kUserPaperNumber) return OfferedPaper(printer.deviceName, page.iPaperNo).has_value();
  return printer.paperSize == kUserPaperNumber ||
         PaperForUserSize(printer.deviceName, UserPaperSize(page), page.iOrientation).has_value();
}

PrinterSetup DocumentPrinter(const Document& doc) { return DocumentPageOn(doc, DocumentPrinterName(doc)); }

PrinterSetup ShownDocumentPrinter(const Document& doc) {
  const QString named = DocumentPrinterName(doc);
  return DocumentPageOn(doc, InstalledPrinters().contains(named, Qt::CaseSensitive) ? named
                                                                                     : DefaultPrinter().deviceName);
}

PrinterSetup DocumentPageOn(const Document& doc, const QString& printerName) {
  const PageInfo& page = doc.pageInfo();
  PrinterSetup printer = PrinterWithDefaultPaper(printerName);
  SetPrinterPaper(printer, page.iPaperNo);
  printer.orientation = page.iOrientation;
  if (page.iPaperNo == kUserPaperNumber) {
    const QSizeF size = UserPaperSize(page);
    printer.width = static_cast<int32_t>(size.width());
    printer.height = static_cast<int32_t>(size.height());
    // A printer without sizes of its own choosing prints the user size on a paper of its own
    // that holds it, rather than on whatever paper it offers first (which may cut the label).
    if (printer.paperSize != kUserPaperNumber) {
      if (const std::optional<int16_t> paper = PaperForUserSize(printer.deviceName, size, page.iOrientation)) {
        printer.paperSize = *paper;
      }
    }
  }
  return printer;
}

int16_t DocumentPrinterDpi(const Document& doc) {
  // Asked of the named printer first: the print system keeps what a printer answered a few
  // seconds, and the parts are measured often.
  if (const int16_t dpi = PrinterDpi(DocumentPrinterName(doc)); dpi > 0) return dpi;
  // A printer gone since the document was read still has its parts measured, at the default
  // printer's resolution; printing on it fails naming it.
  return PrinterDpi(DefaultPrinter().deviceName);
}

}  // namespace qlt
