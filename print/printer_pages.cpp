#include "print/printer_pages.h"

#include <QDesktopServices>

#include "platform/pdf_printer.h"

namespace qlt {

QUrl PrinterPageUrl(const QString& printerName) {
  if (printerName == PdfPrinter::name()) return QUrl::fromLocalFile(PdfPrinter::folder());
  // Every character outside the unreserved set is encoded, "/" and "?" included, so the name
  // stays one path segment.
  return QUrl::fromEncoded("http://localhost:631/printers/" + QUrl::toPercentEncoding(printerName),
                           QUrl::StrictMode);
}

bool OpenPrinterPage(const QString& printerName) { return QDesktopServices::openUrl(PrinterPageUrl(printerName)); }

}  // namespace qlt
