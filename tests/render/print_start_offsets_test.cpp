#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "core/globals.h"
#include "core/settings_values.h"
#include "core/units.h"
#include "render/print_start_offsets.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class FakeStartLists : public StartPosLists {
 public:
  int addItem(StartList list, const QString& text) override {
    items[list] << text;
    return static_cast<int>(items[list].size()) - 1;
  }
  void setSelected(StartList list, int index) override { selected[list] = index; }

  std::map<StartList, QStringList> items;
  std::map<StartList, int> selected;
};

class PrintStartOffsetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  test::PrivateFolders folders_;
};

TEST_F(PrintStartOffsetsTest, ItemsRunFromPlusToMinusWithAnUnsignedZero) {
  EXPECT_EQ(StartOffsetItemText(0, 0), u"+10.0 mm"_s);
  EXPECT_EQ(StartOffsetItemText(99, 0), u"+0.1 mm"_s);
  EXPECT_EQ(StartOffsetItemText(100, 0), u"0.0 mm"_s);
  EXPECT_EQ(StartOffsetItemText(101, 0), u"-0.1 mm"_s);
  EXPECT_EQ(StartOffsetItemText(200, 0), u"-10.0 mm"_s);
  EXPECT_EQ(StartOffsetItemText(0, 1), u"+1.00 inch"_s);
  EXPECT_EQ(StartOffsetItemText(99, 1), u"+0.01 inch"_s);
  EXPECT_EQ(StartOffsetItemText(100, 1), u"0.00 inch"_s);
  EXPECT_EQ(StartOffsetItemText(200, 1), u"-1.00 inch"_s);
}

TEST_F(PrintStartOffsetsTest, StoredChoicesAreSelectedInTheirUnitOnly) {
  struct Case {
    int16_t unit;
    QString storedT;
    QString storedL;
    int selectedY;
    int selectedX;
  };
  const Case cases[] = {
      {0, {}, {}, 100, 100},
      {0, u"+1.5 mm"_s, u"-0.3 mm"_s, 85, 103},
      {1, u"+1.5 mm"_s, u"-0.30 inch"_s, 100, 130},
      {0, u"+1.5mm"_s, u"0"_s, 100, 100},
  };
  for (const Case& c : cases) {
    UnitFlag = c.unit;
    WriteSettingText(kSettingPStartT, c.storedT);
    WriteSettingText(kSettingPStartL, c.storedL);
    FakeStartLists lists;
    FillStartPosList(lists);
    ASSERT_EQ(lists.items[StartList::cmbStartY].size(), kStartOffsetItems);
    EXPECT_EQ(lists.items[StartList::cmbStartY], lists.items[StartList::cmbStartX]);
    EXPECT_EQ(lists.items[StartList::cmbStartY].front(), StartOffsetItemText(0, c.unit));
    EXPECT_EQ(lists.selected[StartList::cmbStartY], c.selectedY) << c.storedT.toStdString();
    EXPECT_EQ(lists.selected[StartList::cmbStartX], c.selectedX) << c.storedL.toStdString();
  }
}

TEST_F(PrintStartOffsetsTest, ChosenTextsGiveTwipsInTheirUnit) {
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"+1.0 mm", 0), MmToTwips(1.0f));
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"-0.5 mm", 0), MmToTwips(-0.5f));
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"+0.50 inch", 1), 720.0f);
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"0.0 mm", 0), 0.0f);
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"", 0), 0.0f);
  EXPECT_FLOAT_EQ(StartOffsetTwips(u"mm", 0), 0.0f);
}

}  // namespace
}  // namespace qlt
