#pragma once
// The fixed values the programs set before any window is shown: default text font and size by
// language, the names of the length units, the colour palette of the colour choosers, the
// placement of the main window from the screen size, and the items of the font style and size
// lists.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int kPaletteColours = 40;

// Index = LangFlag (0 Japanese, 1 English).
inline std::array<QString, 2> DefaultFontName{};
inline std::array<int16_t, 2> DefaultFontSize{};
// Index = UnitFlag (0 millimetres, 1 inches).
inline std::array<QString, 2> UnitNames{};
// Colour choice k (1 to 40) takes entry k - 1; each entry is red + 256 * green + 65536 * blue.
inline std::array<int32_t, kPaletteColours> ColorPalette{};

// Placement of the main window, in twips; the control-code palette sits at 12 times the
// margins, the preview window takes the width and height.
inline int32_t WindowMarginTop = 0;
inline int32_t WindowMarginLeft = 0;
inline int32_t WindowWidth = 0;
inline int32_t WindowHeight = 0;

// Sets DefaultFontName, DefaultFontSize and UnitNames, and fills the palette.
void InitDefaults();

// Fills the 40 entries of ColorPalette.
void InitColorPalette();

// Places the main window from the platform's screen size, and sets LangFlag and UnitFlag to 0
// (the registry values read afterwards overwrite them).
void InitScreenMetrics();
// The same for a screen of the given size in twips: top and left margins of 2.5 % of the
// screen height and width, width 95 % and height 90 %, each rounded to whole twips (halves to
// the even neighbour).
void InitScreenMetrics(float screenHeight, float screenWidth);

// The four items of the font style list in the language (0 Japanese, any other English); item
// index = iFontStyle (0 regular, 1 bold, 2 italic, 3 bold italic).
std::array<QStringView, 4> FontStyleItems(int16_t langFlag);

// The sixteen items of the font size list, the same in both languages.
inline constexpr std::array<QStringView, 16> kFontSizeItems = {
    u"8", u"9", u"10", u"11", u"12", u"14", u"16", u"18", u"20", u"22", u"24", u"26", u"28", u"36", u"48", u"72"};

// Everything above back to its state when the program starts (tests call it).
void ResetStartupDefaults();

}  // namespace qlt
