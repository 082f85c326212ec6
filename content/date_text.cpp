#include "content/date_text.h"

#include <QLocale>
#include <algorithm>

#include "content/date_clock.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// The two named time formats the hour items are cut from, the same in every locale: medium
// time is the 12-hour clock "hh:mm AM", short time the 24-hour clock "hh:mm".
QString MediumTime(QTime time) {
  const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return TwoDigits(hour12) + u':' + TwoDigits(time.minute()) + u' ' +
         (time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString ShortTime(QTime time) { return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute()); }

// The leading two characters of a formatted time read as a number, written without padding.
QString LeadingNumber(const QString& formatted) {
  return QString::number(static_cast<int>(Val(formatted.left(2))));
}

QString MonthName(int month) { return QLocale().standaloneMonthName(month, QLocale::LongFormat); }

QString DatePiece(int16_t code, const QDateTime& now) {
  const QDate date = now.date();
  const QTime time = now.time();
  const QString year2 = TwoDigits(date.year() % 100);
  switch (code) {
    case 2: return year2.mid(1, 1);
    case 3: return year2;
    case 4: return QString::number(date.year()).rightJustified(4, u'0');
    case 5: return QString::number(date.month());
    case 6: return TwoDigits(date.month());
    case 7: return MonthName(date.month());
    case 8: return QString::number(date.day());
    case 9: return TwoDigits(date.day());
    case 10: return LeadingNumber(MediumTime(time));
    case 11: return MediumTime(time).left(2);
    case 12: return LeadingNumber(ShortTime(time));
    case 13: return ShortTime(time).left(2);
    case 14: return time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    case 15: return QString::number(time.minute());
    case 16: return TwoDigits(time.minute());
    case 17: return MonthName(date.month()).left(3).toUpper();
    default: return QString();
  }
}

}  // namespace

QString MakeDateText(std::span<const int16_t> items, std::span<const QString> literals,
                     int16_t quoteFlag) {
  QString text;
  if (quoteFlag == 0) text += u'"';
  const size_t count = std::min<size_t>(items.size(), kDateItems);
  for (size_t i = 0; i < count; ++i) {
    const int16_t code = items[i];
    if (code == 0) break;
    if (code == 1) {
      if (i < literals.size()) text += literals[i];
    } else if (code >= 2 && code <= 17) {
      text += DatePiece(code, CurrentDateTime());  // every piece reads the clock anew
    }
  }
  if (quoteFlag == 0) text += u'"';
  return text;
}

int16_t GetFreeDateItem(std::span<const int16_t> items) {
  const size_t count = std::min<size_t>(items.size(), kDateItems);
  for (size_t i = 0; i < count; ++i) {
    if (items[i] == 0) return static_cast<int16_t>(i);
  }
  return -1;
}

int16_t CountDateParts(std::span<const PartsRec> parts, int16_t partNo) {
  int16_t count = 0;
  for (size_t i = 0; i < parts.size() && static_cast<int>(i) < partNo; ++i) {
    if (parts[i].iKind == PartKind::kEmpty) break;
    if (parts[i].iDateText == 1) ++count;
  }
  return count;
}

}  // namespace qlt
