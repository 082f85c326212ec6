// The identifier table of the assist face: rows by line number, bad lines passed over, and
// the words of the element column in both languages.

#include <QTemporaryDir>

#include "dialogs/ai_table.h"
#include "tests/support/fifo_file.h"
#include "tests/support/file_bytes.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

// The table is indexed by file line, so row 0 is the heading line and row 5 the empty line; a line
// that fails a check leaves its row with an empty identifier instead of shifting later rows up.
TEST(AiTable, GoodLinesLoadAndBadOnesArePassedOver) {
  QTemporaryDir folder;
  QByteArray text = "01,n2+n14,0,14\r\n"                      // line 0: the heading, never used
                    "00,n2+n18,0,18\r\n"
                    "10,n2+an20,1,20V\r\n"
                    "11,n2+n6,0\r\n"                          // three fields
                    "12,n2+n6,,6\r\n"                         // no element column
                    "\r\n"                                    // line 5: empty
                    "8003,n4+n14+an16,0+1,30V,extra\r\n";     // a field more
  for (int line = 7; line < 131; ++line) text += "90,n2+an30,1,30V\r\n";
  const QString path = folder.filePath(QStringLiteral("AI.INI"));
  WriteBytes(path, text);

  const std::optional<AiTable> table = ReadAiTable(path);
  ASSERT_TRUE(table.has_value());
  // The heading line is well formed, yet it never gives a row.
  EXPECT_EQ(table->rows[0].identifier, QString());
  EXPECT_EQ(table->rows[1].identifier, QStringLiteral("00"));
  EXPECT_EQ(table->rows[2].length, QStringLiteral("20V"));
  // Three fields, one short of the four.
  EXPECT_EQ(table->rows[3].identifier, QString());
  // An empty fourth-to-last field, the element column, also rejects the line.
  EXPECT_EQ(table->rows[4].identifier, QString());
  EXPECT_EQ(table->rows[5].identifier, QString());
  // A fifth field does not reject the line the way a missing fourth does; its element column "0+1"
  // is still read.
  EXPECT_EQ(table->rows[6].elements, QStringLiteral("0+1"));
  EXPECT_EQ(table->rows[129].identifier, QStringLiteral("90"));
  EXPECT_EQ(table->identifiers, 3 + 123) << "lines past row 129 are passed over";

  // A missing file gives no table at all, not an empty one.
  EXPECT_FALSE(ReadAiTable(folder.filePath(QStringLiteral("missing.ini"))).has_value());
}

TEST(AiTable, ANegativeLengthPassesTheLineOver) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("AI.INI"));
  WriteBytes(path, "AI,FORMAT,FIX/VAR,LENGTH\r\n"
                   "01,n2+n14,0,-99999999999\r\n"  // one less for the check digit would overflow
                   "02,n2+n14,0,-1\r\n"
                   "00,n2+n18,0,0\r\n"
                   "10,n2+an20,1,20V\r\n");
  const std::optional<AiTable> table = ReadAiTable(path);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->rows[1].identifier, QString());
  EXPECT_EQ(table->rows[2].identifier, QString());
  // A length of 0 is kept; only the two negative lengths drop their lines.
  EXPECT_EQ(table->rows[3].identifier, QStringLiteral("00"));
  EXPECT_EQ(table->rows[4].identifier, QStringLiteral("10"));
  EXPECT_EQ(table->identifiers, 2);
}

TEST(AiTable, ElementWords) {
  // Each "+"-separated digit becomes a word in the chosen language, 0 giving the first word and 1
  // the second. The " + " joins stay between the words.
  EXPECT_EQ(AiElementWords(QStringLiteral("0+1+0"), 0), QStringLiteral("固定 + 可変 + 固定"));
  EXPECT_EQ(AiElementWords(QStringLiteral("0+1+0"), 1), QStringLiteral("Fix + var + Fix"));
}

TEST(AiTable, TheShippedTableFillsTheGrid) {
  const std::optional<AiTable> table = ReadAiTable(AiTablePath());
  ASSERT_TRUE(table.has_value());
  // Every row but row 0, the heading, holds an identifier.
  EXPECT_EQ(table->identifiers, kAiTableRows - 1);
  EXPECT_EQ(table->rows[2].identifier, QStringLiteral("01"));
  EXPECT_EQ(table->rows[2].length, QStringLiteral("14"));
}

TEST(AiTable, AFifoOrAFolderIsNoTable) {
  QTemporaryDir folder;
  // A named pipe stands at the table's path.
  const test::FifoFile fifo(folder.filePath(QStringLiteral("AI.INI")));
  ASSERT_TRUE(fifo.made());
  EXPECT_FALSE(ReadAiTable(folder.filePath(QStringLiteral("AI.INI"))).has_value());
  // A folder path is refused as well.
  EXPECT_FALSE(ReadAiTable(folder.path()).has_value());
  // Opening the pipe to read would wait for a writer, so this shows the reader refused the pipe
  // without opening it.
  EXPECT_FALSE(fifo.readerWaited());
}

}  // namespace
}  // namespace qlt::test
