/*
 * Tells what the checks of a document's printer and paper found, as boxes shown one after another,
 * and words why a print stops once the checks due before it have run.
 */
#include "print/load_findings_boxes.h"

#include <optional>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "platform/message_box.h"
#include "render/document_file_host.h"

namespace qlt {

void TellLoadFindings(const LoadFindings& found, const Document& doc) {
  if (found.silentPrintServer) {
    const PageInfo& page = doc.pageInfo();
    ShowTextBox(SilentPrintServerText(page.sPriName.text(), PagePaperText(page), *found.silentPrintServer, LangFlag),
                MessageIcon::Exclamation, kButtonsOk);
  }
  if (found.missingPrinter) {
    ShowTextBox(DesignedForPrinterText(*found.missingPrinter, LangFlag), MessageIcon::Stop, kButtonsOk);
    ShowMessage(117, kButtonsOk);
  }
  if (found.missingPaper) {
    ShowTextBox(DesignedForPaperText(*found.missingPaper, LangFlag), MessageIcon::Stop, kButtonsOk);
    ShowMessage(114, kButtonsOk);
  }
  if (found.fontReplaced) ShowMessage(115, kButtonsOk);
}

DuePrinterCheck CheckDuePrinterAndTell(Document& doc) {
  DuePrinterCheck check = CheckDuePrinter(doc);
  // When no check ran, the window is left as it was and nothing is shown.
  if (check.found) {
    // The document's window shows the printer and the label's size as the checks left them.
    DocumentFileHost& host = CurrentDocumentFileHost();
    host.setPrinterStatusOf(doc);
    host.setPicSizeOf(doc);
    TellLoadFindings(*check.found, doc);
  }
  return check;
}

QString DuePrinterRefusal(const DuePrinterCheck& check, const Document& doc) {
  // The texts here get 0 or 1 only, whatever else LangFlag holds; TellLoadFindings passes LangFlag
  // as it stands.
  const int language = LangFlag == 0 ? 0 : 1;
  // Looked at before `found`: a print server still silent stops the print even when no check ran.
  if (check.silentPrintServer) {
    const PageInfo& page = doc.pageInfo();
    return SilentPrintServerText(page.sPriName.text(), PagePaperText(page), *check.silentPrintServer, language);
  }
  if (!check.found) return {};
  const std::optional<PaperSwap> swap = SwapInForce(doc);
  // A swap that kept the medium lets the print go on, as does no swap.
  return swap && !swap->sameMedium ? SwapFoundAtPrintText(*swap, language) : QString();
}

}  // namespace qlt
