#include "symbology/linear/linear_symbol.h"

#include <QPainter>

#include "symbology/linear/bar_drawing.h"
#include "symbology/codabar/codabar_encoder.h"
#include "symbology/code128/code128_encoder.h"
#include "symbology/code39/code39_encoder.h"
#include "symbology/code93/code93_encoder.h"
#include "symbology/ean_upc/ean_upc_layout.h"
#include "symbology/linear/human_readable_font.h"
#include "symbology/two_of_five/industrial25_encoder.h"
#include "symbology/two_of_five/itf_encoder.h"

namespace qlt {
namespace {

int ResolutionOf(const LinearStyle& style) { return style.dpi > 0 ? style.dpi : 96; }

// A blank picture at the style's resolution, for measuring text without a painter.
QImage MetricsPicture(const LinearStyle& style) {
  QImage metrics(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = DotsPerMetre(ResolutionOf(style));
  metrics.setDotsPerMeterX(dotsPerMeter);
  metrics.setDotsPerMeterY(dotsPerMeter);
  return metrics;
}

QFont FontOf(const LinearStyle& style, const QPaintDevice& textDevice) {
  return HumanReadableFont(style.face, style.fontWidth, style.fontHeight, &textDevice);
}

LinearSymbol Refused(int result) { return {result, {}}; }
// A layout that could not be made was larger than any symbol may be.
LinearSymbol Made(std::optional<SymbolLayout> layout) {
  if (!layout) return Refused(kBarTooLarge);
  return {kBarDrawn, std::move(*layout)};
}

// The characters of a line that is shown are no larger than a label can be; a line not shown
// is not looked at.
bool LineDrawable(const LinearStyle& style) {
  return TextPlaceOfMode(style.humanMode) == TextPlace::None ||
         (CharacterSizeDrawable(style.fontWidth) && CharacterSizeDrawable(style.fontHeight));
}

// The callers' kind codes: 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E.
std::optional<EanUpcKind> EanUpcKindOf(int kind) {
  switch (kind) {
    case 6:
      return EanUpcKind::UpcE;
    case 8:
      return EanUpcKind::Ean8;
    case 12:
      return EanUpcKind::Ean13;
    case 13:
      return EanUpcKind::UpcA;
    default:
      return std::nullopt;
  }
}

// The data ends with the add-on's digits when there is one; the main digits before it are
// judged by the encoder, with or without their check digit.
LinearSymbol EncodeEanUpcSymbol(const LinearType& type, const QString& data, const LinearStyle& style,
                                const QPaintDevice& textDevice) {
  if (!SizesDrawable(WidthsOf(style.narrow, style.narrow, 0), style.height) || !LineDrawable(style)) {
    return Refused(kBarBadSize);
  }
  const std::optional<EanUpcKind> kind = EanUpcKindOf(type.variant);
  if (!kind) return Refused(kBarNotEncodable);
  const qsizetype addOnDigits = qMax(0, type.addOnDigits);
  if (data.size() < addOnDigits) return Refused(kBarNotEncodable);
  const QString addOn = data.right(addOnDigits);
  const QString main = data.left(data.size() - addOnDigits);
  const std::optional<EanUpcSymbol> symbol = EncodeEanUpc(*kind, main, addOn, style.showCheck);
  if (!symbol) return Refused(kBarNotEncodable);
  const EanUpcLayoutValues values{style.narrow, style.height, TextPlaceOfMode(style.humanMode), style.evenBars};
  return Made(LayoutEanUpcSymbol(*symbol, values, FontOf(style, textDevice), &textDevice));
}

std::optional<EncodedSymbol> EncodeCode128Symbol(int startSet, const QString& data) {
  if (startSet >= 0 && startSet <= 2) return EncodeCode128(static_cast<Code128Set>(startSet), data);
  if (startSet == 3) return EncodeSscc18(data);
  return std::nullopt;
}

// The bars of the symbologies laid out from an encoded pattern, with their widths and line.
struct PatternSymbol {
  std::optional<EncodedSymbol> symbol;
  DotWidths widths;
  QString text;
  bool bearer = false;
};

PatternSymbol EncodePattern(const LinearType& type, const QString& data, const LinearStyle& style) {
  const DotWidths single = WidthsOf(style.narrow, style.narrow, 0);
  const DotWidths spaced = WidthsOf(style.narrow, style.wide, style.gap);
  PatternSymbol made;
  switch (type.symbology) {
    case LinearSymbology::Codabar:
      made.symbol = EncodeCodabar(type.start, type.stop, data, style.check);
      made.widths = spaced;
      made.text = HumanReadableLine(made.symbol, style.showCheck, style.showStartStop);
      break;
    case LinearSymbology::Itf:
      made.symbol = EncodeItf(data, style.check);
      made.widths = WidthsOf(style.narrow, style.wide, 0);
      made.text = HumanReadableLine(made.symbol, style.showCheck, false);
      made.bearer = style.bearer;
      break;
    case LinearSymbology::Code39:
      made.symbol = EncodeCode39(data, style.check);
      made.widths = spaced;
      made.text = HumanReadableLine(made.symbol, style.showCheck, style.showStartStop);
      break;
    case LinearSymbology::Code128: {
      // The MOD 103 check is always there and never shown.
      made.symbol = EncodeCode128Symbol(type.variant, data);
      made.widths = single;
      const bool textGiven = style.humanMode == 2 || style.humanMode == 4;
      made.text = textGiven && style.humanText ? *style.humanText : HumanReadableLine(made.symbol, false, false);
      break;
    }
    case LinearSymbology::Industrial25:
      made.symbol = EncodeIndustrial25(data);
      made.widths = spaced;
      made.text = HumanReadableLine(made.symbol, false, false);
      break;
    case LinearSymbology::Code93:  // the two check characters are always there
      made.symbol = EncodeCode93(data);
      made.widths = single;
      made.text = HumanReadableLine(made.symbol, false, false);
      break;
    case LinearSymbology::EanUpc:
      break;
  }
  return made;
}

}  // namespace

LinearSymbol Encode(const LinearType& type, const QString& data, const LinearStyle& style) {
  return Encode(type, data, style, MetricsPicture(style));
}

LinearSymbol Encode(const LinearType& type, const QString& data, const LinearStyle& style,
                    const QPaintDevice& textDevice) {
  if (type.symbology == LinearSymbology::EanUpc) return EncodeEanUpcSymbol(type, data, style, textDevice);
  const PatternSymbol made = EncodePattern(type, data, style);
  if (!SizesDrawable(made.widths, style.height) || !LineDrawable(style)) return Refused(kBarBadSize);
  if (!made.symbol) return Refused(kBarNotEncodable);
  LinearLayoutValues values;
  values.widths = made.widths;
  values.height = style.height;
  values.place = TextPlaceOfMode(style.humanMode);
  values.text = made.text;
  // Twice the narrow width, which is known here to be no larger than a label.
  values.bearer = made.bearer ? 2 * style.narrow : 0;
  return Made(LayoutLinearSymbol(made.symbol->pattern, values, FontOf(style, textDevice), &textDevice));
}

void Paint(QPainter& painter, const LinearSymbol& symbol, const LinearStyle& style, QPoint topLeft) {
  if (symbol.made()) PaintSymbol(painter, topLeft, symbol.layout, style.rotation, style.colors);
}

QImage Picture(const LinearSymbol& symbol, const LinearStyle& style) {
  if (!symbol.made()) return {};
  return RenderSymbol(symbol.layout, style.rotation, style.colors, ResolutionOf(style));
}

QSize SymbolSize(const LinearSymbol& symbol, const LinearStyle& style) {
  if (!symbol.made()) return {};
  return TurnedSize(symbol.layout.size, style.rotation);
}

}  // namespace qlt
