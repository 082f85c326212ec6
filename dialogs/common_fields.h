#pragma once
// The fields every part dialog treats alike: positions and sizes take digits and a point,
// the data byte count digits, the name at most 16 and the comment at most 30 CP932 bytes (also
// from pasting and input methods), each box selects its text when it gets the focus; and the
// position clamp that keeps a part on the canvas when a start box is left.

class QLineEdit;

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

// Leaving a start box: a text that is no number becomes "0.00"; a position past the canvas of
// the active document window less 10 twips becomes 99 % of the canvas, in the user's unit at
// 100 %. Nothing is clamped without a document window.
void ClampPosition(QLineEdit* box, bool horizontal);

}  // namespace qlt
