#include "print/printer_pages.h"

#include <QDesktopServices>

#include "core/globals.h"
#include "core/messages.h"
#include "platform/file_error_texts.h"
#include "platform/folder_making.h"
#include "platform/pdf_printer.h"

namespace qlt {

QUrl PrinterPageUrl(const QString& printerName) {
  if (printerName == PdfPrinter::name()) return QUrl::fromLocalFile(PdfPrinter::folder());
  // Every character outside the unreserved set is encoded, "/" and "?" included, so the name
  // stays one path segment.
  return QUrl::fromEncoded("http://localhost:631/printers/" + QUrl::toPercentEncoding(printerName),
                           QUrl::StrictMode);
}

bool OpenPrinterPage(const QString& printerName) {
  if (printerName != PdfPrinter::name()) return QDesktopServices::openUrl(PrinterPageUrl(printerName));
  // The folder the PDF printer will write to is there to be looked at, first print or not.
  const QString folder = PdfPrinter::folder();
  const int failure = MakeFolder(folder);
  if (failure == 0 && QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) return true;
  ShowErrorBox(FolderOpenErrorText(folder, failure, LangFlag));
  return false;
}

}  // namespace qlt
