#include "platform/barcode/bar_drawing.h"
#include "platform/barcode/bar_entry_points.h"
#include "platform/barcode/ean_upc_layout.h"
#include "platform/barcode/human_readable_font.h"

namespace qlt {
namespace {

// The callers' kind codes: 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E.
std::optional<EanUpcKind> KindOf(int kind) {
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

// The data holds the add-on after the main digits; the add-on itself comes separately.
int DrawJan(const BarOutput& output, int kind, int addOnDigits, int h, int n, const QString& data, int dataLength,
            const QString& addOn, int addOnLength, int janBarH, int rotation, int k, const HumanReadableValues& human,
            const BarColors& colors) {
  if (n < 1 || h < 1) return kBarBadSize;
  const std::optional<EanUpcKind> symbolKind = KindOf(kind);
  if (!symbolKind) return kBarNotEncodable;
  const QString wholeData = data.left(qMax(0, dataLength));
  const QString addOnText = addOnDigits > 0 ? addOn.left(qMax(0, addOnLength)) : QString();
  // With an add-on the data ends with the add-on's digits, a short add-on is not one of the
  // other size; the main digits before it are judged by the encoder, with or without their
  // check digit as without an add-on.
  if (addOnDigits > 0 && (addOnText.size() != addOnDigits || !wholeData.endsWith(addOnText))) {
    return kBarNotEncodable;
  }
  const QString main = wholeData.left(wholeData.size() - addOnText.size());
  const std::optional<EanUpcSymbol> symbol = EncodeEanUpc(*symbolKind, main, addOnText, k == 1);
  if (!symbol) return kBarNotEncodable;
  const QFont font = HumanReadableFont(human.face, human.width, human.height, output.metricsDevice());
  const EanUpcLayoutValues values{n, h, TextPlaceOfMode(human.mode), janBarH == 1};
  return output.put(LayoutEanUpcSymbol(*symbol, values, font, output.metricsDevice()), rotation, colors);
}

}  // namespace

int JanGDI(QPainter& dc, int x, int y, int kind, int addOnDigits, int h, int n, const QString& data, int dataLength,
           const QString& addOn, int addOnLength, int janBarH, int /*c*/, int rotation, int m, int k,
           const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
           const QColor& color4) {
  return DrawJan(BarOutput::onPainter(dc, x, y), kind, addOnDigits, h, n, data, dataLength, addOn, addOnLength,
                 janBarH, rotation, k, {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

int JanMETA(int dpi, const BarPicture& path, int kind, int addOnDigits, int h, int n, const QString& data,
            int dataLength, const QString& addOn, int addOnLength, int janBarH, int /*c*/, int rotation, int m, int k,
            const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
            const QColor& color4) {
  return DrawJan(BarOutput::toPicture(dpi, path), kind, addOnDigits, h, n, data, dataLength, addOn, addOnLength,
                 janBarH, rotation, k, {m, font, fw, fh}, ColorsOf(color1, color2, color3, color4));
}

}  // namespace qlt
