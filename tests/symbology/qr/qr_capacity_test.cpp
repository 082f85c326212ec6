// The QR capacity table: the version lists it gives, its model 1 block, the modes and levels Micro
// QR lacks, and the longest data a QR part may hold.

#include <gtest/gtest.h>

#include <QStringList>
#include <array>

#include "symbology/qr/qr_capacity.h"

namespace qlt {
namespace {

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

  EXPECT_EQ(QrCapTable[14][0], 0);   // model 1 version 15
  EXPECT_EQ(QrCapTable[40][17], 0);  // model 2 version 41
  EXPECT_EQ(QrCapTable[4][34], 0);   // Micro QR M5
  for (const int16_t word : QrCapTable[100]) EXPECT_EQ(word, 0);
  EXPECT_EQ(QrCapTable[39][17], 177);
  EXPECT_EQ(QrCapTable[3][34], 17);
}

TEST(QrCapTable, ModelOneBlockHoldsItsTable) {
  InitQrCapTable();
  struct Row {
    int version;
    std::array<int16_t, 17> words;
  };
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

TEST(QrCapTable, ByteModeMaximumIsTheLastVersionsCapacity) {
  InitQrCapTable();
  EXPECT_EQ(QrMaxDataLength(0, 3, 1, 0), 365);   // model 1, version 14, M
  EXPECT_EQ(QrMaxDataLength(1, 3, 0, 4), 2953);  // model 2, version 40, L
  EXPECT_EQ(QrMaxDataLength(2, 3, 2, 2), 9);     // M4, Q
  EXPECT_EQ(QrMaxDataLength(1, 0, 0, 0), 41);    // other modes keep the part's version
  EXPECT_EQ(QrMaxDataLength(2, 1, 1, 1), 5);
  EXPECT_EQ(QrMaxDataLength(3, 0, 0, 0), 0);     // not a QR kind
}

}  // namespace
}  // namespace qlt
