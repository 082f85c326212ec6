#pragma once
// The dialogs of printing are laid out in twips, as their windows were designed, at the
// screen's usual 96 dots per inch.

#include <QRect>
#include <QString>
#include <QWidget>
#include <cmath>

namespace qlt {

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Places a control at left, top, width and height in twips within its parent.
inline void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// A control of the dialog under its name, placed in twips within its parent.
template <typename Control>
Control* Make(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* control = new Control(parent);
  control->setObjectName(name);
  PlaceTwips(control, left, top, width, height);
  return control;
}

}  // namespace qlt
