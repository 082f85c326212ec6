#include "content/bar_drawing_values.h"

#include "core/units.h"
#include "core/vb_number.h"
#include "platform/color_ref.h"
#include "symbology/removed_separators.h"

namespace qlt {

namespace {

constexpr int16_t kDefaultHumanHeight = 9;

const QString kDefaultHumanFont = QStringLiteral("Arial");

}  // namespace

void ApplyBarFontDefaults(PartsRec& part) {
  if (part.iHumanHeight == 0) part.iHumanHeight = kDefaultHumanHeight;
  if (part.sHumanFont.isEmpty()) part.sHumanFont = kDefaultHumanFont;
}

QString HumanReadableFace(const PartsRec& part) {
  return part.sHumanFont.isEmpty() ? kDefaultHumanFont : part.sHumanFont;
}

BarDrawingValues BarDrawingValuesOf(const PartsRec& part, const DeviceContext& printer, const QString& data) {
  BarDrawingValues v;
  // m stays 0 without a human-readable line; with one, iHumanPosi 1 puts it above (3), any other
  // value below (1).
  if (part.iHumanRead == 1) v.m = part.iHumanPosi == 1 ? 3 : 1;
  const int16_t height = part.iHumanHeight == 0 ? kDefaultHumanHeight : part.iHumanHeight;
  v.font = HumanReadableFace(part);
  // The font height is negative, in printer pixels, with 9 points used when the part has none.
  v.fh = ToInt32(-(PointToTwips(height) / printer.twipsPerPixelY));
  // A width of 0 gives 0, so the face keeps its natural width.
  v.fw = ToInt32(-(PointToTwips(part.iHumanWidth) / printer.twipsPerPixelX) / 2.0f);
  v.n = ToInt32(part.dNarrow);
  // Uses the already rounded narrow width: dNarrow 2.5 becomes n = 2 (half to even), and ratio 2.5
  // then gives w = 5, not 6.
  v.w = ToInt32(v.n * part.dRatio);
  v.g = ToInt32(part.dGap);
  // The bar height goes through the horizontal scale as well.
  v.h = ToInt32(static_cast<float>(part.dBarHeight) / printer.twipsPerPixelX);
  v.c = part.iCheckOpt > 0 ? 1 : 0;
  // The check character shows only when iHumanCheck is 0.
  v.k = 1 - part.iHumanCheck;
  v.data = RemovePartSeparators(part, data);
  v.bar = ColorFromColorRef(part.lBarColor);
  v.white = QColor(255, 255, 255);
  return v;
}

}  // namespace qlt
