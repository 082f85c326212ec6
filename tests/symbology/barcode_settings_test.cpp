// The barcode dialog's look-ups: a type from its display name, the fixed GS1 DataBar heights in
// the display unit at the printer's resolution, and the set C check list.

#include <gtest/gtest.h>

#include <QStringList>

#include "core/globals.h"
#include "symbology/bar_type_names.h"
#include "symbology/barcode_settings.h"

namespace qlt {
namespace {

class BarcodeSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    SetBarTypeNames(1);
  }
  void TearDown() override {
    ResetGlobals();
    SetBarTypeNames(0);
  }
};

TEST_F(BarcodeSettingsTest, TypeFromTheCurrentDisplayName) {
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("CODE-39")), 8);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("EAN128(SSCC-18,Casecode128)")), 18);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("RSS Expanded")), 27);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("code-39")), 0);  // exact, case-sensitive
  EXPECT_EQ(GetBarTypeNo(QString()), 0);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("JANコード(13桁)")), 0);  // not the current language
  SetBarTypeNames(0);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("JANコード(13桁)")), 3);
  EXPECT_EQ(GetBarTypeNo(QStringLiteral("UPC-Eコード アドオン5")), 16);
}

TEST_F(BarcodeSettingsTest, DataBarHeightInTheDisplayUnit) {
  const int dpi = 300;  // 4.8 twips a dot
  // 33 modules of 2 dots: 66 dots, 316.8 twips; 69 modules: 138 dots, 662.4 twips.
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS-14"), 2, dpi), 5.588);
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS-14 Stacked Omnidirectional"), 2, dpi), 11.684);
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS Limited"), 3, dpi), 2.54);  // 30 dots
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("CODE-39"), 2, dpi), 0);
  UnitFlag = 1;
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS-14"), 2, dpi), 0.22);
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS Expanded"), 5, dpi), 0.567);  // 170 dots: 0.5667 in

  // A printer whose resolution cannot be had.
  EXPECT_DOUBLE_EQ(GetRssHeight(QStringLiteral("RSS-14"), 2, 0), 0);
}

TEST_F(BarcodeSettingsTest, CheckListEntriesInStoredOrderInEachLanguage) {
  struct Items : ItemList {
    void addItem(const QString& text) override { texts << text; }
    QStringList texts;
  };
  struct Case {
    int16_t language;
    const char16_t* third;
    const char16_t* last;
  } cases[] = {{0, u"ﾙｰﾝｽﾞ(偶数時、最後をCodeA)+MOD103", u"MOD10 ｳｴｲﾄ3(偶数時、最後をCodeB)+MOD103"},
               {1, u"Luhn (CodeA last if even)+MOD103", u"MOD10 Weight3 (CodeB last if even)+MOD103"}};
  for (const Case& c : cases) {
    LangFlag = c.language;
    Items list;
    SetCheckOptionList(list);
    ASSERT_EQ(list.texts.size(), 7);
    EXPECT_EQ(list.texts[0], u"MOD103");
    EXPECT_EQ(list.texts[3], QString::fromUtf16(c.third));
    EXPECT_EQ(list.texts[6], QString::fromUtf16(c.last));
  }
}

}  // namespace
}  // namespace qlt
