/*
 * Fills the program-wide start-up values. InitDefaults sets the font names, font sizes and unit
 * names by language or unit index, then fills the colour palette. InitScreenMetrics sizes the main
 * window from the screen and sets the language and unit flags to 0. ResetStartupDefaults zeroes
 * the font, unit, palette and window values again for tests.
 */
#include "core/startup_defaults.h"

#include "core/globals.h"
#include "core/vb_number.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

struct Rgb {
  int32_t red;
  int32_t green;
  int32_t blue;
};

// Each row holds red, green and blue, each from 0 to 255, in colour-choice order.
constexpr std::array<Rgb, kPaletteColours> kPalette = {{
    {0, 0, 0},       {153, 51, 0},    {51, 51, 0},     {0, 51, 0},      {0, 51, 102},
    {0, 0, 128},     {51, 51, 153},   {51, 51, 51},    {128, 0, 0},     {255, 102, 0},
    {128, 128, 0},   {0, 128, 0},     {0, 128, 128},   {0, 0, 255},     {102, 102, 153},
    {128, 128, 128}, {255, 0, 0},     {255, 153, 0},   {153, 204, 0},   {51, 153, 102},
    {51, 204, 204},  {51, 102, 255},  {128, 0, 128},   {150, 150, 150}, {255, 0, 255},
    {255, 204, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 204, 255},
    {153, 51, 102},  {192, 192, 192}, {255, 153, 204}, {255, 204, 153}, {255, 255, 153},
    {204, 255, 204}, {204, 255, 255}, {153, 204, 255}, {204, 153, 255}, {255, 255, 255},
}};

constexpr std::array<QStringView, 4> kStyleItemsJapanese = {u"標準", u"太字", u"斜体", u"太字 斜体"};
constexpr std::array<QStringView, 4> kStyleItemsEnglish = {u"Standard", u"Bold", u"Italic", u"Bold Italic"};

// Rounds through ToInt32 to the whole twips that the window globals hold.
int32_t WholeTwips(double twips) { return ToInt32(twips); }

}  // namespace

void InitDefaults() {
  // Full-width ＭＳ, a half-width blank, ゴシック.
  DefaultFontName = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Times New Roman")};
  DefaultFontSize = {10, 10};
  UnitNames = {QStringLiteral(" mm "), QStringLiteral("inch")};
  InitColorPalette();
}

void InitColorPalette() {
  for (std::size_t k = 0; k < kPalette.size(); ++k) {
    // Packs red into the low byte and blue into the high byte: {0, 0, 128} gives 128 × 65536 =
    // 8388608, and {153, 51, 0} gives 153 + 256 × 51 = 13209.
    ColorPalette[k] = kPalette[k].red + 256 * kPalette[k].green + 65536 * kPalette[k].blue;
  }
}

void InitScreenMetrics(float screenHeight, float screenWidth) {
  // Widens to double before scaling: a screen 15360 twips high gives a top margin of 384 and a
  // height of 13824.
  WindowMarginTop = WholeTwips(static_cast<double>(screenHeight) * 0.025);
  WindowHeight = WholeTwips(static_cast<double>(screenHeight) * 0.9);
  WindowMarginLeft = WholeTwips(static_cast<double>(screenWidth) * 0.025);
  WindowWidth = WholeTwips(static_cast<double>(screenWidth) * 0.95);
  LangFlag = 0;
  UnitFlag = 0;
}

void InitScreenMetrics() {
  const ScreenTwips screen = ScreenSizeTwips();
  // The overload takes the height first, then the width.
  InitScreenMetrics(screen.height, screen.width);
}

std::array<QStringView, 4> FontStyleItems(int16_t langFlag) {
  // Any flag other than 0 gives English, so an unexpected value still gets a list.
  return langFlag == 0 ? kStyleItemsJapanese : kStyleItemsEnglish;
}

void ResetStartupDefaults() {
  DefaultFontName.fill(QString());
  DefaultFontSize.fill(0);
  UnitNames.fill(QString());
  ColorPalette.fill(0);
  WindowMarginTop = 0;
  WindowMarginLeft = 0;
  WindowWidth = 0;
  WindowHeight = 0;
}

}  // namespace qlt
