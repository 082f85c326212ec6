/*
 * Draws a text part's lines on the screen or on the printer. DrawTextParts builds a TextLineSetup
 * in device pixels: printer pixels, or screen pixels scaled by the zoom. It measures each line
 * with GetTextWidth on the printer context and hands it to DrawTextLine or DrawTextLineBytes. Both
 * lead to DrawLine, which places the line by alignment and line number and writes it with
 * WriteTextDisp or WriteTextData. Raw-byte parts are split from abRawText and decoded from CP932;
 * other parts use their print lines, with any check character added. The result is false when any
 * printed line had characters no installed font draws.
 */
#include "content/text_drawing.h"

#include <algorithm>

#include "content/parts_text.h"
#include "content/parts_text_lines.h"
#include "content/text_layout.h"
#include "content/text_lines.h"
#include "core/cp932.h"
#include "core/vb_number.h"
#include "platform/text_engine.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr int16_t kAlignJustify = 3;
constexpr uint8_t kStandardSlant = 1;
// One point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

// The extents along and across the text for the part's rotation.
struct Extents {
  double along = 0;
  double across = 0;
};

Extents ExtentsFor(int16_t rotation, double width, double height) {
  switch (rotation) {
    case 0:
    case 180:
      return {width, height};
    case 90:
    case 270:
      return {height, width};
    default:
      // Any rotation other than the four right angles gives zero extents.
      return {};
  }
}

// The corner where line lineNo starts, turned with the text.
QPointF LineOrigin(const TextLineSetup& setup, double alongOffset, double advance) {
  // The escapement is in tenths of a degree. alongOffset runs along the text and advance across
  // it, both from the corner where the turned text starts. At 900, for example, a line starts at
  // the bottom left and runs upward, and later lines move right.
  switch (setup.escapement) {
    case 900:
      return {setup.x + advance, setup.y + setup.height - alongOffset};
    case 1800:
      return {setup.x + setup.width - alongOffset, setup.y + setup.height - advance};
    case 2700:
      return {setup.x + setup.width - advance, setup.y + alongOffset};
    default:
      return {setup.x + alongOffset, setup.y + advance};
  }
}

bool DrawLine(const DeviceContext& printer, const DeviceContext& target, PartList parts, int16_t partNo,
              const TextLineSetup& setup, int16_t lineNo, QStringView text, int32_t count, bool slantInSpacing,
              double textWidth, double textHeight) {
  // A printed line of characters that no installed font draws would come out as boxes.
  if (setup.form == kTextFormPrinter && !TextHasGlyphs(setup.fontName, text, setup.styleCode)) return false;
  const PartsRec& part = PartAt(parts, partNo);
  const Extents extents = ExtentsFor(part.iRotation, setup.width, setup.height);
  const double h = GetAlignOffsetLR(part, extents.along, count, textWidth);
  const double v = GetAlignOffsetUD(parts, partNo, setup.fontHeight, setup.lineSpace, extents.across, textHeight);
  const double t = (lineNo - 1) * setup.lineSpace + lineNo * textHeight - textHeight;
  const QPointF origin = LineOrigin(setup, h, t + v);
  // A single character is never justified, so the count - 1 divisor below is never zero.
  const bool justified = part.iAlign_LR == kAlignJustify && count != 1;

  if (setup.form == kTextFormScreen) {
    const double ppx = printer.twipsPerPixelX;
    const double ppy = printer.twipsPerPixelY;
    const double spx = target.twipsPerPixelX;
    const double charSpaceP = part.dCharSpace / ppx;
    const double fontHeightP = part.dFontSize_Y * kTwipsPerPoint / ppy;
    const double halfWidthP = part.dFontSize_X * kTwipsPerPoint / ppx / 2;
    double spacing = charSpaceP;
    if (justified) {
      const double z = setup.zoom / 100.0;
      const double length = extents.along * spx / ppx;
      const double measured = textWidth * spx / ppx;
      const double slant =
          slantInSpacing && part.bSlantMode == kStandardSlant ? length * SlantSpacingFactor(part.iFontStyle) : 0.0;
      // The free length is shared between the count - 1 gaps in printer pixels, then divided by
      // the zoom. For example, length 1000, no slant, measured 800, count 5, zoom 1 and charSpaceP
      // 2 give 200/4 + 2 = 52.
      spacing = ((length - slant - measured) / (count - 1) + z * charSpaceP) / z;
    }
    // The no-print colour applies on screen only; the printer path always uses lFontColor.
    const int32_t color = part.iNoPrint == 1 ? kNoPrintTextColor : part.lFontColor;
    WriteTextDisp(printer, target, setup.fontName, ToInt32(origin.x()), ToInt32(origin.y()), text,
                  ToInt32(-setup.fontHeight), ToInt32(-setup.halfWidth), setup.escapement, setup.styleCode, color,
                  ToInt32(spacing), ToInt32(-fontHeightP), ToInt32(-halfWidthP), setup.zoom);
  } else if (setup.form == kTextFormPrinter) {
    // For example, along 600, textWidth 500 and count 11 give 10 pixels plus charSpace between
    // characters.
    const double spacing =
        justified ? (extents.along - textWidth) / (count - 1) + setup.charSpace : setup.charSpace;
    WriteTextData(printer, setup.fontName, ToInt32(origin.x()), ToInt32(origin.y()), text,
                  ToInt32(-setup.fontHeight), ToInt32(-setup.halfWidth), setup.escapement, setup.styleCode,
                  part.lFontColor, spacing);
  }
  return true;
}

