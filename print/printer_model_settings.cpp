#include "print/printer_model_settings.h"

#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int kSpeedPerPosition = 25;  // mm/s
constexpr double kPeelPositionsPerMillimetre = 10;
constexpr int kFullDensity = 100;

}  // namespace

QString SpeedValueText(int position) { return FormatGeneral(position * kSpeedPerPosition); }

QString DensityValueText(int position) { return FormatGeneral(position); }

// Divided rather than multiplied by 0.1, so that 3 shows "0.3" and not a binary remainder.
QString PeelValueText(int position) { return FormatGeneral(position / kPeelPositionsPerMillimetre); }

bool DensityShownRed(int position) { return position > kFullDensity; }

}  // namespace qlt
