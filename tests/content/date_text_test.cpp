#include <gtest/gtest.h>

#include <QLocale>
#include <array>

#include "content/date_text.h"
#include "tests/support/fixed_date_clock.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::FixedDateClock;

// The user's locale for month names, put back afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(QLocale::Language language) : previous_(QLocale()) {
    QLocale::setDefault(QLocale(language));
  }
  ~ScopedLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

QDateTime At(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, 30));
}

// The text of one item on its own.
QString Item(int16_t code) {
  std::array<int16_t, kDateItems> items{};
  items[0] = code;
  return MakeDateText(items, {}, 1);
}

TEST(MakeDateText, EveryItemOnAFixedClock) {
  const ScopedLocale english(QLocale::English);
  const FixedDateClock clock(At(2009, 3, 5, 17, 4));
  const std::pair<int16_t, QString> expected[] = {
      {2, u"9"_s},  {3, u"09"_s}, {4, u"2009"_s},  {5, u"3"_s},   {6, u"03"_s},  {7, u"March"_s},
      {8, u"5"_s},  {9, u"05"_s}, {10, u"5"_s},    {11, u"05"_s}, {12, u"17"_s}, {13, u"17"_s},
      {14, u"PM"_s}, {15, u"4"_s}, {16, u"04"_s},  {17, u"MAR"_s},
      {18, QString()}, {-1, QString()},
  };
  for (const auto& [code, text] : expected) EXPECT_EQ(Item(code), text) << code;
}

TEST(MakeDateText, HoursOfBothClocksAroundNoonAndMidnight) {
  struct Case {
    int hour;
    int minute;
    const char16_t* pieces;  // codes 10 11 12 13 14, joined with "|"
  };
  const Case cases[] = {
      {0, 0, u"12|12|0|00|AM"},   {5, 7, u"5|05|5|05|AM"},   {11, 59, u"11|11|11|11|AM"},
      {12, 0, u"12|12|12|12|PM"}, {13, 1, u"1|01|13|13|PM"}, {23, 59, u"11|11|23|23|PM"},
  };
  for (const Case& c : cases) {
    const FixedDateClock clock(At(2024, 1, 1, c.hour, c.minute));
    const QString joined =
        Item(10) + u'|' + Item(11) + u'|' + Item(12) + u'|' + Item(13) + u'|' + Item(14);
    EXPECT_EQ(joined, QStringView(c.pieces)) << c.hour << ":" << c.minute;
  }
}

TEST(MakeDateText, MonthNamesFollowTheUsersLocale) {
  {
    const ScopedLocale japanese(QLocale::Japanese);
    const FixedDateClock clock(At(2024, 12, 1, 9, 0));
    EXPECT_EQ(Item(7), u"12月");
    EXPECT_EQ(Item(17), u"12月");  // shorter names than three characters stay whole
    EXPECT_EQ(Item(14), u"AM");    // the designator is the same two letters in every locale
  }
  {
    const ScopedLocale japanese(QLocale::Japanese);
    const FixedDateClock clock(At(2024, 1, 1, 9, 0));
    EXPECT_EQ(Item(17), u"1月");
  }
  {
    const ScopedLocale english(QLocale::English);
    const FixedDateClock clock(At(2024, 1, 1, 9, 0));
    EXPECT_EQ(Item(7), u"January");
    EXPECT_EQ(Item(17), u"JAN");
  }
}

TEST(MakeDateText, LiteralsQuotesAndTheEndOfTheList) {
  const FixedDateClock clock(At(2009, 3, 5, 8, 30));
  std::array<int16_t, kDateItems> items{};
  std::array<QString, kTextLines> literals{};
  EXPECT_EQ(MakeDateText(items, literals, 0), u"\"\"");
  EXPECT_EQ(MakeDateText(items, literals, 1), u"");

  const int16_t codes[] = {4, 1, 6, 1, 9, 99, 0, 4};
  std::copy(std::begin(codes), std::end(codes), items.begin());
  literals[1] = u"/"_s;
  literals[3] = u"-"_s;
  literals[7] = u"never"_s;
  EXPECT_EQ(MakeDateText(items, literals, 1), u"2009/03-05");
  EXPECT_EQ(MakeDateText(items, literals, 0), u"\"2009/03-05\"");
  EXPECT_EQ(MakeDateText(items, {}, 7), u"20090305");  // missing literals are empty
}

TEST(MakeDateText, EachItemReadsTheClockAnew) {
  const FixedDateClock clock({At(2024, 1, 1, 10, 59), At(2024, 1, 1, 11, 0)});
  std::array<int16_t, kDateItems> items{13, 1, 16};
  std::array<QString, kTextLines> literals{};
  literals[1] = u":"_s;
  EXPECT_EQ(MakeDateText(items, literals, 1), u"10:00");  // the two moments mix
}

TEST(GetFreeDateItem, FirstEmptySlot) {
  std::array<int16_t, kDateItems> items{};
  EXPECT_EQ(GetFreeDateItem(items), 0);
  items[0] = 4;
  items[1] = 1;
  EXPECT_EQ(GetFreeDateItem(items), 2);
  items.fill(3);
  EXPECT_EQ(GetFreeDateItem(items), -1);
  items[49] = 0;
  EXPECT_EQ(GetFreeDateItem(items), 49);
}

TEST(CountDateParts, CountsDateTextsBeforeThePart) {
  std::array<PartsRec, 6> parts{};
  const int16_t kinds[] = {1, 2, 1, 1, 0, 1};
  const int16_t dates[] = {1, 0, 1, 0, 0, 1};
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i].iKind = kinds[i];
    parts[i].iDateText = dates[i];
  }
  EXPECT_EQ(CountDateParts(parts, 0), 0);
  EXPECT_EQ(CountDateParts(parts, 2), 1);
  EXPECT_EQ(CountDateParts(parts, 3), 2);
  EXPECT_EQ(CountDateParts(parts, 6), 2);  // the end marker stops the walk
}

}  // namespace
}  // namespace qlt
