#include "core/document_load_checks.h"

#include <QString>

#include "core/document.h"
#include "core/document_file_reader.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/printer_query.h"
#include "core/startup_defaults.h"
#include "platform/font_availability.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

bool PaperTableHolds(const PaperTable& papers, int16_t paperNo) {
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) break;
    if (entry.number == paperNo) return true;
  }
  return false;
}

// A document designed for a paper the printer does not have by that name prints on the paper the
// check chose in its place: the page record names that paper as the printer names it.
void NameChosenPaper(Document& doc) {
  const PageInfo& page = doc.pageInfo();
  const PaperTable papers = FillPaperTable(DocumentPrinterName(doc));
  if (FindNameTable(papers, page.sPaperName.text()) != -1) return;
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) return;
    if (entry.number == page.iPaperNo) {
      PageInfo named = page;
      named.sPaperName = entry.name;
      doc.setPageInfo(named);
      return;
    }
  }
}

// Gives the page the number under which the printer offers its paper, or another paper of the
// printer when it offers none like it; then the page's paper name is the one missing.
std::optional<QString> ChoosePaperNumber(PageInfo& page, const QString& printer) {
  const PaperTable papers = FillPaperTable(printer);
  const QString paperName = page.sPaperName.text();
  const int16_t found = FindNameTable(papers, paperName);
  if (found != -1) {
    page.iPaperNo = found;
    return std::nullopt;
  }
  if (PaperTableHolds(papers, page.iPaperNo)) return std::nullopt;
  // The same medium under the printer's own name and number (a label a driver and the printer a
  // queue forwards to name differently): the document's own paper still.
  if (const std::optional<int16_t> same = OfferedPaper(printer, page.iPaperNo);
      same && PaperTableHolds(papers, *same)) {
    page.iPaperNo = *same;
    return std::nullopt;
  }
  // A label of the user size takes the printer's paper that holds it, not its default paper
  // (which may cut the label).
  if (page.iPaperNo == kUserPaperNumber) {
    if (const std::optional<int16_t> paper = PaperForUserSize(printer, UserPaperSize(page), page.iOrientation)) {
      page.iPaperNo = *paper;
      return paperName;
    }
  }
  page.iPaperNo = PrinterWithDefaultPaper(printer).paperSize;
  return paperName;
}

}  // namespace

LoadFindings CheckReadDocument(Document& doc, float version, const LoadOptions& options) {
  LoadFindings found;
  found.missingPrinter = CheckDocPrinter(doc, options.printerInPlace);
  found.missingPaper = CheckDocPaper(doc);
  if (options.paper == PaperNaming::kAsThePrinter) NameChosenPaper(doc);
  const EditablePartList parts = doc.partList();
  const int printerDpi = DocumentPrinterDpi(doc);
  ConvertOldBarcodeUnits(parts, version, printerDpi);
  ShiftOldBarcodes(parts, version, doc.pageInfo().iDPI, printerDpi);
  found.fontReplaced = CheckTextPartsOnLoad(doc);
  SetPartsOrder(doc);
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = doc.part(n);
    // A dot-font text is sized from its dots when it is first drawn: in a document just read
    // none has been.
    if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
  }
  return found;
}

std::optional<QString> CheckDocPrinter(Document& doc, const QString& printerInPlace) {
  if (SelectDocPrinter(doc)) return std::nullopt;
  PageInfo page = doc.pageInfo();
  const QString name = page.sPriName.text();
  const QString printer = printerInPlace.isEmpty() ? DefaultPrinter().deviceName : printerInPlace;
  page.sPriName = printer;
  page.sPortName = GetPrinterPort(printer);
  page.iDPI = PrinterDpi(printer);
  doc.setPageInfo(page);
  return name;
}


std::optional<QString> CheckDocPaper(Document& doc) {
  const QString printer = DocumentPrinterName(doc);
  return EditPageInfo(doc, [&printer](PageInfo& page) { return ChoosePaperNumber(page, printer); });
}


bool CheckTextPartsOnLoad(Document& doc) {
  const QString& defaultFont = DefaultFontName.at(LangFlag == 1 ? 1 : 0);
  bool replaced = false;
  const EditablePartList parts = doc.partList();
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = parts[static_cast<std::size_t>(n)];
    if (part.iKind != PartKind::kText || part.iDotFont == 1) continue;
    if (part.sFontName.isEmpty()) part.sFontName = defaultFont;
    if (IsFontAvailable(part.sFontName)) continue;
    part.sFontName = defaultFont;
    replaced = true;
  }
  return replaced;
}

QString DesignedForPrinterText(const QString& printer, int language) {
  return language == 1 ? QStringLiteral("This label is designed for %1 printer.").arg(printer)
                       : QStringLiteral("このラベルは %1 プリンタで設計されています。").arg(printer);
}

QString DesignedForPaperText(const QString& paper, int language) {
  return language == 1 ? QStringLiteral("This label is designed for  %1 type of label.").arg(paper)
                       : QStringLiteral("このラベルは用紙名 %1 で設計されています。").arg(paper);
}

}  // namespace qlt
