#pragma once
// Dot-matrix user fonts: the folder of the font files, the glyph store that holds the font
// loaded last (one at a time, for the whole run), the register of the font files loaded, the
// redraw marks of dot-font parts and the test that a text has a glyph for every character.
//
// The folder is the setting "DotFontFolder", else the "dotfonts" folder of the resources. A
// part's font is the file named after its font name with ".dft" in that folder; a name that is
// not a plain file name (a folder separator, ".."), or a missing or malformed file, gives
// "Default.dft" of that folder in its place.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

namespace qlt {

// The glyph store: glyph (character code - 32) by glyph, row by row, DotFontWidth bytes a row.
inline std::vector<uint8_t> DotFontGlyphs;
inline int16_t DotFontWidth = 0;
inline int16_t DotFontHeight = 0;
// The file the store holds, as it was loaded (after the fallback to the default font).
inline QString LoadedDotFontPath;

struct LoadedDotFontEntry {
  QString path;  // empty: a free entry
  int16_t width = 0;
  int16_t height = 0;
};
inline constexpr int kDotFontRegisterEntries = 200;
inline std::array<LoadedDotFontEntry, kDotFontRegisterEntries> LoadedDotFonts{};

// An empty store and register (the state at start-up; tests call it).
void ResetDotFonts();

QString DotFontFolder();
QString DefaultDotFontPath();

// The file of a part's font name: the folder & name & ".dft" when the name (through TrimNull)
// is a plain file name, else the default font's file.
QString DotFontPath(const QString& fontName);

// Loads the file into the glyph store. When the file is missing or malformed, `path` becomes
// the default font's file and that is loaded. 0 when loaded; -1 when neither could be loaded,
// and the store keeps the font it held.
int16_t LoadDotFont(QString& path);

// 200 + the register entry of the path; a path not yet registered takes the first free entry.
// 0 when every entry holds another path.
int16_t GetDotFontSlot(const QString& path);

// Makes the store hold the font of a part's font name, loading it unless it is the one loaded
// last. 0 when the store holds it (or the default font in its place), -1 when no font could
// be loaded: then nothing is to be drawn.
int16_t ChooseDotFont(const QString& fontName);

// A dot font's glyphs as a value (laid out as the glyph store holds them), for drawings that
// must not depend on which font the store loads next.
struct DotFontFace {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<uint8_t> glyphs;

  // The dot byte: 1 draws a dot. A character without a glyph (a code outside 32 to 126) is
  // blank.
  uint8_t dot(int16_t code, int row, int column) const;
};

// The font the glyph store holds now.
DotFontFace LoadedDotFontFace();

// The dot byte of the loaded font (DotFontFace::dot of the store).
uint8_t DotFontDot(int16_t code, int row, int column);

class Document;

// iRedraw = 1 for every dot-font text part of the document.
void SetDotFontRedraw(Document& doc);

// -1 when a character of the text lies outside " " (32) to "~" (126) in CP932, else 0.
int16_t CheckDotFontText(QStringView text);

}  // namespace qlt
