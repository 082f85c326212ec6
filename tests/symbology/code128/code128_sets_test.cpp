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
  EXPECT_EQ(FindDigitRun(u"1@234"), 2);       // a lone "@" leaves the count
  EXPECT_EQ(FindDigitRun(u"ab123cd"), 0);
  EXPECT_EQ(FindDigitRun(u""), 0);
  EXPECT_EQ(FirstLowerPos(u"AB\rc"), 4);
  EXPECT_EQ(FirstCtrlPos(u"AB\rc"), 3);
  EXPECT_EQ(FirstLowerPos(u"AB"), 0);
  EXPECT_EQ(DigitRunLength(u"12345@G67"), 4);  // FNC1 at an even position: its digit is left out
  EXPECT_EQ(DigitRunLength(u"@G12345"), 7);
  EXPECT_EQ(DigitRunLength(u"1234@G56X"), 8);
  EXPECT_EQ(DigitRunLength(u"1234@<NUL>"), 5);  // a lone "@" ends the run as its last character
  EXPECT_EQ(DigitRunLength(u"12@@34"), 2);
  EXPECT_EQ(PrefersCodeA(u"\rab"), -1);
  EXPECT_EQ(PrefersCodeA(u"a\r"), 0);
  EXPECT_EQ(PrefersCodeA(u"12\r"), -1);
  EXPECT_EQ(PrefersCodeA(u"1234\r"), 0);  // the run comes first
  EXPECT_EQ(StartCodeSet(u"12", BarType::kEan128), kCode128SetC);
  EXPECT_EQ(StartCodeSet(u"12", BarType::kCode128), kCode128SetB);
  EXPECT_EQ(StartCodeSet(u"1234", BarType::kCode128), kCode128SetC);
  EXPECT_EQ(StartCodeSet(u"\rab", BarType::kCode128), kCode128SetA);
}

// The rules as the set choice states them, each a plain scan of the whole rest: the oracle the
// one-pass lookahead is held to.
struct RestAsWritten {
  qsizetype lower = -1;  // first lowercase letter, -1 when none
  qsizetype ctrl = -1;   // first control character (codes 1 to 31 and 127)
  qsizetype run = -1;    // start of the first run of four digit places

  explicit RestAsWritten(QStringView t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
      const char16_t c = t[i].unicode();
      if (lower < 0 && c >= u'a' && c <= u'z') lower = i;
      if (ctrl < 0 && ((c >= 1 && c <= 31) || c == 127)) ctrl = i;
    }
    int counter = 0;
    for (qsizetype i = 0; i < t.size() && run < 0;) {
      const bool at = t[i] == u'@' && i + 1 < t.size();
      if (t[i] >= u'0' && t[i] <= u'9') {
        if (++counter == 4) run = i - 3;
        ++i;
      } else if (at && t[i + 1] == u'@') {
        counter = 0;
        i += 2;
      } else if (at && t[i + 1] == u'G') {
        counter = 2;
        i += 2;
      } else {
        if (t[i] != u'@') counter = 0;
        ++i;
      }
    }
  }
  static bool Before(qsizetype a, qsizetype b) { return b < 0 || a < b; }
  bool prefersA() const { return ctrl >= 0 && Before(ctrl, lower) && Before(ctrl, run); }
  bool prefersB() const {
    if (lower < 0) return false;
    if (ctrl < 0) return run < 0;
    return lower < ctrl && Before(lower, run);
  }
};

TEST(Code128RunTests, SetBIsPreferredForLowercaseAheadOfControlsAndRuns) {
  const struct {
    const char16_t* rest;
    bool b;
  } cases[] = {{u"ab1234", false}, {u"abc", true},      {u"a\r1234", true},
               {u"\ra", false},    {u"1234ab", false}, {u"", false}};
  for (const auto& c : cases) {
    const QString rest = QString::fromUtf16(c.rest);
    EXPECT_EQ(Code128Lookahead(rest).prefersB(0), c.b) << rest.toStdString();
    EXPECT_EQ(RestAsWritten(rest).prefersB(), c.b) << "the rule as written";
  }
}

// The lookahead answers for every rest at once exactly what the scans of that rest answer, and
// its run start at an index is where a four-character window there holds a run.
TEST(Code128RunTests, TheLookaheadAnswersAsTheRunTestsForEveryRest) {
  const QString pieces[] = {u"0"_s, u"1"_s, u"7"_s, u"9"_s, u"A"_s, u"G"_s, u"a"_s, u"z"_s, u"\r"_s,
                            u"\x01"_s, u"@G"_s, u"@@"_s, u"@"_s, u"-"_s};
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> lengthOf(0, 24);
  const auto orNone = [](qsizetype index, qsizetype end) { return index < 0 ? end : index; };
  for (int round = 0; round < 3000; ++round) {
    QString text;
    for (int k = lengthOf(random); k > 0; --k) text += pieces[pick(random)];
    const Code128Lookahead ahead(text);
    for (qsizetype i = 0; i <= text.size(); ++i) {
      const QStringView rest = QStringView(text).sliced(i);
      const RestAsWritten written(rest);
      const qsizetype end = rest.size();
      ASSERT_EQ(ahead.nextLower(i) - i, orNone(written.lower, end)) << text.toStdString() << " from " << i;
      ASSERT_EQ(ahead.nextCtrl(i) - i, orNone(written.ctrl, end)) << text.toStdString() << " from " << i;
      ASSERT_EQ(ahead.runStart(i) - i, orNone(written.run, end)) << text.toStdString() << " from " << i;
      ASSERT_EQ(ahead.prefersA(i), written.prefersA()) << text.toStdString() << " from " << i;
      ASSERT_EQ(ahead.prefersB(i), written.prefersB()) << text.toStdString() << " from " << i;
      const bool windowRun = RestAsWritten(rest.first(qMin<qsizetype>(4, end))).run == 0;
      const bool runHere = i < text.size() && ahead.runStart(i) == i;  // at the end it means none
      ASSERT_EQ(runHere, windowRun) << text.toStdString() << " from " << i;
    }
  }
}

}  // namespace
}  // namespace qlt
