#pragma once
// The barcode dialog on a scripted 300-dpi printer, with a document of the test's own.

#include <QComboBox>

#include "core/bar_types.h"
#include "dialogs/barcode_dialog.h"
#include "symbology/bar_type_names.h"
#include "tests/dialogs/part_dialog_fixture.h"

namespace qlt::test {

class BarcodeFixture : public PartDialogFixture {
 protected:
  // Chooses the type in the dialog's type list by its display name.
  static void ChooseType(BarcodePartDialog& dialog, int16_t type) {
    dialog.cmbBarType->setCurrentIndex(dialog.cmbBarType->findText(BarTypeNames[static_cast<std::size_t>(type)]));
  }
};

// The types the dialog offers: every BarType but 10.
inline std::vector<int16_t> OfferedBarTypes() {
  std::vector<int16_t> types;
  for (int16_t type = 0; type < BarType::kCount; ++type) {
    if (type != 10) types.push_back(type);
  }
  return types;
}

}  // namespace qlt::test
