#include <gtest/gtest.h>

#include <random>

#include "symbology/code128/code128_auto_sets.h"
#include "symbology/escapes/escape_notation.h"
#include "core/bar_types.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class Code128AutoSets : public ::testing::Test {
 protected:
  void SetUp() override { InitCtrlCodeTable(); }
};

TEST_F(Code128AutoSets, ChoosesStartSetAndChanges) {
  struct Case {
    QString data;
    int16_t barType;
    int16_t startSet;
    QString prepared;
  };
  const Case cases[] = {
      {u"12345"_s, BarType::kCode128, kCode128SetC, u"1234@<B>5"_s},
      {u"123456"_s, BarType::kCode128, kCode128SetC, u"123456"_s},
      {u"AB1234cd"_s, BarType::kCode128, kCode128SetB, u"AB@<C>1234@<B>cd"_s},
      {u"ab123cd"_s, BarType::kCode128, kCode128SetB, u"ab123cd"_s},
      {u"AB12345"_s, BarType::kCode128, kCode128SetB, u"AB1@<C>2345"_s},
      {u"@<CR>a@<CR>"_s, BarType::kCode128, kCode128SetA, u"@<CR>@Ca@<CR>"_s},  // shift into B
      {u"ab@<CR>cd"_s, BarType::kCode128, kCode128SetB, u"ab@C@<CR>cd"_s},      // shift into A
      {u"@<CR>@<LF>abc"_s, BarType::kCode128, kCode128SetA, u"@<CR>@<LF>@<B>abc"_s},
      {u"12"_s, BarType::kEan128, kCode128SetC, u"12"_s},
      {u"12"_s, BarType::kCode128, kCode128SetB, u"12"_s},
      // FNC1
      // A final FNC1 of EAN128 separates nothing: it is dropped, as its escape or as "@G".
      {u"AB@<FNC1>"_s, BarType::kEan128, kCode128SetB, u"AB"_s},
      {u"AB@G"_s, BarType::kEan128, kCode128SetB, u"AB"_s},
      {u"AB@@<FNC1>"_s, BarType::kEan128, kCode128SetB, u"AB@@<FNC1>"_s},  // a literal "@" and text
      {u"AB@G"_s, BarType::kCode128, kCode128SetB, u"AB@<FNC1>"_s},
      {u"AB@<FNC1>123"_s, BarType::kEan128, kCode128SetB, u"AB@<FNC1>123"_s},
      {u"AB@<FNC1>12345"_s, BarType::kEan128, kCode128SetB, u"AB@<FNC1>1@<C>2345"_s},
      {u"12345@<FNC1>67"_s, BarType::kEan128, kCode128SetC, u"1234@<B>5@<C>@<FNC1>67"_s},
      {u"@<FNC1>0112345678901231"_s, BarType::kEan128, kCode128SetC, u"@<FNC1>0112345678901231"_s},
      // A literal "@" is one data character outside every digit run.
      {u"12@@34"_s, BarType::kCode128, kCode128SetB, u"12@@34"_s},
      {u"12@@34"_s, BarType::kEan128, kCode128SetC, u"12@<B>@@34"_s},
      {u"AB@@G1234"_s, BarType::kCode128, kCode128SetB, u"AB@@G@<C>1234"_s},
      {u"AB@@G"_s, BarType::kEan128, kCode128SetB, u"AB@@G"_s},
      // Set C never ends with an odd number of digits.
      {u"AB1234@<FNC1>5"_s, BarType::kEan128, kCode128SetB, u"AB@<C>1234@<B>@<FNC1>5"_s},
      {u"AB@<FNC1>12@<FNC1>345"_s, BarType::kEan128, kCode128SetB, u"AB@<C>@<FNC1>12@<B>@<FNC1>345"_s},
      {u"AB123456@<NUL>"_s, BarType::kCode128, kCode128SetB, u"AB@<C>123456@<B>@<NUL>"_s},
      {u"1234@<NUL>"_s, BarType::kCode128, kCode128SetC, u"1234@<B>@<NUL>"_s},
  };
  for (const Case& c : cases) {
    const Code128Choice choice = SelectCode128Sets(c.data, c.barType);
    EXPECT_EQ(choice.startSet, c.startSet) << c.data.toStdString();
    EXPECT_EQ(choice.text, c.prepared) << c.data.toStdString();
  }
}

// Reads a prepared text: the data it carries without the set changes and shifts, and whether
// every character sits in a set that can encode it, with an even digit count in each stretch
// of set C.
struct Reading {
  QString data;
  bool valid = true;
};

Reading ReadPrepared(const Code128Choice& choice) {
  Reading reading;
  const QString& t = choice.text;
  int16_t set = choice.startSet;
  int cDigits = 0;
  bool shifted = false;
  const auto leaveC = [&] {
    if (cDigits % 2 != 0) reading.valid = false;
    cDigits = 0;
  };
  qsizetype i = 0;
  while (i < t.size()) {
    QString token = t.sliced(i, 1);
    if (t[i] == u'@' && i + 1 < t.size()) {
      if (t[i + 1] == u'@' || t[i + 1] == u'C') {
        token = t.sliced(i, 2);
      } else if (t[i + 1] == u'<') {
        token = t.sliced(i, t.indexOf(u'>', i) - i + 1);
      }
    }
    i += token.size();
    if (token == u"@<A>" || token == u"@<B>" || token == u"@<C>") {
      if (set == kCode128SetC) leaveC();
      set = static_cast<int16_t>(token[2].unicode() - u'A' + 1);
      continue;
    }
    if (token == u"@C") {
      shifted = true;
      continue;
    }
    reading.data += token;
    const bool fnc1 = token == u"@<FNC1>";
    const bool digit = token.size() == 1 && token[0].isDigit();
    const bool control = token.startsWith(u"@<") && !fnc1;
    const bool lower = token.size() == 1 && token[0] >= u'a' && token[0] <= u'z';
    if (set == kCode128SetC) {
      if (!digit && !fnc1) reading.valid = false;
      if (digit) ++cDigits;
    } else {
      const bool inA = set == kCode128SetA;
      if ((inA && lower && !shifted) || (!inA && control && !shifted)) reading.valid = false;
    }
    shifted = false;
  }
  if (set == kCode128SetC) leaveC();
  return reading;
}

TEST_F(Code128AutoSets, AnyDataKeepsItsCharactersAndEvenSetC) {
  const QString pieces[] = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                            u"9"_s, u"A"_s, u"G"_s, u"a"_s, u"z"_s, u"@<CR>"_s, u"@<FNC1>"_s,
                            u"@@"_s, u"-"_s};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> lengthOf(1, 14);
  for (int round = 0; round < 4000; ++round) {
    QString data;
    QString last;
    for (int k = lengthOf(random); k > 0; --k) data += last = pieces[pick(random)];
    const int16_t barType = round % 2 == 0 ? BarType::kCode128 : BarType::kEan128;
    const Code128Choice choice = SelectCode128Sets(data, barType);
    const Reading reading = ReadPrepared(choice);
    ASSERT_TRUE(reading.valid) << data.toStdString() << " -> " << choice.text.toStdString();
    // EAN128 leaves a final FNC1 out: it separates nothing.
    const bool finalFnc1 = barType == BarType::kEan128 && last == u"@<FNC1>";
    ASSERT_EQ(reading.data, finalFnc1 ? data.chopped(last.size()) : data) << choice.text.toStdString();
  }
}

}  // namespace
}  // namespace qlt
