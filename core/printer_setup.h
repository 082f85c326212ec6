#pragma once
// A printer as it is set up to measure or print a page (`PrinterSetup`): which printer, its
// paper and orientation, and the page size of the user paper. It is a value: a document's is made
// from its page record (core/document_printer.h), the page set-up dialog holds the one the user
// is choosing, and the programs keep the one new documents start with. Whatever asks a printer
// about its paper, margins or resolution, or prints, is given one; nothing is current for the
// whole process.
//
// The papers one printer offers, in the order it lists them (`PaperTable`), are a value too, asked
// for where they are shown or looked up.

#include <QString>
#include <array>
#include <cstdint>

namespace qlt {

struct PrinterSetup {
  QString deviceName;       // empty: no printer (none is installed)
  int16_t paperSize = 0;    // paper number
  int16_t orientation = 1;  // 1 portrait, 2 landscape
  int32_t width = 0;        // twips; the page size when the paper is the user size (256)
  int32_t height = 0;

  bool operator==(const PrinterSetup&) const = default;
};

inline constexpr int kPaperTableEntries = 200;

struct PaperEntry {
  QString name;        // empty in the rows after the last paper
  int16_t number = 0;  // 0 in the rows after the last paper

  bool operator==(const PaperEntry&) const = default;
};

// The used rows come first; the first row with an empty name and number 0 ends the list.
using PaperTable = std::array<PaperEntry, kPaperTableEntries>;

}  // namespace qlt
