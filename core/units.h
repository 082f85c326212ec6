#pragma once
// Lengths are held in twips; the user sees millimetres or inches, fonts are in points. The
// conversions run in single precision, as the stored values were computed.

namespace qlt {

inline constexpr float kTwipsPerInch = 1440.0f;
inline constexpr float kTwipsPerPoint = 20.0f;
inline constexpr float kMillimetresPerInch = 25.4f;

float MmToTwips(float millimetres);
float TwipsToMm(float twips);
float InchToTwips(float inches);
float TwipsToInch(float twips);
float PointToTwips(float points);
float TwipsToPoint(float twips);

// By `UnitFlag`: 0 millimetres, 1 inches.
float UnitToTwips(float value, int unitFlag);
float TwipsToUnit(float twips, int unitFlag);

}  // namespace qlt
