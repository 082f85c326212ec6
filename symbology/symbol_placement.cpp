#include "symbology/symbol_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/vb_number.h"

namespace qlt {

namespace {

// Keeps coordinates in the painter's range; anything beyond lies far outside every page.
int Clamp(long long value) {
  constexpr long long kLimit = std::numeric_limits<int>::max() / 4;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// A position in twips as whole printer pixels, taken in single precision as the drawing takes
// it (halves to even). A position beyond a float, or beyond what the pixels are counted in, lies
// far outside every page: it is held there, at a count the module offsets added to it cannot
// overflow, and the fills clamp it again.
long long WholeDots(double twips, float twipsPerPixel) {
  constexpr double kFarTwips = std::numeric_limits<float>::max();
  constexpr double kFarDots = 0x1p52;
  const auto single = static_cast<float>(std::clamp(twips, -kFarTwips, kFarTwips));
  const double dots = RoundHalfEven(static_cast<double>(single / twipsPerPixel));
  // Not a number (a position that is none) lies as far off as any.
  return static_cast<long long>(std::isnan(dots) ? kFarDots : std::clamp(dots, -kFarDots, kFarDots));
}

}  // namespace

std::optional<ModuleCell> TurnedCell(int16_t rotation, long long row, long long column,
                                     long long columns, long long rows, int quiet) {
  switch (rotation) {
    case 0:
      return ModuleCell{column + quiet, row + quiet};
    case 90:
      return ModuleCell{rows - 1 - row + quiet, column + quiet};
    case 180:
      return ModuleCell{columns - 1 - column + quiet, rows - 1 - row + quiet};
    case 270:
      return ModuleCell{row + quiet, columns - 1 - column + quiet};
    default:
      return std::nullopt;
  }
}

double DotsToWholeTwips(const DeviceContext& printer, int dots) {
  return RoundHalfEven(static_cast<double>(static_cast<float>(dots) * printer.twipsPerPixelX));
}

long long TwipsToDotsX(const DeviceContext& printer, double twips) { return WholeDots(twips, printer.twipsPerPixelX); }

long long TwipsToDotsY(const DeviceContext& printer, double twips) { return WholeDots(twips, printer.twipsPerPixelY); }

void FillDots(RectFills& fills, long long x1, long long y1, long long x2, long long y2,
              const QColor& colour) {
  const int left = Clamp(std::min(x1, x2));
  const int top = Clamp(std::min(y1, y2));
  const int right = Clamp(std::max(x1, x2));
  const int bottom = Clamp(std::max(y1, y2));
  fills.add(QRect(left, top, right - left, bottom - top), colour);
}

}  // namespace qlt
