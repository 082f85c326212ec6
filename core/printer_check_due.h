#pragma once
// A document read while the print server did not answer keeps the printer and paper its file
// names, unchecked (core/document_load_checks.h): what the checks need of the read, to be run as
// the read would have run them once the server answers.

#include <QString>
#include <cstdint>

namespace qlt {

// How the paper of a document read is named when the printer has it under another name than
// the document's (found by its number, or the paper taken in its place).
enum class PaperNaming {
  // The page record keeps the name the document holds, so that a document read and saved
  // unchanged is its file again (the editions and the open box).
  kAsTheDocument,
  // The page record names the paper as the printer names it (the automation library, which
  // answers PaperName2 from the record and never writes the document back).
  kAsThePrinter,
};

struct PrinterCheckDue {
  // The printer and paper number the page record named when it was read: a record that names
  // others since (a page set-up chose them) is no longer the read's to check.
  QString printer;
  int16_t paperNo = 0;
  // The printer a missing one gives way to, and how the paper is named, as the read was asked.
  QString printerInPlace;
  PaperNaming paper = PaperNaming::kAsTheDocument;

  bool operator==(const PrinterCheckDue&) const = default;
};

}  // namespace qlt
