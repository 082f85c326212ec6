/*
 * Shows a colour as text on a white, boxed and centred label.
 */
#include "dialogs/colour_label.h"

#include "platform/color_ref.h"

namespace qlt {

ColourLabel::ColourLabel(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setAutoFillBackground(true);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Box);
  setForeColour(kSystemTextColour);
}

void ColourLabel::setForeColour(int32_t colour) {
  foreColour_ = colour;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  // A negative value keeps the default palette's text colour; any other value is turned into a
  // QColor from its BGR bytes.
  colours.setColor(QPalette::WindowText, colour < 0 ? QPalette().color(QPalette::WindowText) : ColorFromColorRef(colour));
  setPalette(colours);
}

}  // namespace qlt
