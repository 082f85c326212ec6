#include <gtest/gtest.h>

#include <random>

#include "core/bar_types.h"
#include "symbology/code128/code128_sets.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// The run tests of the set choice, over the internal form (FNC1 = "@G", literal "@" = "@@").
TEST(Code128RunTests, DigitRunsAndPreferences) {
  EXPECT_EQ(FindDigitRun(u"AB1234"), 3);
  EXPECT_EQ(FindDigitRun(u"A@G12"), 2);       // the FNC1's "@"
  EXPECT_EQ(FindDigitRun(u"123@G45"), 4);     // digits before an FNC1 do not count
  EXPECT_EQ(FindDigitRun(u"12@@34"), 0);      // a literal "@" breaks the run
  EXPECT_EQ(FindDigitRun(u"ab123cd"), 0);
  EXPECT_EQ(DigitRunLength(u"12345@G67"), 4);  // FNC1 at an even position: its digit is left out
  EXPECT_EQ(DigitRunLength(u"@G12345"), 7);
  EXPECT_EQ(DigitRunLength(u"1234@G56X"), 8);
  EXPECT_EQ(DigitRunLength(u"1234@<NUL>"), 5);  // a lone "@" ends the run as its last character
  EXPECT_EQ(DigitRunLength(u"12@@34"), 2);
  EXPECT_EQ(PrefersCodeA(u"\rab"), -1);
  EXPECT_EQ(PrefersCodeA(u"a\r"), 0);
  EXPECT_EQ(StartCodeSet(u"12", BarType::kEan128), kCode128SetC);
  EXPECT_EQ(StartCodeSet(u"12", BarType::kCode128), kCode128SetB);
}

// Code set B is preferred for a rest that holds a lowercase letter before any control character
// and before any run of four digit places, or that holds neither a control character nor such
// a run.
bool PrefersB(QStringView rest) {
  const int16_t lower = FirstLowerPos(rest);
  const int16_t ctrl = FirstCtrlPos(rest);
  const int16_t run = FindDigitRun(rest);
  if (lower == 0) return false;
  if (ctrl == 0) return run == 0;
  return lower < ctrl && (run == 0 || lower < run);
}

TEST(Code128RunTests, SetBIsPreferredForLowercaseAheadOfControlsAndRuns) {
  const struct {
    const char16_t* rest;
    bool b;
  } cases[] = {{u"ab1234", false}, {u"abc", true},      {u"a\r1234", true},
               {u"\ra", false},    {u"1234ab", false}, {u"", false}};
  for (const auto& c : cases) {
    const QString rest = QString::fromUtf16(c.rest);
    EXPECT_EQ(Code128Lookahead(rest).prefersB(0), c.b) << rest.toStdString();
    EXPECT_EQ(PrefersB(rest), c.b) << "the rule as written";
  }
}

// The lookahead answers for every rest at once exactly what the run tests answer for that rest.
TEST(Code128RunTests, TheLookaheadAnswersAsTheRunTestsForEveryRest) {
  const QString pieces[] = {u"0"_s, u"1"_s, u"7"_s, u"9"_s, u"A"_s, u"G"_s, u"a"_s, u"z"_s, u"\r"_s,
                            u"\x01"_s, u"@G"_s, u"@@"_s, u"@"_s, u"-"_s};
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> lengthOf(0, 24);
  for (int round = 0; round < 3000; ++round) {
    QString text;
    for (int k = lengthOf(random); k > 0; --k) text += pieces[pick(random)];
    const Code128Lookahead ahead(text);
    for (qsizetype i = 0; i <= text.size(); ++i) {
      const QStringView rest = QStringView(text).sliced(i);
      ASSERT_EQ(ahead.prefersA(i), PrefersCodeA(rest) == -1) << text.toStdString() << " from " << i;
      ASSERT_EQ(ahead.prefersB(i), PrefersB(rest)) << text.toStdString() << " from " << i;
    }
  }
}

}  // namespace
}  // namespace qlt
