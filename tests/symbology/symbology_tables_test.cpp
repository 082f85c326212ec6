/*
 * Tests the bar type name tables, the display list built from them, the QR capacity table with its
 * lookups, and the control code table. These are global tables, so each test fills the one it
 * reads before reading it: SetBarTypeNames for the names, InitQrCapTable for the QR words, and
 * InitCtrlCodeTable for the control codes. The QR table holds one row per version, and each kind
 * has a block of 17 words in that row.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt {
namespace {

// Stands in for a list control, recording each added text in order so that the whole sequence can
// be compared.
class RecordedItems : public ItemList {
 public:
  void addItem(const QString& text) override { items << text; }
  QStringList items;
};

// Languages 1, 2 and -1 all give the English names, so any value other than 0 falls back to them.
TEST(BarTypeNames, OnlyLanguageZeroGivesJapanese) {
  for (const int16_t lang : {int16_t{1}, int16_t{2}, int16_t{-1}}) {
    SetBarTypeNames(lang);
    EXPECT_EQ(BarTypeNames[10], u"J-Postal Code") << lang;
    EXPECT_EQ(BarTypeNames[18], u"EAN128(SSCC-18,Casecode128)") << lang;
    EXPECT_EQ(Bar2DNames[1], u"QRCode Model2") << lang;
    EXPECT_EQ(Bar2DNames[6], u"PDF417 Truncate") << lang;
  }
  // Language 0 is set after the others, which shows that it replaces the English names already
  // loaded.
  SetBarTypeNames(0);
  EXPECT_EQ(BarTypeNames[0], u"JANコード(8桁)");
  EXPECT_EQ(BarTypeNames[10], u"カスタマバーコード");
  EXPECT_EQ(BarTypeNames[18], u"EAN128(SSCC-18(標準カートンID))");
  EXPECT_EQ(BarTypeNames[27], u"RSS Expanded");
  EXPECT_EQ(Bar2DNames[0], u"QRコード モデル\uFF11");  // full-width digit one
  EXPECT_EQ(Bar2DNames[1], u"QRコード モデル\uFF12");
  EXPECT_EQ(Bar2DNames[4], u"DataMatrix ECC200 長方形");
}

TEST(BarTypeList, AppendsInDisplayOrderWithoutThePostalCode) {
  // Code 19 is shown between 7 and 8, and code 10 (the postal code) is left out, giving 27
  // entries.
  const int order[] = {0,  1,  2,  3,  4,  5,  6,  7,  19, 8,  9,  11, 12, 13,
                       14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27};
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    SetBarTypeNames(lang);
    RecordedItems list;
    // An item already present must survive, showing that SetBarTypeList appends rather than
    // clears.
    list.items << QStringLiteral("kept");
    SetBarTypeList(list);
    QStringList expected{QStringLiteral("kept")};
    for (const int code : order) expected << BarTypeNames[code];
    EXPECT_EQ(list.items, expected) << lang;
    EXPECT_FALSE(list.items.contains(BarTypeNames[10]));
  }
}

TEST(QrCapTable, VersionListsEndWhereTheSizeWordIsZero) {
  InitQrCapTable();
  const QStringList model1 = QrVersionList(0);
  ASSERT_EQ(model1.size(), 14);
  EXPECT_EQ(model1.first(), u"01");
  EXPECT_EQ(model1.last(), u"14");
  const QStringList model2 = QrVersionList(1);
  ASSERT_EQ(model2.size(), 40);
  EXPECT_EQ(model2.last(), u"40");
  EXPECT_EQ(QrVersionList(2).join(u','), u"M1,M2,M3,M4");
  EXPECT_TRUE(QrVersionList(3).isEmpty());

  // Word 0 of a block holds the symbol size, and a zero there ends that kind's version list.
  EXPECT_EQ(QrCapTable[14][0], 0);   // model 1 version 15
  EXPECT_EQ(QrCapTable[40][17], 0);  // model 2 version 41
  EXPECT_EQ(QrCapTable[4][34], 0);   // Micro QR M5
  for (const int16_t word : QrCapTable[100]) EXPECT_EQ(word, 0);
  // 177 is the module size of model 2 version 40, and 17 is the size of M4.
  EXPECT_EQ(QrCapTable[39][17], 177);
  EXPECT_EQ(QrCapTable[3][34], 17);
}

TEST(QrCapTable, ModelOneBlockHoldsItsTable) {
  InitQrCapTable();
  struct Row {
    int version;
    std::array<int16_t, 17> words;
  };
  // Each row gives the size word, then four modes with four levels each, making 1 + 16 = 17 words.
  const Row rows[] = {
      {1, {21, 40, 33, 25, 16, 24, 20, 15, 10, 10, 8, 6, 4, 17, 14, 11, 7}},
      {7, {45, 402, 311, 253, 167, 244, 188, 154, 101, 103, 80, 65, 43, 168, 130, 106, 70}},
      {10, {57, 690, 526, 433, 291, 418, 319, 262, 176, 177, 135, 111, 74, 287, 219, 180, 121}},
      {14, {73, 1167, 877, 738, 498, 707, 531, 447, 302, 299, 225, 189, 127, 486, 365, 307, 207}},
  };
  for (const Row& row : rows) {
    for (int w = 0; w < 17; ++w) {
      EXPECT_EQ(QrCapTable[row.version - 1][w], row.words[w]) << row.version << " word " << w;
    }
  }
  // Word k * 17 + 1 + mode * 4 + level: model 1, kanji (2), level Q (2), version 14.
  EXPECT_EQ(QrCapacity(0, 2, 2, 13), 189);
}

// M1 (version index 0) holds only mode 0, and only at level L. M2 lacks modes 2 and 3, and no
// Micro version has level 3.
TEST(QrCapTable, MicroQrLacksModesAndLevelsOfSmallVersions) {
  InitQrCapTable();
  for (int16_t level = 0; level < 4; ++level) {
    for (int16_t mode = 1; mode < 4; ++mode) EXPECT_EQ(QrCapacity(2, mode, level, 0), 0);
    EXPECT_EQ(QrCapacity(2, 2, level, 1), 0);
    EXPECT_EQ(QrCapacity(2, 3, level, 1), 0);
  }
  EXPECT_EQ(QrCapacity(2, 0, 0, 0), 5);
  EXPECT_EQ(QrCapacity(2, 0, 1, 0), 0);  // M1 has one capacity, stored under L
  for (int16_t version = 0; version < 4; ++version) {
    for (int16_t mode = 0; mode < 4; ++mode) EXPECT_EQ(QrCapacity(2, mode, 3, version), 0);
  }
}

// For mode 3, the version argument is ignored and the kind's last version is used. For example,
// model 1 version 14 at M reads word 1 + 3*4 + 1 = 14, which is 365.
TEST(QrCapTable, ByteModeMaximumIsTheLastVersionsCapacity) {
  InitQrCapTable();
  EXPECT_EQ(QrMaxDataLength(0, 3, 1, 0), 365);   // model 1, version 14, M
  EXPECT_EQ(QrMaxDataLength(1, 3, 0, 4), 2953);  // model 2, version 40, L
  EXPECT_EQ(QrMaxDataLength(2, 3, 2, 2), 9);     // M4, Q
  EXPECT_EQ(QrMaxDataLength(1, 0, 0, 0), 41);    // other modes keep the part's version
  EXPECT_EQ(QrMaxDataLength(2, 1, 1, 1), 5);
  EXPECT_EQ(QrMaxDataLength(3, 0, 0, 0), 0);     // not a QR kind
}

// Rows 0 to 31 carry the control character equal to their index, row 32 is DEL (127), and rows 33
// to 45 are function escapes with code 0 and no name.
TEST(CtrlCodeTable, CharacterRowsThenFunctionRows) {
  InitCtrlCodeTable();
  EXPECT_EQ(CtrlCodeTable[0].code, 0);
  EXPECT_EQ(CtrlCodeTable[0].name, u"NUL");
  EXPECT_EQ(CtrlCodeTable[0].escape, u"@<NUL>");
  EXPECT_EQ(CtrlCodeTable[13].code, 13);
  EXPECT_EQ(CtrlCodeTable[13].escape, u"@<CR>");
  EXPECT_EQ(CtrlCodeTable[31].escape, u"@<US>");
  EXPECT_EQ(CtrlCodeTable[32].code, 127);
  EXPECT_EQ(CtrlCodeTable[32].name, u"DEL");
  EXPECT_EQ(CtrlCodeTable[32].escape, u"@<DEL>");
  const char16_t* functions[] = {u"@<FNC1>",  u"@<FNC2>",   u"@<FNC3>",   u"@<FNC4>", u"@<SHIFT>",
                                 u"@<A>",     u"@<B>",      u"@<C>",      u"@<STOP>", u"@<STARTA>",
                                 u"@<STARTB>", u"@<STARTC>", u"@<MOD10>"};
  for (int row = 33; row < 46; ++row) {
    EXPECT_EQ(CtrlCodeTable[row].code, 0) << row;
    EXPECT_TRUE(CtrlCodeTable[row].name.isEmpty()) << row;
    EXPECT_EQ(CtrlCodeTable[row].escape, QStringView(functions[row - 33])) << row;
  }
  EXPECT_EQ(FindCtrlCodeRow(u"@<STARTC>"), 44);
  // The escape lookup matches case exactly, so a lowercase name is not found and gives -1.
  EXPECT_EQ(FindCtrlCodeRow(u"@<cr>"), -1);
}

}  // namespace
}  // namespace qlt
