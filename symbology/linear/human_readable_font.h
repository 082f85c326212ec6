#pragma once
// The font of a human-readable line from the values the callers pass: a face name, a width and
// a height in printer pixels, negative as character sizes (0 = not set).

#include <QFont>
#include <QString>

class QPaintDevice;

namespace qlt {

// height: character height in pixels (its magnitude; 0 keeps the face's default size).
// width: average character width in pixels (its magnitude; 0 keeps the face's proportions).
// Drawn without antialiasing, so that text lands on whole dots as the bars do.
QFont HumanReadableFont(const QString& face, int width, int height, const QPaintDevice* device);

}  // namespace qlt
