#pragma once
// What a bar encoder gives back: the bars and spaces, and the pieces of the human-readable line
// (the drawer decides which of them are shown).

#include <QString>

#include "symbology/linear/bar_pattern.h"

namespace qlt {

struct EncodedSymbol {
  BarPattern pattern;
  QString startText;  // start character (Codabar, Code 39)
  QString dataText;   // the data as read
  QString checkText;  // check characters that a human-readable line may show
  QString stopText;   // stop character (Codabar, Code 39)
};

}  // namespace qlt