// The bytes of a raw line before its terminating zero.
QByteArray BytesBeforeZero(const QByteArray& line) {
  // Without a zero byte the whole array is the line.
  const qsizetype end = line.indexOf('\0');
  return end < 0 ? line : line.left(end);
}

// A printed line: the data text (one blank when empty) with the check character of the part's
// method after it, or that character alone.
QString PrintedLine(const PartsRec& part, QString text) {
  // Empty text becomes one blank, so a check character still has text to be computed from.
  // iCheckDigit 0 adds none, and iLinkCheckDigit 1 prints the check character alone.
  if (text.isEmpty()) text = QStringLiteral(" ");
  if (part.iCheckDigit == 0) return text;
  const QString check = CheckCharacterText(text, part.iCheckDigit);
  return part.iLinkCheckDigit == 1 ? check : text + check;
}

}  // namespace

bool DrawTextLine(const DeviceContext& printer, const DeviceContext& target, PartList parts, int16_t partNo,
                  const TextLineSetup& setup, int16_t lineNo, QStringView text, double textWidth, double textHeight) {
  // The count is in UTF-16 units, and the slant is taken into account when justifying.
  return DrawLine(printer, target, parts, partNo, setup, lineNo, text, static_cast<int32_t>(text.size()), true, textWidth,
           textHeight);
}

bool DrawTextLineBytes(const DeviceContext& printer, const DeviceContext& target, PartList parts, int16_t partNo,
                       const TextLineSetup& setup, int16_t lineNo, const QByteArray& line, double textWidth,
                       double textHeight) {
  const QByteArray bytes = BytesBeforeZero(line);
  // The count here is in CP932 bytes, and the slant is left out of justified spacing.
  return DrawLine(printer, target, parts, partNo, setup, lineNo, DecodeCp932(bytes), static_cast<int32_t>(bytes.size()),
           false, textWidth, textHeight);
}

