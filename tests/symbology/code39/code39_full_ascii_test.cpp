/*
 * Checks ToCode39FullAscii row by row. Lower case becomes "+" and its capital, control codes and
 * marks become "$", "%" or "/" pairs, and the characters plain Code 39 has or those above code 127
 * pass unchanged.
 */
#include <gtest/gtest.h>

#include "symbology/code39/code39_full_ascii.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(Code39FullAscii, EveryRowOfTheTable) {
  struct Case {
    QString text;
    QString encoded;
  };
  const Case cases[] = {
      {u"a"_s, u"+A"_s},
      {u"z"_s, u"+Z"_s},
      {u" -.09AZ"_s, u" -.09AZ"_s},  // kept
      {u"@"_s, u"%V"_s},
      {QString(QChar(0)), u"%U"_s},
      {u"\x01\x1A"_s, u"$A$Z"_s},
      {u"\x1B\x1F"_s, u"%A%E"_s},
      {u"!,"_s, u"/A/L"_s},
      {u"/:"_s, u"/O/Z"_s},
      {u";?"_s, u"%F%J"_s},
      {u"[_`"_s, u"%K%O%W"_s},
      {u"{\x7F"_s, u"%P%T"_s},
      {u"ｱ漢"_s, u"ｱ漢"_s},  // above code 127: kept
  };
  // The input text goes into the failure message, so a failing row is named.
  for (const Case& c : cases) EXPECT_EQ(ToCode39FullAscii(c.text), c.encoded) << c.text.toStdString();
}

}  // namespace
}  // namespace qlt
