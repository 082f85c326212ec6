#include <gtest/gtest.h>

#include <QStringList>

#include "symbology/bar_type_names.h"

namespace qlt {
namespace {

class RecordedItems : public ItemList {
 public:
  void addItem(const QString& text) override { items << text; }
  QStringList items;
};

TEST(BarTypeNames, OnlyLanguageZeroGivesJapanese) {
  for (const int16_t lang : {int16_t{1}, int16_t{2}, int16_t{-1}}) {
    SetBarTypeNames(lang);
    EXPECT_EQ(BarTypeNames[10], u"J-Postal Code") << lang;
    EXPECT_EQ(BarTypeNames[18], u"EAN128(SSCC-18,Casecode128)") << lang;
    EXPECT_EQ(Bar2DNames[1], u"QRCode Model2") << lang;
    EXPECT_EQ(Bar2DNames[6], u"PDF417 Truncate") << lang;
  }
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
  const int order[] = {0,  1,  2,  3,  4,  5,  6,  7,  19, 8,  9,  11, 12, 13,
                       14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27};
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    SetBarTypeNames(lang);
    RecordedItems list;
    list.items << QStringLiteral("kept");
    SetBarTypeList(list);
    QStringList expected{QStringLiteral("kept")};
    for (const int code : order) expected << BarTypeNames[code];
    EXPECT_EQ(list.items, expected) << lang;
    EXPECT_FALSE(list.items.contains(BarTypeNames[10]));
  }
}

}  // namespace
}  // namespace qlt
