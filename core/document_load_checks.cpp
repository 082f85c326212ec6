#include "core/document_load_checks.h"

#include <QString>
#include <cmath>

#include "core/document.h"
#include "core/document_file_reader.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/paper_swap.h"
#include "core/printer_query.h"
#include "core/startup_defaults.h"
#include "core/units.h"
#include "platform/font_availability.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "platform/print_system.h"

namespace qlt {

namespace {

bool PaperTableHolds(const PaperTable& papers, int16_t paperNo) {
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) break;
    if (entry.number == paperNo) return true;
  }
  return false;
}

// The name of paper `paperNo` in the paper table; nothing when the table does not hold it.
std::optional<QString> TableName(const PaperTable& papers, int16_t paperNo) {
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) break;
    if (entry.number == paperNo) return entry.name;
  }
  return std::nullopt;
}

// A document designed for a paper the printer does not have by that name prints on the paper the
// check chose in its place: the page record names that paper as the printer names it.
void NameChosenPaper(Document& doc) {
  const PageInfo& page = doc.pageInfo();
  const PaperTable papers = FillPaperTable(DocumentPrinterName(doc));
  if (FindNameTable(papers, page.sPaperName.text()) != -1) return;
  if (const std::optional<QString> name = TableName(papers, page.iPaperNo)) {
    PageInfo named = page;
    named.sPaperName = *name;
    doc.setPageInfo(named);
  }
}

