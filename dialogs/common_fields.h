#pragma once
// The fields every part dialog treats alike: positions and sizes take digits and a point,
// the data byte count digits, the name at most 16 and the comment at most 30 CP932 bytes (also
// from pasting and input methods), each box selects its text when it gets the focus; and the
// position clamp that keeps a part on the canvas when a start box is left.

#include <initializer_list>

class QLineEdit;
class QString;

namespace qlt {

struct CommonFields {
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  QLineEdit* txtSizeX;
  QLineEdit* txtSizeY;
  QLineEdit* txtComment;  // the part's name
  QLineEdit* txtCom;      // its comment
  QLineEdit* txtDataLen;
};

void SetUpCommonFields(const CommonFields& fields);

// Whether the text reads as a number as a whole ("12", " 3.5"); not "", ".", "1.2.3".
bool IsNumericText(const QString& text);

// The axis a position box measures: X across the canvas, Y down it.
enum class Axis { kX, kY };

// The position and size boxes of a part dialog (txtStartX ... or the line's point boxes): at
// most 7 characters of digits and points, the whole text selected when the box gets the focus.
void SetUpLengthFields(std::initializer_list<QLineEdit*> boxes);

// Leaving a position box: a text that is no number becomes "0.00"; a position past the canvas
// of the active document window less 10 twips becomes 99 % of the canvas, in the user's unit at
// 100 %, written as the single-precision canvas length read back and multiplied (up to fifteen
// digits, "273.812022"); any other text stays as typed. Nothing is clamped without a document
// window.
void ClampPositionField(QLineEdit* box, Axis axis);

// The box is clamped whenever it loses the focus.
void ClampOnLeaving(QLineEdit* box, Axis axis);

}  // namespace qlt
