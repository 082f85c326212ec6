#pragma once
// The control-code palette (dlgCtrl): 33 buttons "NUL" to "US" and "DEL" and a close button.
// Each button hands its code's name to the caller, which appends the escape "@<name>" to the
// data box it serves (the print window's grid, the barcode and 2D-code dialogs).

#include <QDialog>
#include <cstdint>
#include <functional>

#include "print/print_data_seams.h"

namespace qlt {

class ControlCodeDialog : public QDialog {
 public:
  explicit ControlCodeDialog(QWidget* parent = nullptr);

  // Every press of a code button calls `pressed` with the button's caption.
  std::function<void(const QString& codeName)> pressed;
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
