#include "core/font_names.h"

#include "core/cp932.h"

namespace qlt {

bool IsJapaneseFontName(QStringView fontName) {
  if (fontName.isEmpty()) return true;
  for (const QChar c : fontName) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    // A character without a CP932 form is no Japanese character.
    if (code && (*code < 0 || *code > 165)) return true;
  }
  return false;
}

}  // namespace qlt
