#include "core/paper_swap.h"

#include <QStringList>

#include "core/document.h"
#include "core/page_info.h"

namespace qlt {

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;

// The paper's name with its size where the file gives one: "2x1in (50.80 x 25.40 mm)".
QString DesignedPaperText(const PaperSwap& swap) {
  if (swap.designedSize.width() <= 0 || swap.designedSize.height() <= 0) return swap.designedPaper;
  const QSizeF mm = swap.designedSize / kTwipsPerMillimetre;
  return QStringLiteral("%1 (%2 x %3 mm)")
      .arg(swap.designedPaper, QString::number(mm.width(), 'f', 2), QString::number(mm.height(), 'f', 2));
}

}  // namespace

PaperSwap SwapOfPage(const PageInfo& designed, const PageInfo& taken) {
  PaperSwap swap;
  swap.designedPrinter = designed.sPriName.text();
  swap.designedPaper = designed.sPaperName.text();
  swap.designedSize = QSizeF(designed.lPaperSize_W, designed.lPaperSize_H);
  swap.printer = taken.sPriName.text();
  swap.paper = taken.sPaperName.text();
  swap.paperNo = taken.iPaperNo;
  return swap;
}

std::optional<PaperSwap> SwapInForce(const Document& doc) {
  const std::optional<PaperSwap>& swap = doc.paperSwap();
  if (!swap) return std::nullopt;
  const PageInfo& page = doc.pageInfo();
  if (page.sPriName.text() != swap->printer || page.iPaperNo != swap->paperNo) return std::nullopt;
  return swap;
}

QString PaperSwapText(const PaperSwap& swap, int language) {
  return language == 1
             ? QStringLiteral("This label is set up for the paper %1 of the printer \"%2\", which is not offered here. "
                              "Its labels will go on the paper \"%3\" of the printer \"%4\".")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer)
             : QStringLiteral("このラベルはプリンタ「%2」の用紙 %1 で設定されていますが、その用紙はここにはありません。"
                              "ラベルはプリンタ「%4」の用紙「%3」に印刷されます。")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer);
}

QString PaperSwapNote(const PaperSwap& swap, int language) {
  return language == 1 ? QStringLiteral("set up for %1; prints on \"%2\" of \"%3\"").arg(swap.designedPaper, swap.paper, swap.printer)
                       : QStringLiteral("設定は用紙 %1、印刷は「%3」の用紙「%2」").arg(swap.designedPaper, swap.paper, swap.printer);
}

QString UnchosenPaperText(const PaperSwap& swap, int language) {
  return language == 1
             ? QStringLiteral("The document is set up for the paper %1 of the printer \"%2\", which is not offered "
                              "here: it would print on the paper \"%3\" of the printer \"%4\". Nothing is printed "
                              "until a paper (PaperName2) or a printer (PrinterName) is chosen.")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer)
             : QStringLiteral("文書はプリンタ「%2」の用紙 %1 で設定されていますが、その用紙はここにはありません。"
                              "このままではプリンタ「%4」の用紙「%3」に印刷されます。用紙 (PaperName2) か"
                              "プリンタ (PrinterName) を選ぶまで印刷しません。")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer);
}

QString PaperSwapLines(const PaperSwap& swap) {
  QStringList lines{QStringList{QStringLiteral("PaperName2"), swap.designedPaper, swap.printer, swap.paper}.join(u'\t')};
  if (swap.designedPrinter != swap.printer) {
    lines << QStringList{QStringLiteral("PrinterName"), swap.designedPrinter, QString(), swap.printer}.join(u'\t');
  }
  return lines.join(u'\n');
}

}  // namespace qlt
