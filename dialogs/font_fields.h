#pragma once
// The font fields the text dialog and the human-readable line settings share: a click in a list
// copies its entry into its box, a height chosen in its list chooses the same width, the width
// follows every change of the height, each size is shown in the user's unit, and the width box
// shows only while a width of its own is set ("0" otherwise).

class QCheckBox;
class QFrame;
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

// The size fields in `parent`: the height box and list with the height in the user's unit, the
// width switch, and the width frame with the same for the width; the size lists are
// `sizeListPixels` wide.
struct FontSizeControls {
  QLabel* lblFontSizeY;
  QLineEdit* txtFontSizeY;
  QListWidget* lstFontSizeY;
  QLabel* Label18;
  QLabel* lblFontHeight;
  QCheckBox* chkFont_W;
  QFrame* framText_W;
  QLineEdit* txtFontSizeX;
  QListWidget* lstFontSizeX;
  QLabel* Label19;
  QLabel* lblFontWidth;
  QLabel* heightUnit;  // lblPartsUnit(0)
  QLabel* widthUnit;   // lblPartsUnit(1)
};

FontSizeControls BuildFontSizeControls(QWidget* parent, int sizeListPixels);

}  // namespace qlt
