#pragma once
// The small print-direction arrows of the preview window: three black lines two pixels wide,
// a shaft and the two strokes of its head.

#include <QPixmap>
#include <QSize>

namespace qlt {

enum class ArrowDirection { kUp, kLeft, kDown, kRight };

// The arrow filling a transparent picture of `pixels`, pointing to `direction`.
QPixmap DirectionArrow(ArrowDirection direction, QSize pixels);

}  // namespace qlt
