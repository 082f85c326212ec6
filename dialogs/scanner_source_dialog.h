#pragma once
// The choice of the scanner a picture is taken from (dlgScanSource): the devices found, by
// maker and model; OK takes the chosen one, Cancel none.

#include <QDialog>
#include <optional>
#include <vector>

#include "platform/scanner/scanner.h"

class QListWidget;
class QPushButton;

namespace qlt {

class ScannerSourceDialog : public QDialog {
 public:
  explicit ScannerSourceDialog(QWidget* parent = nullptr);

  // Lists the devices, the one named `current` chosen (else the first).
  void Load(const std::vector<ScannerDevice>& devices, const QString& current);
  // The name of the chosen device; nothing when none is.
  std::optional<QString> chosenDevice() const;

  QListWidget* lstSource;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  std::vector<ScannerDevice> devices_;
};

// Shows the choice modally; the chosen device's name, or nothing when the user cancelled.
std::optional<QString> ChooseScannerSource(const std::vector<ScannerDevice>& devices, const QString& current);

}  // namespace qlt
