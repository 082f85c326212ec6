#include "core/paper_swap.h"

#include <QStringList>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;

// The paper's size where the file gives one: "50.80 x 25.40 mm"; empty otherwise.
QString DesignedSizeText(const PaperSwap& swap) {
  if (swap.designedSize.width() <= 0 || swap.designedSize.height() <= 0) return {};
  const QSizeF mm = swap.designedSize / kTwipsPerMillimetre;
  return QStringLiteral("%1 x %2 mm").arg(QString::number(mm.width(), 'f', 2), QString::number(mm.height(), 'f', 2));
}

// The paper's name with its size where the file gives one: "2x1in (50.80 x 25.40 mm)"; a paper
// without a name is its size.
QString DesignedPaperText(const PaperSwap& swap) {
  const QString size = DesignedSizeText(swap);
  if (size.isEmpty()) return swap.designedPaper;
  if (swap.designedPaper.isEmpty()) return size;
  return QStringLiteral("%1 (%2)").arg(swap.designedPaper, size);
}

// The paper's name, or its size when it has none: a title's few words.
QString DesignedPaperName(const PaperSwap& swap) {
  return swap.designedPaper.isEmpty() ? DesignedSizeText(swap) : swap.designedPaper;
}

}  // namespace

PaperSwap SwapOfPage(const PageInfo& designed, const PageInfo& taken) {
  PaperSwap swap;
  swap.designedPrinter = designed.sPriName.text();
  swap.designedPaper = designed.sPaperName.text();
  swap.designedPaperNo = designed.iPaperNo;
  swap.designedSize = QSizeF(designed.lPaperSize_W, designed.lPaperSize_H);
  // A file that gives no page size still gives that of the user size.
  if (swap.designedSize.isEmpty() && designed.iPaperNo == kUserPaperNumber) swap.designedSize = UserPaperSize(designed);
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
  if (swap.sameMedium) {
    return language == 1
               ? QStringLiteral("This label is set up for the printer \"%1\", which is not installed here. Its labels "
                                "will go on the same paper, %2, on the printer \"%3\".")
                     .arg(swap.designedPrinter, DesignedPaperText(swap), swap.printer)
               : QStringLiteral("このラベルはプリンタ「%1」で設定されていますが、そのプリンタはここにはありません。"
                                "ラベルは同じ用紙 %2 でプリンタ「%3」に印刷されます。")
                     .arg(swap.designedPrinter, DesignedPaperText(swap), swap.printer);
  }
  return language == 1
             ? QStringLiteral("This label is set up for the paper %1 of the printer \"%2\", which is not offered here. "
                              "Its labels will go on the paper \"%3\" of the printer \"%4\".")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer)
             : QStringLiteral("このラベルはプリンタ「%2」の用紙 %1 で設定されていますが、その用紙はここにはありません。"
                              "ラベルはプリンタ「%4」の用紙「%3」に印刷されます。")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer);
}

QString PagePaperText(const PageInfo& page) { return DesignedPaperText(SwapOfPage(page, page)); }

QString PaperSwapNote(const PaperSwap& swap, int language) {
  if (swap.sameMedium) {
    return language == 1 ? QStringLiteral("set up for \"%1\"; prints on \"%2\"").arg(swap.designedPrinter, swap.printer)
                         : QStringLiteral("設定はプリンタ「%1」、印刷は「%2」").arg(swap.designedPrinter, swap.printer);
  }
  return language == 1
             ? QStringLiteral("set up for %1; prints on \"%2\" of \"%3\"").arg(DesignedPaperName(swap), swap.paper, swap.printer)
             : QStringLiteral("設定は用紙 %1、印刷は「%3」の用紙「%2」").arg(DesignedPaperName(swap), swap.paper, swap.printer);
}

QString UnchosenPaperText(const PaperSwap& swap, int language) {
  return language == 1
             ? QStringLiteral("The document is set up for the paper %1 of the printer \"%2\", which is not offered "
                              "here: it would print on the paper \"%3\" of the printer \"%4\". Nothing is printed "
                              "until a paper (PaperName2) or a printer that offers it (PrinterName) is chosen.")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer)
             : QStringLiteral("文書はプリンタ「%2」の用紙 %1 で設定されていますが、その用紙はここにはありません。"
                              "このままではプリンタ「%4」の用紙「%3」に印刷されます。用紙 (PaperName2) か、"
                              "その用紙のあるプリンタ (PrinterName) を選ぶまで印刷しません。")
                   .arg(DesignedPaperText(swap), swap.designedPrinter, swap.paper, swap.printer);
}

QString ClassMemberPaperText(const PaperSwap& swap, const QString& member, int language) {
  return language == 1
             ? QStringLiteral("The printer \"%1\" prints on its member \"%2\" now, which does not offer the paper %3 "
                              "that the document is set up for: the print stops rather than put the labels on another "
                              "paper. Choose a paper in Page Setting, or a printer that offers it.")
                   .arg(swap.printer, member, DesignedPaperText(swap))
             : QStringLiteral("プリンタ「%1」は現在メンバー「%2」で印刷しますが、そこには文書に設定された用紙 %3 が"
                              "ありません。ラベルを別の用紙に印刷しないよう、印刷を中止しました。"
                              "ページ設定で用紙か、この用紙のあるプリンタを選んでください。")
                   .arg(swap.printer, member, DesignedPaperText(swap));
}

QString SwapFoundAtPrintText(const PaperSwap& swap, int language) {
  return PaperSwapText(swap, language) +
         (language == 1 ? QStringLiteral(" Nothing was printed: print again to print on that paper, or choose one in "
                                         "Page Setting.")
                        : QStringLiteral("まだ何も印刷していません。その用紙に印刷するにはもう一度印刷し、"
                                         "別の用紙にするにはページ設定で選んでください。"));
}

QString PaperSwapLines(const PaperSwap& swap) {
  QStringList lines{QStringList{QStringLiteral("PaperName2"), swap.designedPaper, swap.printer, swap.paper}.join(u'\t')};
  if (swap.designedPrinter != swap.printer) {
    lines << QStringList{QStringLiteral("PrinterName"), swap.designedPrinter, QString(), swap.printer}.join(u'\t');
  }
  return lines.join(u'\n');
}

}  // namespace qlt
