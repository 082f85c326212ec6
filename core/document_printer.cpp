#include "core/document_printer.h"

#include "core/document.h"
#include "core/page_info.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "platform/paper_numbers.h"

namespace qlt {

QSizeF UserPaperSize(const PageInfo& page) {
  return page.bPaperSize == 1 ? QSizeF(page.lUserPaper_W, page.lUserPaper_H)
                              : QSizeF(page.lLabelSize_W, page.lLabelSize_H);
}

std::optional<int16_t> PaperForUserSize(QSizeF twips, int16_t orientation) {
  if (const std::optional<int16_t> same = PaperNumberOfSize(twips)) return same;
  return PaperNumberHolding(twips, orientation);
}

bool PrintsDocumentPaper(const Document& doc) {
  const PageInfo& page = doc.pageInfo;
  if (page.iPaperNo != kUserPaperNumber) return OfferedPaper(page.iPaperNo).has_value();
  return Printer.paperSize == kUserPaperNumber || PaperForUserSize(UserPaperSize(page), page.iOrientation).has_value();
}

bool ApplyDocumentPrinter(const Document& doc) {
  const PageInfo& page = doc.pageInfo;
  SelectDocPrinter(doc);  // a printer that is not installed leaves the current one
  SetPrinterPaper(page.iPaperNo);
  Printer.orientation = page.iOrientation;
  if (page.iPaperNo == kUserPaperNumber) {
    const QSizeF size = UserPaperSize(page);
    Printer.width = static_cast<int32_t>(size.width());
    Printer.height = static_cast<int32_t>(size.height());
    // A printer without sizes of its own choosing prints the user size on a paper of its own
    // that holds it, rather than on whatever paper it offers first (which may cut the label).
    if (Printer.paperSize != kUserPaperNumber) {
      if (const std::optional<int16_t> paper = PaperForUserSize(size, page.iOrientation)) Printer.paperSize = *paper;
    }
  }
  return PrintsDocumentPaper(doc);
}

}  // namespace qlt
