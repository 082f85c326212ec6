#pragma once
// The control-code palette (dlgCtrl): a code chart of 33 buttons, "NUL" to "US" in columns "0"
// and "1" and "DEL" alone in column "7", and the close button. Each button hands its code's
// name to the caller, which appends the escape "@<name>" to the data it serves (the 2D-code
// dialog's data box for iNo 0, the cell of the print window's grid for 1, the barcode dialog's
// data box otherwise). "NUL" can never be pressed; the palette has no close box and Esc does
// not close it.

#include <QDialog>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>

#include "print/print_data_seams.h"

namespace qlt {

class ControlCodeDialog : public QDialog {
 public:
  static constexpr int kButtons = 33;  // cmdBtn(0) to cmdBtn(31) for codes 0 to 31, cmdBtn(32) for DEL

  explicit ControlCodeDialog(QWidget* parent = nullptr);

  // Every press of a code button calls `pressed` with the button's caption.
  std::function<void(const QString& codeName)> pressed;

  std::array<QPushButton*, kButtons> cmdBtn{};
  QPushButton* cmdEnd = nullptr;

  void SetCaptions(int16_t lang);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The palette as the callers open it: modally, through the modal runner.
class ControlCodePaletteDialog : public ControlCodePalette {
 public:
  void StartCtrlDisp(int16_t iNo, const std::function<void(const QString& codeName)>& pressed) override;
};

// The palette in force (the dialog unless a caller installs another); never null.
ControlCodePalette& CurrentControlCodePalette();

// Installs a palette (nullptr restores the dialog) and returns the one it replaces. The caller
// keeps ownership.
ControlCodePalette* SetControlCodePalette(ControlCodePalette* palette);

}  // namespace qlt