bool DrawTextParts(PartList parts, int16_t partNo, const DeviceContext& printer, const DeviceContext& target,
                   double cellX, double cellY, int16_t form, int16_t zoom) {
  const PartsRec& part = PartAt(parts, partNo);
  const double ppx = printer.twipsPerPixelX;
  const double ppy = printer.twipsPerPixelY;

  TextLineSetup setup;
  setup.fontName = part.sFontName;
  setup.escapement = TextEscapement(part.iRotation);
  setup.styleCode = TextStyleCode(part.iFontStyle);
  setup.zoom = zoom;
  setup.form = form;
  const double z = zoom / 100.0;
  double spx = 1;
  double spy = 1;
  // Printer sizes are in printer pixels, with font sizes rounded half to even. Screen sizes are
  // scaled by the zoom and not rounded.
  if (form == kTextFormPrinter) {
    setup.x = (part.dPosi_X + cellX) / ppx;
    setup.y = (part.dPosi_Y + cellY) / ppy;
    setup.width = part.dSize_W / ppx;
    setup.height = part.dSize_H / ppy;
    setup.charSpace = part.dCharSpace / ppx;
    setup.lineSpace = part.dLineSpace / ppy;
    setup.fontHeight = RoundHalfEven(part.dFontSize_Y * kTwipsPerPoint / ppy);
    setup.halfWidth = RoundHalfEven(part.dFontSize_X * kTwipsPerPoint / ppx / 2);
  } else {
    spx = target.twipsPerPixelX;
    spy = target.twipsPerPixelY;
    setup.x = (part.dPosi_X + cellX) / spx;
    setup.y = (part.dPosi_Y + cellY) / spy;
    setup.width = part.dSize_W / spx;
    setup.height = part.dSize_H / spy;
    setup.charSpace = z * part.dCharSpace / spx;
    setup.lineSpace = z * part.dLineSpace / spy;
    setup.fontHeight = z * part.dFontSize_Y * kTwipsPerPoint / spy;
    setup.halfWidth = z * (part.dFontSize_X / 2) * kTwipsPerPoint / spx;
  }
  // Lines are always measured on the printer at printer size. Screen extents are converted
  // afterwards: 100 printer pixels at 4 twips per pixel, zoom 150 and 15 twips per screen pixel
  // give 100 * 4 * 1.5 / 15 = 40.
  const int32_t measureHeight = ToInt32(-(part.dFontSize_Y * kTwipsPerPoint / ppy));
  const int32_t measureWidth = ToInt32(-(part.dFontSize_X * kTwipsPerPoint / ppx / 2));
  const double measureSpacing = RoundHalfEven(part.dCharSpace / ppx);
  const auto measure = [&](QStringView line) {
    const TextExtent extent =
        GetTextWidth(printer, part.sFontName, line, measureHeight, measureWidth, setup.styleCode, measureSpacing);
    if (form == kTextFormPrinter) return QPointF(extent.width, extent.height);
    return QPointF(extent.width * ppx * z / spx, extent.height * ppy * z / spy);
  };

  // At most kTextLines lines are drawn, whatever count the part reports.
  const int lines = std::min<int>(PartsTextLineCount(parts, partNo), kTextLines);
  bool drawn = true;
  for (int16_t i = 0; i < lines; ++i) {
    const int16_t lineNo = static_cast<int16_t>(i + 1);
    if (part.iRawText == 1) {
      const int16_t size = GetLineCharCount(part.abRawText, part.iLineLen[0], i);
      // An empty raw line is skipped, but lineNo still follows i, so later lines keep their place.
      if (size <= 0) continue;
      const QByteArray line = GetLineBytes(part.abRawText, part.iLineLen[0], i, size);
      const QPointF measured = measure(DecodeCp932(BytesBeforeZero(line)));
      // The draw call comes before && drawn, so every line is still drawn after one that returned
      // false.
      drawn = DrawTextLineBytes(printer, target, parts, partNo, setup, lineNo, line, measured.x(), measured.y()) &&
              drawn;
    } else {
      const QString line = PrintedLine(part, PartsTextLine(parts, partNo, PartsTextPurpose::kPrint, i));
      const QPointF measured = measure(line);
      drawn = DrawTextLine(printer, target, parts, partNo, setup, lineNo, line, measured.x(), measured.y()) && drawn;
    }
  }
  return drawn;
}

}  // namespace qlt
