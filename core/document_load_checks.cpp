#include "core/document_load_checks.h"

#include <QString>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/printer_query.h"
#include "core/startup_defaults.h"
#include "platform/font_availability.h"
#include "platform/message_box.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

// A box with the error icon and a text of its own, in the current language.
void ShowDesignedFor(const QString& japanese, const QString& english) {
  MessageRequest request;
  request.text = LangFlag == 1 ? english : japanese;
  request.caption = kMessageBoxCaption.toString();
  request.icon = MessageIcon::Stop;
  request.buttons = kButtonsOk;
  CurrentMessageSink().show(request);
}

bool PaperTableHolds(const PaperTable& papers, int16_t paperNo) {
  for (const PaperEntry& entry : papers) {
    if (entry.number == 0) break;
    if (entry.number == paperNo) return true;
  }
  return false;
}

}  // namespace

void CheckDocPrinter(Document& doc, const QString& fallbackPrinter) {
  PageInfo& page = doc.pageInfo;
  if (SelectDocPrinter(doc)) return;
  const QString name = page.sPriName.text();
  ShowDesignedFor(QStringLiteral("このラベルは %1 プリンタで設計されています。").arg(name),
                  QStringLiteral("This label is designed for %1 printer.").arg(name));
  ShowMessage(117, kButtonsOk);
  const QString& printer = fallbackPrinter;
  page.sPriName = printer;
  page.sPortName = GetPrinterPort(printer);
  page.iDPI = PrinterDpi(printer);
}


void CheckDocPaper(Document& doc) {
  PageInfo& page = doc.pageInfo;
  const QString printer = DocumentPrinterName(doc);
  const PaperTable papers = FillPaperTable(printer);
  const QString paperName = page.sPaperName.text();
  const int16_t found = FindNameTable(papers, paperName);
  if (found != -1) {
    page.iPaperNo = found;
    return;
  }
  if (PaperTableHolds(papers, page.iPaperNo)) return;
  // The same medium under the printer's own name and number (a label a driver and the printer a
  // queue forwards to name differently): the document's own paper still.
  if (const std::optional<int16_t> same = OfferedPaper(printer, page.iPaperNo);
      same && PaperTableHolds(papers, *same)) {
    page.iPaperNo = *same;
    return;
  }
  ShowDesignedFor(QStringLiteral("このラベルは用紙名 %1 で設計されています。").arg(paperName),
                  QStringLiteral("This label is designed for  %1 type of label.").arg(paperName));
  ShowMessage(114, kButtonsOk);
  // A label of the user size takes the printer's paper that holds it, not its default paper
  // (which may cut the label).
  if (page.iPaperNo == kUserPaperNumber) {
    if (const std::optional<int16_t> paper = PaperForUserSize(printer, UserPaperSize(page), page.iOrientation)) {
      page.iPaperNo = *paper;
      return;
    }
  }
  page.iPaperNo = PrinterWithDefaultPaper(printer).paperSize;
}


void CheckTextPartsOnLoad(Document& doc) {
  const QString& defaultFont = DefaultFontName.at(LangFlag == 1 ? 1 : 0);
  bool reported = false;
  const EditablePartList parts = doc.partList();
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = parts[static_cast<std::size_t>(n)];
    if (part.iKind != PartKind::kText || part.iDotFont == 1) continue;
    if (part.sFontName.isEmpty()) part.sFontName = defaultFont;
    if (IsFontAvailable(part.sFontName)) continue;
    part.sFontName = defaultFont;
    if (!reported) {
      ShowMessage(115, kButtonsOk);
      reported = true;
    }
  }
}


}  // namespace qlt

