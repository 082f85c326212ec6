#include "core/document_printer.h"

#include "core/page_info.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "platform/paper_numbers.h"

namespace qlt {

void ApplyDocumentPrinter(int16_t slot) {
  const PageInfo& page = PageInfos.at(slot);
  SelectDocPrinter(slot);  // a printer that is not installed leaves the current one
  SetPrinterPaper(page.iPaperNo);
  Printer.orientation = page.iOrientation;
  if (page.iPaperNo == kUserPaperNumber) {
    const bool userSize = page.bPaperSize == 1;
    Printer.width = userSize ? page.lUserPaper_W : page.lLabelSize_W;
    Printer.height = userSize ? page.lUserPaper_H : page.lLabelSize_H;
    // A printer without sizes of its own choosing prints the user size on its paper of that
    // size, rather than on whatever paper it offers first.
    if (Printer.paperSize != kUserPaperNumber) {
      if (const std::optional<int16_t> same = PaperNumberOfSize(QSizeF(Printer.width, Printer.height))) {
        Printer.paperSize = *same;
      }
    }
  }
}

}  // namespace qlt
