#pragma once
// How the lines of a text part sit in its frame: the font values handed to the text engine
// (style code, escapement), the slant allowance beside bold and italic glyphs, and the
// horizontal offset of a line and the vertical offset of the block of lines.

#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

// The engine's style code of iFontStyle: 0 regular, 1 bold, 8 italic, 9 bold italic; any
// other style is regular.
int16_t TextStyleCode(int16_t fontStyle);

// The escapement (tenths of a degree, counter-clockwise) of iRotation (clockwise quarter
// turns): 90 gives 2700, 180 gives 1800, 270 gives 900; any other rotation 0.
int32_t TextEscapement(int16_t rotation);

// Slant allowance factors by iFontStyle (a style outside 1 to 3 counts as regular):
// of the horizontal offset (bSlantMode 2 reduces the regular style's factor),
double SlantOffsetFactor(int16_t fontStyle, uint8_t slantMode);
// of the justify spacing on the screen,
double SlantSpacingFactor(int16_t fontStyle);
// of the frame's width.
double SlantFrameFactor(int16_t fontStyle);

// The horizontal offset of a line of charCount characters and measured width textWidth in a
// frame of `extent` along the text, by iAlign_LR (left, right, centre, justify; a justified
// line of one character is centred), less the slant allowance when bSlantMode is set.
double GetAlignOffsetLR(const PartsRec& part, double extent, int32_t charCount, double textWidth);

// The vertical offset of the block of lines in a frame of `extent` across the text, by
// iAlign_UD (top, bottom, middle). The block holds the part's line count, but no more lines
// than fit the frame at the measured line height (and at most 49); the character height
// sizes it.
double GetAlignOffsetUD(PartList parts, int16_t partNo, double fontHeight, double lineSpace, double extent,
                        double lineHeight);

}  // namespace qlt
