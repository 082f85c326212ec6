#include "print/page_setup_values.h"

#include <algorithm>
#include <cmath>

#include "core/startup_defaults.h"
#include "core/units.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

float TypedTwips(const QString& text, int16_t unitFlag) {
  return UnitToTwips(static_cast<float>(Val(text)), unitFlag);
}

// Enough decimals for any length typed in inches with the field's eight characters.
constexpr double kSettingDecimals = 1e4;

}  // namespace

QString LengthText(int32_t twips, int16_t unitFlag) {
  return FormatZeros(TwipsToUnit(static_cast<float>(twips), unitFlag), 1, 1);
}

QString SizeCaptionText(double twips, int16_t unitFlag) {
  return FormatZeros(TwipsToUnit(static_cast<float>(twips), unitFlag), 1, 2);
}

int32_t LengthTwips(const QString& text, int16_t unitFlag) { return ToInt32(TypedTwips(text, unitFlag)); }

int16_t PitchTwips(const QString& text, int16_t unitFlag) { return ToInt16(TypedTwips(text, unitFlag)); }

int16_t CountValue(const QString& text) { return ToInt16(Val(text)); }

QString JobLimitText(uint8_t jobLimit) { return QString::number(jobLimit == 0 ? 1 : jobLimit); }

uint8_t JobLimitValue(const QString& text) {
  return static_cast<uint8_t>(std::clamp(RoundHalfEven(Val(text)), 0.0, 255.0));
}

QString MillimetreSettingText(const QString& text, int16_t unitFlag) {
  if (unitFlag != 1) return text;
  const double millimetres = Val(text) * static_cast<double>(kMillimetresPerInch);
  return FormatGeneral(std::round(millimetres * kSettingDecimals) / kSettingDecimals);
}

QString UnitCaption(int16_t unitFlag) {
  return QStringLiteral("(") + UnitNames.at(unitFlag == 1 ? 1 : 0) + QStringLiteral(")");
}

}  // namespace qlt
