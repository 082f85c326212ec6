#pragma once
// The part dialogs on a scripted 300-dpi printer, with a document of the test's own, the QR
// capacity table, and the work folder emptied afterwards.

#include "core/temp_files.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {

class PartDialogFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    InitQrCapTable();
    printers.add(QStringLiteral("Label")).dpi = 300;
    printers.defaultName = QStringLiteral("Label");
  }
  void TearDown() override {
    ClearTmpFolder();
    DialogFixture::TearDown();
  }

  FakePrintSystem printers;
};

}  // namespace qlt::test