// The PDF printer makes pages of any size: the number of its paper of the page record's medium
// (PaperOfPageSize), the medium numbered for this run by the record's paper name and page size
// when nothing numbered it yet; nothing on any other printer, for a record that gives no size, or
// when no number is left.
std::optional<int16_t> PaperMadeToPageSize(const QString& printer, const PageInfo& page) {
  if (printer != PdfPrinter::name() || page.lPaperSize_W <= 0 || page.lPaperSize_H <= 0) return std::nullopt;
  const auto hundredths = [](int32_t twips) {
    return static_cast<int32_t>(std::lround(TwipsToMm(static_cast<float>(twips)) * 100));
  };
  const int32_t width = hundredths(page.lPaperSize_W);
  const int32_t height = hundredths(page.lPaperSize_H);
  // A medium the file does not name is named by its size, as a print server names such a size.
  QString name = page.sPaperName.text();
  if (name.isEmpty()) {
    name = QStringLiteral("custom_%1x%2mm").arg(width / 100.0, 0, 'f', 2).arg(height / 100.0, 0, 'f', 2);
  }
  MediaNumbers numbers;
  if (numbers.numberFor(name, width, height) == 0) return std::nullopt;
  return PaperOfPageSize(printer, page);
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
  // A number given to a medium by a run (not a standard size) is this machine's and this user's:
  // another's names another medium or none. The page's size, which the file gives, finds the
  // medium wherever it was numbered; a printer with media of its own and none of that size does
  // not have it, whatever it numbers so.
  const bool sized = page.lPaperSize_W > 0 && page.lPaperSize_H > 0;
  if (page.iPaperNo >= kFirstMediaNumber && sized) {
    if (const std::optional<int16_t> same = PaperOfPageSize(printer, page)) {
      page.iPaperNo = *same;
      return std::nullopt;
    }
    if (const std::optional<int16_t> made = PaperMadeToPageSize(printer, page)) {
      page.iPaperNo = *made;
      return std::nullopt;
    }
    if (!TakesAnyPaper(printer)) {
      page.iPaperNo = PrinterWithDefaultPaper(printer).paperSize;
      return paperName;
    }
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

// Why the document's printer cannot be looked for now: the print server that would list it does
// not answer (it is not running, or it is frozen); nothing when the printer is installed, or is
// missing from a print server that answered.
std::optional<QString> SilentPrintServer(const Document& doc) {
  const QString named = doc.pageInfo().sPriName.text();
  if (named.isEmpty()) return std::nullopt;
  PrintSystem& system = CurrentPrintSystem();
  if (system.printerNames().contains(named, Qt::CaseSensitive)) {
    if (system.capabilities(named)) return std::nullopt;
  }
  QString why = system.failureIn(LangFlag == 0 ? 0 : 1);
  if (why.isEmpty()) return std::nullopt;
  return why;
}

// The swap of a page record set up as `designed` that the checks made `taken`, its paper named as
// the printer it takes names it.
PaperSwap KeptSwap(const PageInfo& designed, const PageInfo& taken, bool sameMedium) {
  PaperSwap swap = SwapOfPage(designed, taken);
  swap.paper = TableName(FillPaperTable(swap.printer), swap.paperNo).value_or(swap.paper);
  swap.sameMedium = sameMedium;
  return swap;
}

// The printer and paper checks of a read (CheckDocPrinter with `printerInPlace`, CheckDocPaper,
// the paper named as `naming` says), what they took in place of the file's kept as the
// document's swap: one of the printer alone when the paper was found.
void CheckPrinterAndPaper(Document& doc, const QString& printerInPlace, PaperNaming naming, LoadFindings& found) {
  const PageInfo designed = doc.pageInfo();
  found.missingPrinter = CheckDocPrinter(doc, printerInPlace);
  found.missingPaper = CheckDocPaper(doc);
  if (naming == PaperNaming::kAsThePrinter) NameChosenPaper(doc);
  doc.setPaperSwap(std::nullopt);
  if (found.missingPrinter || found.missingPaper) {
    doc.setPaperSwap(KeptSwap(designed, doc.pageInfo(), !found.missingPaper));
  }
}

}  // namespace

LoadFindings CheckReadDocument(Document& doc, float version, const LoadOptions& options) {
  LoadFindings found;
  found.silentPrintServer = SilentPrintServer(doc);
  doc.setPaperSwap(std::nullopt);
  doc.setPrinterCheckDue(std::nullopt);
  if (found.silentPrintServer) {
    const PageInfo& page = doc.pageInfo();
    doc.setPrinterCheckDue(PrinterCheckDue{page.sPriName.text(), page.iPaperNo, options.printerInPlace, options.paper});
  } else {
    CheckPrinterAndPaper(doc, options.printerInPlace, options.paper, found);
  }
  const int printerDpi = DocumentPrinterDpi(doc);
  const int16_t pageDpi = doc.pageInfo().iDPI;
  // What a read settles is what the file meant: the document holds no change of its own yet.
  doc.settleRead([&](PartsCopy parts) {
    ConvertOldBarcodeUnits(parts, version, printerDpi);
    ShiftOldBarcodes(parts, version, pageDpi, printerDpi);
    found.fontReplaced = CheckTextPartsOnLoad(parts);
    SetPartsOrder(parts);
    for (PartsRec& part : parts.first(static_cast<std::size_t>(CountParts(parts)))) {
      // A dot-font text is sized from its dots when it is first drawn: in a document just read
      // none has been.
      if (part.iKind == PartKind::kText && part.iDotFont == 1) part.iRedraw = 1;
    }
  });
  return found;
}

DuePrinterCheck CheckDuePrinter(Document& doc) {
  DuePrinterCheck check;
  const std::optional<PrinterCheckDue> due = doc.printerCheckDue();
  if (!due) return check;
  const PageInfo& page = doc.pageInfo();
  // A printer or paper chosen since is the user's, not the read's to check.
  if (page.sPriName.text() != due->printer || page.iPaperNo != due->paperNo) {
    doc.setPrinterCheckDue(std::nullopt);
    return check;
  }
  check.silentPrintServer = SilentPrintServer(doc);
  if (check.silentPrintServer) return check;
  doc.setPrinterCheckDue(std::nullopt);
  check.found.emplace();
  CheckPrinterAndPaper(doc, due->printerInPlace, due->paper, *check.found);
  return check;
}

void MoveSwapToPrinter(Document& doc, const PaperSwap& swap, PaperNaming naming) {
  PageInfo designed = doc.pageInfo();
  designed.sPriName = swap.designedPrinter;
  designed.iPaperNo = swap.designedPaperNo;
  designed.sPaperName = swap.designedPaper;
  PageInfo page = doc.pageInfo();
  page.iPaperNo = designed.iPaperNo;
  page.sPaperName = designed.sPaperName;
  doc.setPageInfo(page);
  // Judged as a read judges it: a label of the user size on a larger paper than its own runs
  // into the next label on the roll, so such a paper does not offer it.
  const std::optional<QString> missing = CheckDocPaper(doc);
  if (naming == PaperNaming::kAsThePrinter) NameChosenPaper(doc);
  doc.setPaperSwap(missing ? std::optional(KeptSwap(designed, doc.pageInfo(), false)) : std::nullopt);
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


bool CheckTextPartsOnLoad(PartsCopy parts) {
  const QString& defaultFont = DefaultFontName.at(LangFlag == 1 ? 1 : 0);
  bool replaced = false;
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

QString SilentPrintServerText(const QString& printer, const QString& paper, const QString& why, int language) {
  return language == 1
             ? QStringLiteral("The print server does not answer, so the printer \"%1\" cannot be looked for: %3\n"
                              "The label keeps its printer \"%1\" and its paper %2. Printing on it waits until "
                              "the print server answers; another printer chosen for the label (the built-in "
                              "\"Quillet PDF\", for one) prints now.")
                   .arg(printer, paper, why)
             : QStringLiteral("プリントサーバーが応答しないため、プリンタ「%1」を確認できません: %3\n"
                              "ラベルはプリンタ「%1」と用紙 %2 のままです。このプリンタへの印刷はプリントサーバーが"
                              "応答するまでできません。ラベルに別のプリンタ（組み込みの「Quillet PDF」など）を選べば"
                              "すぐに印刷できます。")
                   .arg(printer, paper, why);
}

}  // namespace qlt
