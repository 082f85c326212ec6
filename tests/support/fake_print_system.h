#pragma once
// A print system with scripted printers: their papers, states, queues and driver names.
// Installs itself for its lifetime.

#include <QList>
#include <QString>
#include <deque>

#include "platform/print_system.h"

namespace qlt::test {

struct FakePrinter {
  QString name;
  QString port = QStringLiteral("usb://fake");
  QString driverName = QStringLiteral("Fake Printer");
  int dpi = 300;
  ResolutionOrigin dpiOrigin;  // where the resolution was learnt: its driver unless told
  int16_t defaultPaper = 0;
  QList<PaperDescription> papers;
  bool offline = false;
  bool stateReadable = true;         // false: its state cannot be asked
  bool capabilitiesReadable = true;  // false: its papers cannot be asked
  bool jobsReadable = true;          // false: its queue cannot be read
  QList<PrintJob> jobs;
  QString mediaProblem;  // why media of its list were left out (PrinterCapabilities::mediaProblem)
};

class FakePrintSystem : public PrintSystem {
 public:
  FakePrintSystem() : previous_(SetPrintSystem(this)) {}
  ~FakePrintSystem() override { SetPrintSystem(previous_); }
  FakePrintSystem(const FakePrintSystem&) = delete;
  FakePrintSystem& operator=(const FakePrintSystem&) = delete;

  // Adds a printer and returns it for more scripting.
  FakePrinter& add(const QString& name, QList<PaperDescription> papers = {});
  FakePrinter* find(const QString& name);

  // Papers numbered from `firstNumber` on, named "<prefix><n>" with n from 1.
  static QList<PaperDescription> numberedPapers(int count, int16_t firstNumber = 1,
                                                const QString& prefix = QStringLiteral("Paper "));
  // One paper of this size (hundredths of a millimetre) and margins all round.
  static PaperDescription paper(const QString& name, int16_t number, int32_t width, int32_t length,
                                int32_t margin = 0);

  QString defaultName;  // empty: the system names no default

  QStringList printerNames() override;
  QString defaultPrinterName() override { return defaultName; }
  std::optional<PrinterState> printerState(const QString& name) override;
  std::optional<PrinterCapabilities> capabilities(const QString& name) override;
  std::optional<QList<PrintJob>> jobs(const QString& name) override;

 private:
  PrintSystem* previous_;
  std::deque<FakePrinter> printers_;  // references stay valid as printers are added
};

}  // namespace qlt::test
