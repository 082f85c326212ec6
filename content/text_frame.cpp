#include "content/text_frame.h"

#include <algorithm>
#include <cmath>

#include "content/parts_text.h"
#include "content/parts_text_lines.h"
#include "content/text_drawing.h"
#include "content/text_layout.h"
#include "content/text_lines.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/vb_number.h"
#include "platform/text_engine.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// Line i of a part as the view shows it: a raw-byte line, or the data text of the view with
// the identifier in front and the check character of fixed data behind.
struct ViewLine {
  bool raw = false;
  QByteArray bytes;  // raw: the line and its terminating zero
  QString text;      // the line as measured and drawn
  bool drawn = false;
};

ViewLine MakeViewLine(const Document& doc, int16_t partNo, int16_t i) {
  const PartsRec& part = doc.part(partNo);
  ViewLine line;
  if (part.iRawText == 1) {
    line.raw = true;
    const int16_t size = GetLineCharCount(part.abRawText, part.iLineLen[0], i);
    line.bytes = GetLineBytes(part.abRawText, part.iLineLen[0], i, size);
    line.text = DecodeCp932(line.bytes.left(line.bytes.indexOf('\0')));
    line.drawn = size > 0;
    return line;
  }
  const QString text = PartsTextLine(doc.partList(), partNo, PartsTextPurpose::kView, i);
  const QString check = part.iCheckDigit != 0 && part.iDataMode == DataMode::kFixed
                            ? CheckCharacterText(text, part.iCheckDigit)
                            : QString();
  line.text = (part.bGs1 == 1 ? TrimNull(part.sGs1Ai) : QString()) + text + check;
  line.drawn = !text.isEmpty();
  return line;
}

int LineCount(int16_t lineCount) { return std::clamp<int>(lineCount, 0, kTextLines); }

// The frame grows to the text measured (wT by hT twips, the width before slanting), from the
// corner its turn keeps.
void FitTextFrame(PartsRec& part, double wT, double hT) {
  wT += wT * SlantFrameFactor(part.iFontStyle);

  const bool turned = part.iRotation == 90 || part.iRotation == 270;
  if (part.dSize_W == 0 && part.dSize_H == 0) {
    part.dSize_W = turned ? hT : wT;
    part.dSize_H = turned ? wT : hT;
    part.dPosi_X2 = part.dPosi_X + part.dSize_W;
    part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  }
  const auto grow = [&](double v) { return part.iAlign_LR == 0 || v < wT ? wT : v; };
  const double x2 = part.dPosi_X2;
  const double y2 = part.dPosi_Y2;
  switch (part.iRotation) {
    case 0:
      part.dSize_W = grow(part.dSize_W);
      part.dSize_H = hT;
      break;
    case 90:
      part.dSize_W = hT;
      part.dSize_H = grow(part.dSize_H);
      part.dPosi_X = x2 - hT;
      break;
    case 180:
      part.dSize_W = grow(part.dSize_W);
      part.dSize_H = hT;
      part.dPosi_X = x2 - part.dSize_W;
      part.dPosi_Y = y2 - hT;
      break;
    case 270:
      part.dSize_W = hT;
      part.dSize_H = grow(part.dSize_H);
      part.dPosi_Y = y2 - part.dSize_H;
      break;
    default:
      break;
  }
  SetGeometryFromSize(part);
}

}  // namespace

void MeasureTextParts(Document& doc, int16_t partNo, const DeviceContext& printer, const QString& fontName,
                      double fontHeight, double halfWidth, double charSpace, double lineSpace, int16_t styleCode,
                      int16_t lineCount) {
  const int32_t height = ToInt32(-fontHeight);
  const int32_t width = ToInt32(-halfWidth);
  const double spacing = RoundHalfEven(charSpace);
  double maxW = 0;
  double maxH = 0;
  const int lines = LineCount(lineCount);
  for (int16_t i = 0; i < lines; ++i) {
    const TextExtent extent =
        GetTextWidth(printer, fontName, MakeViewLine(doc, partNo, i).text, height, width, styleCode, spacing);
    if (std::abs(extent.width) > maxW) maxW = extent.width >= 0 ? extent.width : extent.width + charSpace;
    if (extent.height > maxH) maxH = extent.height;
  }
  const double blockHeight = (lines - 1) * lineSpace + lines * maxH;

  // The frame follows the text it holds: worked out again at every drawing, not an edit.
  const double wT = maxW * printer.twipsPerPixelX;
  const double hT = blockHeight * printer.twipsPerPixelY;
  doc.refreshPart(partNo, [wT, hT](PartsRec& part) { FitTextFrame(part, wT, hT); });
}

