#include "core/user_paper_bounds.h"

#include <QSizeF>
#include <cmath>
#include <cstdint>

#include "core/document_printer.h"
#include "platform/media_size_bounds.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

// Twips as hundredths of a millimetre, the unit media are bounded in.
int64_t Hundredths(double twips) { return std::llround(twips * 2540.0 / 1440.0); }

// Hundredths of a millimetre as the whole twips a record holds them in.
int64_t WholeTwips(int64_t hundredths) { return std::llround(static_cast<double>(hundredths) * 1440.0 / 2540.0); }

QString Millimetres(double twips) { return QString::number(static_cast<double>(Hundredths(twips)) / 100.0, 'f', 2); }

// A record holds its sides in whole twips, the nearest to what was typed: 5000 mm is held as
// 283465 twips, 5000.008 mm. A side is within the bounds when it is what a size within them is
// held as.
bool SideWithinBounds(double twips) {
  return twips >= static_cast<double>(WholeTwips(kSmallestMediumSide)) &&
         twips <= static_cast<double>(WholeTwips(kLargestMediumSide));
}

}  // namespace

bool UserPaperWithinBounds(const PageInfo& page) {
  if (page.iPaperNo != kUserPaperNumber) return true;
  const QSizeF size = UserPaperSize(page);
  return SideWithinBounds(size.width()) && SideWithinBounds(size.height());
}

QString UserPaperRefusalText(const PageInfo& page, int language) {
  const QSizeF size = UserPaperSize(page);
  const QString width = Millimetres(size.width());
  const QString height = Millimetres(size.height());
  return language == 1
             ? QStringLiteral("The user-defined paper size, %1 x %2 mm, is outside 1 mm to 5 m a side: no printer "
                              "prints such a page, and it is not taken.")
                   .arg(width, height)
             : QStringLiteral("ユーザー定義サイズの用紙 %1 × %2 mm は、1 辺 1 mm から 5 m の範囲外です。"
                              "このような用紙に印刷できるプリンタはないため、使用できません。")
                   .arg(width, height);
}

}  // namespace qlt
