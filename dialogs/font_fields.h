#pragma once
// The font fields the text dialog and the human-readable line settings share: a click in a list
// copies its entry into its box, a height chosen in its list chooses the same width, the width
// follows every change of the height, each size is shown in the user's unit, and the width box
// shows only while a width of its own is set ("0" otherwise).

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace qlt {

struct FontFields {
  QLineEdit* txtFontName;
  QListWidget* lstFontName;
  QLineEdit* txtFontSizeY;
  QListWidget* lstFontSizeY;
  QLabel* lblFontHeight;
  QCheckBox* chkFont_W;
  QWidget* framText_W;
  QLineEdit* txtFontSizeX;
  QListWidget* lstFontSizeX;
  QLabel* lblFontWidth;
};

void ConnectFontFields(const FontFields& fields);

}  // namespace qlt
