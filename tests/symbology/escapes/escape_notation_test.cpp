#include <gtest/gtest.h>

#include "symbology/escapes/escape_notation.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class EscapeNotation : public ::testing::Test {
 protected:
  void SetUp() override { InitCtrlCodeTable(); }
};

TEST_F(EscapeNotation, ResolveEscapesGivesTheSymbolsData) {
  struct Case {
    QString text;
    QString plain;
  };
  const Case cases[] = {
      {u"AB@@C"_s, u"AB@C"_s},
      {u"1@<CR>2"_s, u"1\r2"_s},
      {u"@<NUL>"_s, QString(QChar(0))},
      {u"@<DEL>@<US>"_s, u"\x7F\x1F"_s},
      {u"@<FNC1>01@<A>X@<MOD10>"_s, u"01X"_s},
      {u"@<ABC>"_s, u"<ABC>"_s},
      {u"A@B"_s, u"AB"_s},
      {u"@@<FNC1>"_s, u"@<FNC1>"_s},  // a literal "@" and text
      {u"@<cr>"_s, u"<cr>"_s},
      {u"@<A@<CR>"_s, u"<A\r"_s},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveEscapes(c.text), c.plain) << c.text.toStdString();
}

TEST_F(EscapeNotation, InternalFormBothWays) {
  struct Case {
    QString escaped;
    QString internal;
  };
  // Pairs that translate into each other both ways.
  const Case pairs[] = {
      {u"@<FNC1>01"_s, u"@G01"_s},
      {u"A@<SOH>B@<US>@<DEL>"_s, u"A\x01" u"B\x1F\x7F"_s},
      {u"@<CR>@<LF>"_s, u"\r\n"_s},
      {u"@<NUL>@<A>@<FNC2>@<MOD10>@<STARTA>"_s, u"@<NUL>@<A>@<FNC2>@<MOD10>@<STARTA>"_s},
      {u"a@@b"_s, u"a@@b"_s},
      // A typed "@@" stays a literal "@": neither "@@G" nor "@@<FNC1>" becomes FNC1.
      {u"@@G"_s, u"@@G"_s},
      {u"@@<FNC1>"_s, u"@@<FNC1>"_s},
      {u"@@@<FNC1>"_s, u"@@@G"_s},
  };
  for (const Case& c : pairs) {
    EXPECT_EQ(EscapeToCtrlChar(c.escaped), c.internal) << c.escaped.toStdString();
    EXPECT_EQ(CtrlCharToEscape(c.internal), c.escaped) << c.escaped.toStdString();
  }
  // One way only.
  EXPECT_EQ(EscapeToCtrlChar(u"@<FNC1"_s), u"@<FNC1"_s);       // no ">"
  EXPECT_EQ(EscapeToCtrlChar(u"@<SOHSOH>"_s), u"@<SOHSOH>"_s);  // ">" out of reach
  EXPECT_EQ(EscapeToCtrlChar(u"@<@<CR>"_s), u"@<\r"_s);
  EXPECT_EQ(CtrlCharToEscape(QString(QChar(0)) + u"@C@"_s), QString(QChar(0)) + u"@C@"_s);
}

TEST_F(EscapeNotation, CheckEscapeTextResults) {
  struct Case {
    QString text;
    int16_t startSet;
    int16_t flag;
    int16_t result;
  };
  const Case cases[] = {
      {u"@<C>1234"_s, 1, 0, 0},
      {u"@<C>123"_s, 1, 0, -2},
      {u"@<C>123@<A>X"_s, 1, 0, -2},
      {u"@<C>12X"_s, 1, 0, -1},
      {u"@<C>12@<FNC1>34"_s, 1, 0, 0},   // FNC1 does not end the stretch
      {u"@<C>1@<FNC1>234"_s, 1, 0, 0},
      {u"@<C>12A"_s, 1, 0, -1},          // escape letters alone are not data in set C
      {u"@<C>12M"_s, 1, 0, -1},
      {u"@<CR>"_s, 1, 0, -1},
      {u"@<A>@<CR>"_s, 1, 0, 0},
      {u"@<CR>"_s, 0, 0, 0},
      {u"12345@<MOD10>"_s, 1, 0, 0},
      {u"@<MOD10>"_s, 1, 0, 0},
      {u"12A45@<MOD10>"_s, 1, 0, -1},
      {u"@<C>12@<MOD10>"_s, 1, 0, -1},
      {u"AB@CD"_s, 1, 0, -1},            // "@" without ">"
      {u"a@@b"_s, 1, 0, 0},
      {u"A@@B"_s, 0, 0, 0},
      {u"12@@34"_s, 2, 0, -1},
      {u"abc"_s, 0, 0, -1},              // lower case in set A
      {u"abc"_s, 1, 0, 0},
      {u"1234"_s, 2, 0, 0},
      {u"漢"_s, 1, 0, -1},
      {u"abc'"_s, 0, 1, 0},              // CODE-93 data: every ASCII character whatever the start set
      {u"a~`|@<DEL>@<CR>"_s, 0, 1, 0},
      {u"AB@<FNC1>"_s, 0, 1, -1},         // CODE-93 has no functions
      // The sets as the symbology's tables give them.
      {u"'"_s, 0, 0, 0},
      {u"{}"_s, 0, 0, 0},                // set A takes "{", "}" and DEL, shifted into set B,
      {u"@<DEL>"_s, 0, 0, 0},            // as its key filter lets them be typed
      {u"|"_s, 0, 0, -1},
      {u"`|~@<DEL>"_s, 1, 0, 0},
      {u"@<FNC2>@<FNC3>@<FNC4>A@<SHIFT>@<CR>"_s, 1, 0, 0},
      {u"@<FNC2>"_s, 2, 0, -1},
      {u"A@B"_s, 1, 0, -1},               // a lone "@": a literal one is "@@"
      {u"AB@<C>"_s, 1, 0, -1},            // a change to set C with no digits after it
      {QString(), 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckEscapeText(c.text, c.startSet, c.flag), c.result)
        << c.text.toStdString() << " set " << c.startSet << " flag " << c.flag;
  }
}

}  // namespace
}  // namespace qlt
