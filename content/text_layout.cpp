#include "content/text_layout.h"

#include "content/parts_text_lines.h"

namespace qlt {

namespace {

// Rows of the slant table: regular, bold, italic, bold italic.
int SlantRow(int16_t fontStyle) { return fontStyle >= 1 && fontStyle <= 3 ? fontStyle : 0; }

constexpr double kOffsetFactors[] = {0.05, 0.06, 0.08, 0.1};
constexpr double kReducedRegularOffsetFactor = 0.04;
constexpr double kSpacingFactors[] = {0.055, 0.065, 0.085, 0.105};
constexpr double kFrameFactors[] = {0.05, 0.06, 0.08, 0.1};

constexpr uint8_t kReducedSlant = 2;
constexpr int kMostFittingLines = 49;

}  // namespace

int16_t TextStyleCode(int16_t fontStyle) {
  switch (fontStyle) {
    case 1:
      return 1;
    case 2:
      return 8;
    case 3:
      return 9;
    default:
      return 0;
  }
}

int32_t TextEscapement(int16_t rotation) {
  switch (rotation) {
    case 90:
      return 2700;
    case 180:
      return 1800;
    case 270:
      return 900;
    default:
      return 0;
  }
}

double SlantOffsetFactor(int16_t fontStyle, uint8_t slantMode) {
  const int row = SlantRow(fontStyle);
  if (row == 0 && slantMode == kReducedSlant) return kReducedRegularOffsetFactor;
  return kOffsetFactors[row];
}

double SlantSpacingFactor(int16_t fontStyle) { return kSpacingFactors[SlantRow(fontStyle)]; }

double SlantFrameFactor(int16_t fontStyle) { return kFrameFactors[SlantRow(fontStyle)]; }

double GetAlignOffsetLR(const PartsRec& part, double extent, int32_t charCount, double textWidth) {
  const double slant = part.bSlantMode == 0 ? 0.0 : extent * SlantOffsetFactor(part.iFontStyle, part.bSlantMode);
  const double room = extent - textWidth - slant;
  switch (part.iAlign_LR) {
    case 1:
      return room;
    case 2:
      return room / 2;
    case 3:
      return charCount == 1 ? room / 2 : 0.0;
    default:
      return 0.0;
  }
}

double GetAlignOffsetUD(PartList parts, int16_t partNo, double fontHeight, double lineSpace, double extent,
                        double lineHeight) {
  int fitting = kMostFittingLines;
  for (int i = 1; i <= kMostFittingLines; ++i) {
    if ((i - 1) * lineSpace + i * lineHeight > extent) {
      fitting = i - 1;
      break;
    }
  }
  int lines = PartsTextLineCount(parts, partNo);
  if (fitting < lines) lines = fitting;
  const double room = extent - ((lines - 1) * lineSpace + lines * fontHeight);
  switch (PartAt(parts, partNo).iAlign_UD) {
    case 1:
      return room;
    case 2:
      return room / 2;
    default:
      return 0.0;
  }
}

}  // namespace qlt
