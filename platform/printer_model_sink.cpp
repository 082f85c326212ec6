#include "platform/printer_model_sink.h"

#include <algorithm>

namespace qlt {

bool IsControlFontName(QStringView fontName) {
  return std::find(kControlFonts.begin(), kControlFonts.end(), fontName) != kControlFonts.end();
}

}  // namespace qlt
