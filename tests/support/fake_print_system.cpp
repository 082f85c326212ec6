#include "tests/support/fake_print_system.h"

namespace qlt::test {

FakePrinter& FakePrintSystem::add(const QString& name, QList<PaperDescription> papers) {
  FakePrinter printer;
  printer.name = name;
  printer.papers = std::move(papers);
  if (!printer.papers.isEmpty()) printer.defaultPaper = printer.papers.first().number;
  printers_.push_back(printer);
  return printers_.back();
}

FakePrinter* FakePrintSystem::find(const QString& name) {
  for (FakePrinter& printer : printers_) {
    if (printer.name == name) return &printer;
  }
  return nullptr;
}

QList<PaperDescription> FakePrintSystem::numberedPapers(int count, int16_t firstNumber, const QString& prefix) {
  QList<PaperDescription> papers;
  for (int i = 0; i < count; ++i) {
    papers.append(paper(prefix + QString::number(i + 1), static_cast<int16_t>(firstNumber + i), 10000, 10000));
  }
  return papers;
}

PaperDescription FakePrintSystem::paper(const QString& name, int16_t number, int32_t width, int32_t length,
                                        int32_t margin) {
  PaperDescription paper;
  paper.name = name;
  paper.number = number;
  paper.mediaName = name;
  paper.width = width;
  paper.length = length;
  paper.left = paper.right = paper.top = paper.bottom = margin;
  return paper;
}

QStringList FakePrintSystem::printerNames() {
  QStringList names;
  for (const FakePrinter& printer : printers_) names.append(printer.name);
  return names;
}

std::optional<PrinterState> FakePrintSystem::printerState(const QString& name) {
  const FakePrinter* printer = find(name);
  if (printer == nullptr || !printer->stateReadable) return std::nullopt;
  return PrinterState{printer->port, printer->driverName, printer->offline};
}

std::optional<PrinterCapabilities> FakePrintSystem::capabilities(const QString& name) {
  const FakePrinter* printer = find(name);
  if (printer == nullptr || !printer->capabilitiesReadable) return std::nullopt;
  PrinterCapabilities capabilities;
  capabilities.dpi = printer->dpi;
  capabilities.defaultPaper = printer->defaultPaper;
  capabilities.papers = printer->papers;
  capabilities.dpiOrigin = printer->dpiOrigin;
  capabilities.mediaProblem = printer->mediaProblem;
  return capabilities;
}

std::optional<QList<PrintJob>> FakePrintSystem::jobs(const QString& name) {
  const FakePrinter* printer = find(name);
  if (printer == nullptr || !printer->jobsReadable) return std::nullopt;
  return printer->jobs;
}

}  // namespace qlt::test
