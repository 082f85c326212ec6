// The control-code table: the character rows, then the rows of the barcode functions.

#include <gtest/gtest.h>

#include <QStringView>

#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {
namespace {

TEST(CtrlCodeTable, CharacterRowsThenFunctionRows) {
  // InitCtrlCodeTable must run before any row is read, since the test reads rows only after this
  // call.
  InitCtrlCodeTable();
  EXPECT_EQ(CtrlCodeTable[0].code, 0);
  EXPECT_EQ(CtrlCodeTable[0].name, u"NUL");
  EXPECT_EQ(CtrlCodeTable[0].escape, u"@<NUL>");
  EXPECT_EQ(CtrlCodeTable[13].code, 13);
  EXPECT_EQ(CtrlCodeTable[13].escape, u"@<CR>");
  EXPECT_EQ(CtrlCodeTable[31].escape, u"@<US>");
  // Row 32 breaks the rule that a character row's code equals its row: DEL is 127, placed right
  // after US at row 31.
  EXPECT_EQ(CtrlCodeTable[32].code, 127);
  EXPECT_EQ(CtrlCodeTable[32].name, u"DEL");
  EXPECT_EQ(CtrlCodeTable[32].escape, u"@<DEL>");
  const char16_t* functions[] = {u"@<FNC1>",  u"@<FNC2>",   u"@<FNC3>",   u"@<FNC4>", u"@<SHIFT>",
                                 u"@<A>",     u"@<B>",      u"@<C>",      u"@<STOP>", u"@<STARTA>",
                                 u"@<STARTB>", u"@<STARTC>", u"@<MOD10>"};
  // Function row r holds functions[r - 33], with code 0 and no name; for example row 44 is the
  // twelfth entry, @<STARTC>, which FindCtrlCodeRow confirms below.
  for (int row = 33; row < 46; ++row) {
    EXPECT_EQ(CtrlCodeTable[row].code, 0) << row;
    EXPECT_TRUE(CtrlCodeTable[row].name.isEmpty()) << row;
    EXPECT_EQ(CtrlCodeTable[row].escape, QStringView(functions[row - 33])) << row;
  }
  EXPECT_EQ(FindCtrlCodeRow(u"@<STARTC>"), 44);
  // The lookup matches case exactly, so lowercase "@<cr>" finds no row and gives -1.
  EXPECT_EQ(FindCtrlCodeRow(u"@<cr>"), -1);
}

}  // namespace
}  // namespace qlt
