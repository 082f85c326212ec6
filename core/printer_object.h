#pragma once
// The current printer as the programs have set it up for the next job (`Printer`), and the
// papers of the printer last asked for them (`PaperTable`).

#include <QString>
#include <array>
#include <cstdint>

namespace qlt {

struct PrinterObject {
  QString deviceName;       // empty until a printer is chosen: then the print system's default
  int16_t paperSize = 0;    // paper number
  int16_t orientation = 1;  // 1 portrait, 2 landscape
  int32_t width = 0;        // twips; the page size when the paper is the user size (256)
  int32_t height = 0;

  bool operator==(const PrinterObject&) const = default;
};

inline constexpr int kPaperTableEntries = 200;

struct PaperEntry {
  QString name;        // empty in the rows after the last paper
  int16_t number = 0;  // 0 in the rows after the last paper

  bool operator==(const PaperEntry&) const = default;
};

inline PrinterObject Printer;

// The used rows come first; the first row with an empty name and number 0 ends the list.
inline std::array<PaperEntry, kPaperTableEntries> PaperTable{};

// No printer chosen and an empty paper table (ResetGlobals).
void ResetPrinterState();

}  // namespace qlt
