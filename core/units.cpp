/*
 * Converts lengths between twips and millimetres, inches or points by fixed single-precision
 * factors, and chooses the unit from UnitFlag.
 */
#include "core/units.h"

namespace qlt {

float MmToTwips(float millimetres) { return millimetres * kTwipsPerInch / kMillimetresPerInch; }
float TwipsToMm(float twips) { return twips * kMillimetresPerInch / kTwipsPerInch; }
float InchToTwips(float inches) { return inches * kTwipsPerInch; }
float TwipsToInch(float twips) { return twips / kTwipsPerInch; }
float PointToTwips(float points) { return points * kTwipsPerPoint; }

float UnitToTwips(float value, int unitFlag) {
  // Any flag other than 1 is taken as millimetres: 10 mm gives 10 × 1440 / 25.4 ≈ 566.9 twips.
  return unitFlag == 1 ? InchToTwips(value) : MmToTwips(value);
}

float TwipsToUnit(float twips, int unitFlag) {
  return unitFlag == 1 ? TwipsToInch(twips) : TwipsToMm(twips);
}

int16_t GetScaleMode(int16_t unitFlag) {
  switch (unitFlag) {
    case 0: return kScaleMillimetres;
    case 1: return kScaleInches;
    // Unlike the conversions, a flag other than 0 or 1 gets the user-defined scale here.
    default: return kScaleUser;
  }
}

}  // namespace qlt
