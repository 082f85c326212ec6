#pragma once
// Prints a stored document as a print run does: the document read by the reader into a document
// of its own, the data the case is given at print time taken as the automation library's
// PrintData or the print window's grid takes it (each step's answer kept), its texts and linked
// data brought up to date, a snapshot taken at the printer's resolution and its pages drawn by the
// page renderer onto rasters of the printer's dots, one label a page.

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "tests/corpus/corpus_cases.h"

namespace qlt::test {

struct PrintedCase {
  QStringList given;          // what each step of the data given at print time answered
  std::vector<QImage> pages;  // the pages drawn before the print stopped, if it did
  QString error;              // why the print stopped; empty when every page was drawn
  QString warning;            // what the library says of the label's GS1 pairing; empty for nothing
};

// The services a print needs, installed for the printer's lifetime: a printer of the case's
// resolution, private folders, the content engine's load hooks.
class CorpusPrinter {
 public:
  CorpusPrinter();
  ~CorpusPrinter();
  CorpusPrinter(const CorpusPrinter&) = delete;
  CorpusPrinter& operator=(const CorpusPrinter&) = delete;

  PrintedCase print(const CorpusCase& c, const QString& documentPath);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace qlt::test
