/*
 * Keeps a document's paper swap from printing unchosen: ChoosePaper marks the swap chosen,
 * RefuseUnchosenPaper throws kErrorPrinter while a swap of the medium stays unchosen, and
 * AdjustedSettingsWithSwap lists the swap's lines after the last job's.
 */
#include "server/chosen_paper.h"

#include <QStringList>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/paper_swap.h"
#include "server/job_errors.h"

namespace qlt::server {

void ChoosePaper(Document& doc) {
  std::optional<PaperSwap> swap = doc.paperSwap();
  if (!swap) return;
  swap->chosen = true;
  // The local optional is a copy, so the mark counts only once it is set back.
  doc.setPaperSwap(swap);
}

void RefuseUnchosenPaper(const Document& doc) {
  const std::optional<PaperSwap> swap = SwapInForce(doc);
  if (swap && !swap->chosen && !swap->sameMedium) {
    ThrowJobError(kErrorPrinter, UnchosenPaperText(*swap, LangFlag == 0 ? 0 : 1));
  }
}

void CheckDuePrinterBeforePrint(Document& doc) {
  if (const std::optional<QString> why = CheckDuePrinter(doc).silentPrintServer) ThrowJobError(kErrorPrinter, *why);
}

QString AdjustedSettingsWithSwap(const Document& doc, const QString& jobLines) {
  const std::optional<PaperSwap> swap = SwapInForce(doc);
  if (!swap) return jobLines;
  QStringList lines;
  // Skipping an empty jobLines keeps the joined text from starting with a blank line.
  if (!jobLines.isEmpty()) lines << jobLines;
  lines << PaperSwapLines(*swap);
  return lines.join(u'\n');
}

}  // namespace qlt::server
