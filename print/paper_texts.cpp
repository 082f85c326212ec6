#include "print/paper_texts.h"

#include <QSizeF>
#include <optional>

#include "core/document_printer.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;

// "12.34"
QString Millimetres(double value) { return QString::number(value, 'f', 2); }

}  // namespace

QString UnofferedPaperText(const QString& printer, const PageInfo& page, int16_t langFlag) {
  const bool english = langFlag != 0;
  if (page.iPaperNo == kUserPaperNumber) {
    const QSizeF size = UserPaperSize(page) / kTwipsPerMillimetre;
    const QString text =
        english ? QStringLiteral("The printer \"%1\" takes no paper size of its own choosing and has no paper that "
                                 "holds the page of %2 x %3 mm: the print stops rather than put the labels on another "
                                 "paper. Choose a paper of the printer in Page Setting.")
                : QStringLiteral("プリンタ「%1」はユーザー定義サイズを使えず、%2 x %3 mm のページが入る用紙も"
                                 "ありません。ラベルを別の用紙に印刷しないよう、印刷を中止しました。"
                                 "ページ設定でプリンタの用紙を選んでください。");
    return text.arg(printer, Millimetres(size.width()), Millimetres(size.height()));
  }
  const std::optional<Medium> medium = MediumOfNumber(page.iPaperNo);
  QString name = page.sPaperName.text();
  if (name.isEmpty() && medium) name = medium->name;
  QString paper = english ? QStringLiteral("\"%1\" (paper number %2").arg(name).arg(page.iPaperNo)
                          : QStringLiteral("「%1」(用紙番号 %2").arg(name).arg(page.iPaperNo);
  if (medium && medium->width > 0) {
    paper += QStringLiteral(", %1 x %2 mm")
                 .arg(Millimetres(medium->width / 100.0), Millimetres(medium->length / 100.0));
  }
  paper += u')';
  const QString text =
      english ? QStringLiteral("The printer \"%1\" does not offer the paper %2 that the document is set up for: the "
                               "print stops rather than put the labels on another paper. Choose the printer's paper in "
                               "Page Setting, or a printer that offers it.")
              : QStringLiteral("プリンタ「%1」には、文書に設定された用紙%2がありません。"
                               "ラベルを別の用紙に印刷しないよう、印刷を中止しました。"
                               "ページ設定でこのプリンタの用紙か、この用紙のあるプリンタを選んでください。");
  return text.arg(printer, paper);
}

}  // namespace qlt
