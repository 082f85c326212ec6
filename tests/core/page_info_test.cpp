#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/settings_values.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

class PageInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
  test::PrivateFolders folders_;
};

TEST_F(PageInfoTest, NewRecordWithoutSettings) {
  Document doc;
  Document other;
  InitPageInfo(doc, QStringLiteral("QV-450"), 9);
  const PageInfo& p = doc.pageInfo();
  EXPECT_EQ(p.sPriName.padded(), QStringLiteral("QV-450") + QString(58, u' '));
  EXPECT_EQ(p.iPaperNo, 9);
  EXPECT_EQ(p.iLaNum_P, 1);
  EXPECT_EQ(p.iLaNum_L, 1);
  EXPECT_EQ(p.lLabelSize_W, 5669);  // 100 mm
  EXPECT_EQ(p.lLabelSize_H, 2835);  // 50 mm
  EXPECT_EQ(p.iLabelPitch, 2835);
  EXPECT_EQ(p.iPrintSpeed, 1);
  EXPECT_EQ(p.iPrintDensity, 100);
  EXPECT_EQ(p.iPeelPosi, 0);
  EXPECT_EQ(p.iOrientation, 1);
  EXPECT_EQ(p.lPosition_T, 0);
  EXPECT_EQ(p.lPosiSpace_LR, 0);
  EXPECT_EQ(p.bJobCnt, 1);
  EXPECT_EQ(p.bJobChk, 0);
  EXPECT_EQ(p.bOfflineChk, 0);
  EXPECT_EQ(p.bFunction, 0);
  EXPECT_EQ(p.iReversal, 0);
  // Only the document given changed.
  EXPECT_EQ(other.pageInfo(), PageInfo{});
}

TEST_F(PageInfoTest, SettingsGiveTheValuesAndANonNumberItsDefault) {
  WriteSettingText("Label_W", QStringLiteral("60"));
  WriteSettingText("Label_H", QStringLiteral("wide"));
  WriteSettingText("Q450_Pitch", QStringLiteral("70.5"));
  WriteSettingText("Q450_Speed", QStringLiteral("fast"));
  WriteSettingText("Q450_Density", QStringLiteral("2.5"));
  WriteSettingText("Q450_PeelPosi", QStringLiteral("3.5"));
  Document doc;
  InitPageInfo(doc, QStringLiteral("P"), 1);
  const PageInfo& p = doc.pageInfo();
  EXPECT_EQ(p.lLabelSize_W, 3402);  // 60 mm = 3401.57 twips
  EXPECT_EQ(p.lLabelSize_H, 2835);  // not a number: 50 mm
  EXPECT_EQ(p.iLabelPitch, 3997);   // 70.5 mm = 3996.85 twips
  EXPECT_EQ(p.iPrintSpeed, 1);      // not a number: its default
  EXPECT_EQ(p.iPrintDensity, 2);    // halves to even
  EXPECT_EQ(p.iPeelPosi, 4);
}

TEST_F(PageInfoTest, FieldsNotNamedKeepTheirValuesUntilCleared) {
  Document doc;
  EditPageInfo(doc, [](PageInfo& page) {
    page.iReversal = 1;
    page.bJobChk = 1;
    page.sPortName = u"usb://x";
    page.abPageSpare[72] = 9;
    page.lPosition_T = 500;
  });
  const PageInfo& p = doc.pageInfo();
  InitPageInfo(doc, QStringLiteral("P"), 1);
  EXPECT_EQ(p.iReversal, 1);
  EXPECT_EQ(p.bJobChk, 1);
  EXPECT_EQ(p.sPortName.text(), QStringLiteral("usb://x"));
  EXPECT_EQ(p.abPageSpare[72], 9);
  EXPECT_EQ(p.lPosition_T, 0);

  ClearPageInfo(doc);
  EXPECT_EQ(p, PageInfo{});
  EXPECT_EQ(p.sPriName.padded(), QString(64, QChar(0)));
}

// Each document takes the record itself: the same defaults whether a field not named was set
// before or after, and a document not given keeps what it held.
TEST_F(PageInfoTest, EachDocumentTakesTheRecordItself) {
  Document untouched;
  EditPageInfo(untouched, [&](PageInfo& page) { page.iReversal = 1; });
  Document before;
  EditPageInfo(before, [&](PageInfo& page) { page.bJobChk = 1; });
  Document after;
  InitPageInfo(before, QStringLiteral("QV-450"), 9);
  InitPageInfo(after, QStringLiteral("QV-450"), 9);
  EditPageInfo(after, [&](PageInfo& page) { page.bJobChk = 1; });
  EXPECT_EQ(before.pageInfo(), after.pageInfo());
  EXPECT_EQ(untouched.pageInfo().iReversal, 1);
  EXPECT_EQ(untouched.pageInfo().sPriName.text(), QString());

  ClearPageInfo(before);
  EXPECT_EQ(before.pageInfo(), PageInfo{});
  EXPECT_NE(after.pageInfo(), PageInfo{});
  EXPECT_EQ(untouched.pageInfo().iReversal, 1);
}

}  // namespace
}  // namespace qlt
