#pragma once
// The printers of this machine: the CUPS destinations of the default server, then the built-in
// PDF printer. The printer to start with is the CUPS default destination, else the PDF printer.

#include "platform/cups_print_system.h"

namespace qlt {

class InstalledPrintSystem : public PrintSystem {
 public:
  QStringList printerNames() override;
  QString defaultPrinterName() override;
  std::optional<PrinterState> printerState(const QString& name) override;
  std::optional<PrinterCapabilities> capabilities(const QString& name) override;
  std::optional<QList<PrintJob>> jobs(const QString& name) override;
  QString failure() const override { return cups_.failure(); }
  QString failureIn(int language) const override { return cups_.failureIn(language); }

 private:
  CupsPrintSystem cups_;
};

}  // namespace qlt
