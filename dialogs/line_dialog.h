#pragma once
// The line dialog (dlgLine): the start and end point of a line part (the end may lie left of or
// above the start), its width, colour, lock and no-print. Escape does not close it; Cancel does.

#include <array>

#include "dialogs/graphic_dialog.h"

namespace qlt {

class LinePartDialog : public GraphicPartDialog {
 public:
  explicit LinePartDialog(QWidget* parent = nullptr);

  void SetCaptions(int16_t lang) override;
  void CheckValues() override { CheckLineWidth(); }

  QGroupBox* Frame1;
  QLineEdit* txtDrawStartX;
  QLineEdit* txtDrawStartY;
  QLineEdit* txtDrawSizeX;
  QLineEdit* txtDrawSizeY;

 protected:
  std::vector<std::pair<QLineEdit*, Axis>> clampedFields() const override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Opens the dialog for line part iPartsNum of `doc` and returns when it has closed.
void StartLinePartsDisp(Document& doc, int16_t iPartsNum);

}  // namespace qlt