void DrawTextPartsView(Document& doc, int16_t partNo, const DeviceContext& printer, const DeviceContext& target) {
  const double ppx = printer.twipsPerPixelX;
  const double ppy = printer.twipsPerPixelY;
  const double spx = target.twipsPerPixelX;
  const double spy = target.twipsPerPixelY;
  const Document& drawn = doc;
  const int16_t zoom = drawn.zoomRate();
  const double z = zoom / 100.0;

  int16_t styleCode = 0;
  double fontHeightP = 0;
  double halfWidthP = 0;
  double charSpaceP = 0;
  int16_t lineCount = 0;
  {
    const PartsRec& part = drawn.part(partNo);
    charSpaceP = part.dCharSpace / ppx;
    const double lineSpaceP = part.dLineSpace / ppy;
    halfWidthP = RoundHalfEven(part.dFontSize_X * kTwipsPerPoint / ppx / 2);
    fontHeightP = RoundHalfEven(part.dFontSize_Y * kTwipsPerPoint / ppy);
    styleCode = TextStyleCode(part.iFontStyle);
    lineCount = part.iDataMode == DataMode::kVariable ? int16_t{1}
                                                      : PartsTextLineCount(drawn.partList(), partNo);
    MeasureTextParts(doc, partNo, printer, part.sFontName, fontHeightP, halfWidthP, charSpaceP, lineSpaceP, styleCode,
                     lineCount);
  }

  const PartsRec& part = drawn.part(partNo);
  // The part's place on the view, at the zoom.
  const auto atZoom = [zoom](double twips) { return (zoom * twips) / 100; };
  TextLineSetup setup;
  setup.fontName = part.sFontName;
  setup.x = std::round(atZoom(part.dPosi_X) / spx);
  setup.y = std::round(atZoom(part.dPosi_Y) / spy);
  setup.width = atZoom(part.dSize_W) / spx;
  setup.height = atZoom(part.dSize_H) / spy;
  setup.charSpace = z * part.dCharSpace / spx;
  setup.lineSpace = z * part.dLineSpace / spy;
  setup.halfWidth = RoundHalfEven(z * (part.dFontSize_X / 2) * kTwipsPerPoint / spx);
  setup.fontHeight = RoundHalfEven(z * part.dFontSize_Y * kTwipsPerPoint / spy);
  setup.escapement = TextEscapement(part.iRotation);
  setup.styleCode = styleCode;
  setup.zoom = zoom;
  setup.form = kTextFormScreen;

  for (int16_t i = 0; i < LineCount(lineCount); ++i) {
    const ViewLine line = MakeViewLine(doc, partNo, i);
    if (!line.drawn) continue;
    const TextExtent extent = GetTextWidth(printer, part.sFontName, line.text, ToInt32(-fontHeightP),
                                           ToInt32(-halfWidthP), styleCode, RoundHalfEven(charSpaceP));
    const double textWidth = extent.width * ppx * z / spx;
    const double textHeight = extent.height * ppy * z / spy;
    const int16_t lineNo = static_cast<int16_t>(i + 1);
    if (line.raw) {
      DrawTextLineBytes(printer, target, drawn.partList(), partNo, setup, lineNo, line.bytes, textWidth, textHeight);
    } else {
      DrawTextLine(printer, target, drawn.partList(), partNo, setup, lineNo, line.text, textWidth, textHeight);
    }
  }
}

}  // namespace qlt
