#pragma once
// How far from a surface's origin a part may be drawn.

#include <cmath>

namespace qlt {

// No surface reaches a dot this far from its origin (over 700 m at 600 dpi): a part placed or
// sized beyond it draws nothing there instead of making a pixel number an int cannot hold.
inline constexpr double kFarthestDot = 1 << 24;

inline bool Reachable(double pixels) { return std::abs(pixels) <= kFarthestDot; }

}  // namespace qlt
