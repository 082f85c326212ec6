#pragma once
// Lengths are held in twips; the user sees millimetres or inches, fonts are in points. The
// conversions run in single precision, as the stored values were computed.

#include <cstdint>

namespace qlt {

inline constexpr float kTwipsPerInch = 1440.0f;
inline constexpr float kTwipsPerPoint = 20.0f;
inline constexpr float kMillimetresPerInch = 25.4f;

float MmToTwips(float millimetres);
float TwipsToMm(float twips);
float InchToTwips(float inches);
float TwipsToInch(float twips);
float PointToTwips(float points);

// By `UnitFlag`: 0 millimetres, 1 inches.
float UnitToTwips(float value, int unitFlag);
float TwipsToUnit(float twips, int unitFlag);

// Scale modes of pictures and printers.
inline constexpr int16_t kScaleUser = 0;
inline constexpr int16_t kScaleInches = 5;
inline constexpr int16_t kScaleMillimetres = 6;

// The scale mode for `UnitFlag`: millimetres for 0, inches for 1, user-defined otherwise.
int16_t GetScaleMode(int16_t unitFlag);

}  // namespace qlt
