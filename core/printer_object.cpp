#include "core/printer_object.h"

namespace qlt {

void ResetPrinterState() {
  Printer = PrinterObject{};
  PaperTable.fill(PaperEntry{});
}

}  // namespace qlt
