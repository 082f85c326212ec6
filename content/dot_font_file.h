#pragma once
// Reading a dot-font file (".dft", CP932 text, one line after another): line 1 holds
// comma-separated fields whose second and third are the glyph width w and height h in dots
// (1 to 200); then the 95 glyphs of the characters " " (32) to "~" (126) in code order, each a
// caption line followed by h rows whose first w characters are the dots from the left ("1" a
// dot; "0" and the other digits no dot). Whatever follows is not read.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlt {

inline constexpr int kDotFontGlyphCount = 95;
inline constexpr int kDotFontFirstCode = 32;
inline constexpr int kDotFontLastCode = 126;
inline constexpr int kDotFontMaxDots = 200;

struct DotFontData {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<uint8_t> dots;  // glyph by glyph, row by row, width bytes a row: the digit values
};

// The font of the file; nothing when the file cannot be read or is malformed (a size line
// without two sizes of 1 to 200, a missing line, a row shorter than w, a dot that is not a
// digit), so that a font is never taken half read.
std::optional<DotFontData> ReadDotFontFile(const QString& path);

}  // namespace qlt
