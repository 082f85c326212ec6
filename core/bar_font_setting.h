#pragma once
// The human-readable-line settings of the barcode being edited, one record per document window
// (PartDialogMemories, dialogs/part_dialog_memories.h). The barcode dialog leaves a part's settings here when it shows the
// part, the font dialog changes them on OK, and a part copies them when the barcode dialog
// stores it. Never saved; a window keeps its record for its next document.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/globals.h"

namespace qlt {

struct BarFontSettingRec {
  QString sHumanFont;           // empty reads as "Arial"
  int16_t iHumanWidthSet = 0;   // 1 = a character width is set
  int16_t iHumanWidth = 0;      // points; 0 when no width is set
  int16_t iHumanHeight = 0;     // points; 0 reads as 9
  int16_t iHumanPosi = 0;       // 0 below the bars, 1 above
  int16_t iHumanCheck = 0;      // 0 show the check character, 1 hide it
  int16_t iHumanStartStop = 0;  // 1 = show the Codabar or Code 39 start and stop characters
  uint8_t bHumanAiBracket = 0;  // 1 = brackets round the application identifiers of EAN-128

  bool operator==(const BarFontSettingRec&) const = default;
};

}  // namespace qlt
