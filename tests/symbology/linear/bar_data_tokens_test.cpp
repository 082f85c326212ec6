#include <gtest/gtest.h>

#include "symbology/linear/bar_data_tokens.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// Characters as themselves (control characters as ^code), functions by name; "refused" when the
// data is read as no symbol's data.
QString Describe(const std::optional<std::vector<BarDataItem>>& items) {
  if (!items) return u"refused"_s;
  QString out;
  for (const BarDataItem& item : *items) {
    switch (item.token) {
      case BarToken::Character:
        out += item.character < 32 || item.character == 127 ? u'^' + QString::number(item.character)
                                                             : QString(QChar(item.character));
        break;
      case BarToken::Fnc1: out += u"[F1]"_s; break;
      case BarToken::Fnc2: out += u"[F2]"_s; break;
      case BarToken::Fnc3: out += u"[F3]"_s; break;
      case BarToken::Fnc4: out += u"[F4]"_s; break;
      case BarToken::Shift: out += u"[SH]"_s; break;
      case BarToken::SetA: out += u"[A]"_s; break;
      case BarToken::SetB: out += u"[B]"_s; break;
      case BarToken::SetC: out += u"[C]"_s; break;
      case BarToken::Ignored: out += u"[-]"_s; break;
    }
  }
  return out;
}

TEST(BarDataTokens, EscapesAndInternalForms) {
  struct Case {
    QString data;
    bool internalForms;
    QString expected;
  };
  const Case cases[] = {
      {u"AB@@C"_s, false, u"AB@C"_s},
      {u"@<NUL>@<CR>@<US>@<DEL>"_s, false, u"^0^13^31^127"_s},
      {u"\r\t"_s, false, u"^13^9"_s},  // raw control characters
      {u"@<FNC1>@<FNC2>@<FNC3>@<FNC4>@<SHIFT>"_s, false, u"[F1][F2][F3][F4][SH]"_s},
      {u"@<A>@<B>@<C>@<STARTA>@<STARTB>@<STARTC>"_s, false, u"[A][B][C][A][B][C]"_s},
      {u"1@<MOD10>@<STOP>"_s, false, u"1[-][-]"_s},
      // An "@" that starts no escape would put other data into the bars than was typed.
      {u"@<ABC>"_s, false, u"refused"_s},  // not a name
      {u"@<cr>"_s, false, u"refused"_s},   // names are upper case
      {u"A@B"_s, false, u"refused"_s},
      {u"AB@"_s, false, u"refused"_s},
      {u"@G1@Cx"_s, true, u"[F1]1[SH]x"_s},
      {u"@G1@Cx"_s, false, u"refused"_s},  // the engine's internal forms only where it prepares them
      {u"@@G"_s, true, u"@G"_s},           // "@@" is read first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ReadBarData(c.data, c.internalForms)), c.expected) << c.data.toStdString();
  }
  EXPECT_EQ(BarDataCharacters(*ReadBarData(u"@<FNC1>01@<CR>2"_s, true)), u"01\r2");
}

}  // namespace
}  // namespace qlt
