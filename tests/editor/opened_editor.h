#pragma once
// The editor as the program starts it on a stored document, with printers of the test's own: the
// label printer and the PDF printer the sample document was made for, which is the default.

#include <QString>

#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "platform/pdf_printer.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {

class OpenedEditor {
 public:
  OpenedEditor() {
    AddLabelPrinter(printers_);
    AddSamplePrinter(printers_);
    printers_.defaultName = PdfPrinter::name();
  }
  bool open(const QString& path) { return StartApp(main, false, path); }

  MainWindow main;

 private:
  EditorServices services_{main};
  // Installed after the program's own services, so that they answer in their place.
  FakePrintSystem printers_;
};

}  // namespace qlt::test
