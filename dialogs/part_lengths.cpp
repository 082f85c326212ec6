/*
 * Converts between record lengths in twips, the unit selected by UnitFlag, points and printer
 * dots. Every value is narrowed to float before conversion. Dots go through the twips-per-pixel
 * value of a printer context built for the given dpi.
 */
#include "dialogs/part_lengths.h"

#include "core/globals.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/device_context.h"

namespace qlt {

namespace {

// Twips per dot across of a printer of `dpi`; 0 when its resolution cannot be had.
float PrinterTwipsPerDot(int dpi) { return dpi <= 0 ? 0.0f : PrinterContext(nullptr, dpi, dpi).twipsPerPixelX; }

}  // namespace

float ShownLength(double twips) { return TwipsToUnit(static_cast<float>(twips), UnitFlag); }

QString ShownLengthText(double twips, int decimals) { return FormatZeros(ShownLength(twips), 1, decimals); }

// Val takes only the leading number of the text, so "12.5mm" is read as 12.5 in the user's unit.
double StoredLength(const QString& text) { return UnitToTwips(static_cast<float>(Val(text)), UnitFlag); }

QString FormatSingle(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

QString PointsShownText(const QString& points) {
  return FormatZeros(TwipsToUnit(PointToTwips(static_cast<float>(Val(points))), UnitFlag), 1, 3);
}

QString DotsShownText(double dots, int dpi) { return FormatZeros(DotsToUnit(static_cast<float>(dots), dpi), 1, 3); }

float UnitToDots(float value, int dpi) {
  const float twipsPerDot = PrinterTwipsPerDot(dpi);
  // A dpi of 0 or below gives 0 twips per dot, and the check returns 0 instead of dividing by it.
  return twipsPerDot > 0 ? UnitToTwips(value, UnitFlag) / twipsPerDot : 0.0f;
}

// With an unknown dpi, the factor is 0, so every dot count is shown as 0 in the user's unit.
float DotsToUnit(float dots, int dpi) { return TwipsToUnit(dots * PrinterTwipsPerDot(dpi), UnitFlag); }

}  // namespace qlt
