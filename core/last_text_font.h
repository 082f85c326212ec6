#pragma once
// The font settings of the last text part confirmed in a document window (PartDialogMemories); a
// new text part starts from them. Never saved; a window keeps its record for its next document.
// The colour is not remembered.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/globals.h"

namespace qlt {

struct LastTextFontRec {
  QString sFontName;  // empty: none confirmed yet
  int16_t iFontStyle = 0;
  double dFontSize_X = 0;
  double dFontSize_Y = 0;
  double dCharSpace = 0;
  double dLineSpace = 0;
  int16_t iAlign_LR = 0;
  int16_t iAlign_UD = 0;
  int16_t iFontWidthSet = 0;

  bool operator==(const LastTextFontRec&) const = default;
};

}  // namespace qlt
