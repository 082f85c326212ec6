#include "platform/installed_print_system.h"

#include "platform/pdf_printer.h"

namespace qlt {

QStringList InstalledPrintSystem::printerNames() {
  QStringList names = cups_.printerNames();
  names.append(PdfPrinter::name());
  return names;
}

QString InstalledPrintSystem::defaultPrinterName() {
  const QString name = cups_.defaultPrinterName();
  return name.isEmpty() ? PdfPrinter::name() : name;
}

std::optional<PrinterState> InstalledPrintSystem::printerState(const QString& name) {
  return name == PdfPrinter::name() ? PdfPrinter::state() : cups_.printerState(name);
}

std::optional<PrinterCapabilities> InstalledPrintSystem::capabilities(const QString& name) {
  return name == PdfPrinter::name() ? PdfPrinter::capabilities() : cups_.capabilities(name);
}

std::optional<QList<PrintJob>> InstalledPrintSystem::jobs(const QString& name) {
  // The PDF printer writes each job while it is printed: nothing ever waits.
  return name == PdfPrinter::name() ? QList<PrintJob>() : cups_.jobs(name);
}

}  // namespace qlt
