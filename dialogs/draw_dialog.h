#pragma once
// The box and circle dialog (dlgDraw): the position and size of a box or circle part (a circle
// is the ellipse inside its rectangle), its outline width, rounded corners with their radius
// (boxes only), the back mode (transparent, filled, inverted), the outline and fill colours,
// lock and no-print.

#include <array>

#include "dialogs/graphic_dialog.h"

namespace qlt {

class DrawPartDialog : public GraphicPartDialog {
 public:
  explicit DrawPartDialog(QWidget* parent = nullptr);

  void SetCaptions(int16_t lang) override;

  // Handlers.
  void roundClicked();
  void fillColourPicked(int tool);
  // The width, the radius and, for rounded corners, the size within their limits.
  void CheckValues() override;

  QGroupBox* framLocation;
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  QLineEdit* txtSizeX;
  QLineEdit* txtSizeY;
  QCheckBox* chkRound;
  QLineEdit* txtRound;
  UpDownButtons* udRound;
  QLabel* lblRound;
  QGroupBox* framDrawMode;
  OptionArray optBackMode;
  QLabel* fillColourCaption;  // Label14(1)
  ColourLabel* lblFillColor;
  ColourPicker* Picture2;

 protected:
  std::vector<std::pair<QLineEdit*, Axis>> clampedFields() const override;

 private:
  std::array<QLabel*, 4> lblPartsUnit{};
};

// Opens the dialog for box or circle part iPartsNum of `doc` and returns when it has closed.
void StartDrawPartsDisp(Document& doc, int16_t iPartsNum);

}  // namespace qlt
