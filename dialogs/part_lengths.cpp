#include "dialogs/part_lengths.h"

#include "core/document_slots.h"
#include "core/printer_query.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/device_context.h"

namespace qlt {

namespace {

double ZoomFactor() { return ZoomRate.at(static_cast<std::size_t>(DocNo)) / 100.0; }

}  // namespace

float ShownLength(double twips) { return TwipsToUnit(static_cast<float>(twips / ZoomFactor()), UnitFlag); }

QString ShownLengthText(double twips, int decimals) { return FormatZeros(ShownLength(twips), 1, decimals); }

double StoredLength(const QString& text) {
  return UnitToTwips(static_cast<float>(Val(text) * ZoomFactor()), UnitFlag);
}

float TwipsShown(double twips) { return TwipsToUnit(static_cast<float>(twips), UnitFlag); }

double TwipsStored(const QString& text) { return UnitToTwips(static_cast<float>(Val(text)), UnitFlag); }

QString FormatSingle(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

QString PointsShownText(const QString& points) {
  return FormatZeros(TwipsToUnit(PointToTwips(static_cast<float>(Val(points))), UnitFlag), 1, 3);
}

QString DotsShownText(double dots) {
  const int dpi = PrinterDpi();
  if (dpi <= 0) return FormatZeros(0, 1, 3);
  const float twipsPerDot = PrinterContext(nullptr, dpi, dpi).twipsPerPixelX;
  return FormatZeros(TwipsToUnit(static_cast<float>(dots) * twipsPerDot, UnitFlag), 1, 3);
}

}  // namespace qlt
