/*
 * Two entry points draw an EAN/UPC (JAN) symbol, one onto a painter at a position and one into a
 * picture at a resolution, and both take the same path. JanStyle turns their numeric style
 * arguments into a LinearStyle. DrawJan checks that the separately passed add-on agrees with the
 * end of the data, then hands the whole data to the target's put function. When the add-on
 * disagrees, the data is still judged once, so that a size or kind fault is reported before the
 * mismatch.
 */
#include "symbology/linear/bar_entry_points.h"

namespace qlt {
namespace {

// The data holds the add-on after the main digits; the add-on itself comes separately and must
// be those digits, of the add-on's size. put makes and puts the symbol of the whole data.
template <typename Put>
int DrawJan(const Put& put, int kind, int addOnDigits, const QString& data, int dataLength, const QString& addOn,
            int addOnLength, const LinearStyle& style) {
  // A negative length counts as zero, and a length past the end keeps the whole string, as
  // QString::left does.
  const QString wholeData = data.left(qMax(0, dataLength));
  const LinearType type{.symbology = LinearSymbology::EanUpc, .variant = kind, .addOnDigits = qMax(0, addOnDigits)};
  const QString addOnText = addOnDigits > 0 ? addOn.left(qMax(0, addOnLength)) : QString();
  // Example: with two add-on digits, data "490123456789012" and add-on "12" match because the data
  // ends with "12". Add-on "1" has the wrong size and "13" is not the data's end, so neither
  // matches.
  const bool addOnMatches = addOnDigits <= 0 || (addOnText.size() == addOnDigits && wholeData.endsWith(addOnText));
  if (!addOnMatches) {
    // Sizes and kind are judged first, as for any other data.
    const int result = Encode(type, wholeData, style).result;
    // A mismatch never reports success: data that would have been drawn becomes kBarNotEncodable,
    // while any fault of Encode's own is passed on unchanged.
    return result == kBarDrawn ? kBarNotEncodable : result;
  }
  return put(type, wholeData, style);
}

LinearStyle JanStyle(int h, int n, int janBarH, int rotation, int m, int k, const QString& font, int fw, int fh,
                     const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  LinearStyle style = EntryPointStyle(n, n, 0, h, rotation, m, font, fw, fh, color1, color2, color3, color4);
  // Only the value 1 turns on even bars or the check digit; any other value leaves them off.
  style.evenBars = janBarH == 1;
  style.showCheck = k == 1;
  return style;
}

}  // namespace

int JanGDI(QPainter& dc, int x, int y, int kind, int addOnDigits, int h, int n, const QString& data, int dataLength,
           const QString& addOn, int addOnLength, int janBarH, int /*c*/, int rotation, int m, int k,
           const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
           const QColor& color4) {
  // The lambda captures the painter and the position by reference, so DrawJan needs to know
  // nothing of the target.
  const auto put = [&](const LinearType& type, const QString& whole, const LinearStyle& style) {
    return PutOnPainter(dc, x, y, type, whole, style);
  };
  return DrawJan(put, kind, addOnDigits, data, dataLength, addOn, addOnLength,
                 JanStyle(h, n, janBarH, rotation, m, k, font, fw, fh, color1, color2, color3, color4));
}

int JanMETA(int dpi, const BarPicture& path, int kind, int addOnDigits, int h, int n, const QString& data,
            int dataLength, const QString& addOn, int addOnLength, int janBarH, int /*c*/, int rotation, int m, int k,
            const QString& font, int fw, int fh, const QColor& color1, const QColor& color2, const QColor& color3,
            const QColor& color4) {
  // Same put as JanGDI, but it writes into the picture at the given dpi.
  const auto put = [&](const LinearType& type, const QString& whole, const LinearStyle& style) {
    return PutInPicture(dpi, path, type, whole, style);
  };
  return DrawJan(put, kind, addOnDigits, data, dataLength, addOn, addOnLength,
                 JanStyle(h, n, janBarH, rotation, m, k, font, fw, fh, color1, color2, color3, color4));
}

}  // namespace qlt
