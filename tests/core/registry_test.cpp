#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/registry.h"
#include "core/settings_values.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(Registry, FirstStartReadsEveryDefaultAndCreatesNothing) {
  test::PrivateFolders folders;
  const struct {
    NumericSetting setting;
    double value;
  } cases[] = {
      {kSettingLanguage, 0}, {kSettingDlg, 0},      {kSettingUnit, 0},       {kSettingLabelW, 100},
      {kSettingLabelH, 50},  {kSettingPitch, 50},   {kSettingSpeed, 1},      {kSettingDensity, 100},
      {kSettingPeelPosi, 0}, {kSettingPDisp, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumericSetting(c.setting), c.value) << c.setting.name;
  }
  QString text = QStringLiteral("stale");
  EXPECT_EQ(RegGetString(RegRoot::LocalMachine, kSettingsKey, QStringLiteral("Path"), text), -1);
  EXPECT_EQ(text, QString());
  EXPECT_EQ(ReadSettingText(kSettingPStartT), QString());
  EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath()));
}

TEST(Registry, ValuesRoundTripWholeAndApart) {
  test::PrivateFolders folders;
  const QString longPath = QStringLiteral("/home/user/") + QString(200, u'x');
  EXPECT_EQ(WriteSettingText(kSettingPath, longPath), 0);
  EXPECT_EQ(WriteSettingText(kSettingLabelW.name, QStringLiteral("62.5")), 0);
  EXPECT_EQ(RegSetString(RegRoot::ClassesRoot, QString::fromLatin1(kAssociationKey), QString(),
                         QStringLiteral("\"/opt/quillet/Quillet\" %1")),
            0);
  EXPECT_EQ(ReadSettingText(kSettingPath), longPath);
  EXPECT_EQ(ReadNumericSetting(kSettingLabelW), 62.5);
  QString command;
  EXPECT_EQ(RegGetString(RegRoot::ClassesRoot, QString::fromLatin1(kAssociationKey), QString(), command), 0);
  EXPECT_EQ(command, QStringLiteral("\"/opt/quillet/Quillet\" %1"));
  // The association does not leak into the program's own values and back.
  QString text;
  EXPECT_EQ(RegGetString(RegRoot::ClassesRoot, kSettingsKey, QStringLiteral("Path"), text), -1);
}

TEST(Registry, ATextThatIsNoNumberTakesTheDefault) {
  test::PrivateFolders folders;
  WriteSettingText(kSettingDensity.name, QStringLiteral("dense"));
  WriteSettingText(kSettingSpeed.name, QStringLiteral(" 3 "));
  WriteSettingText(kSettingLabelH.name, QString());
  EXPECT_EQ(ReadNumericSetting(kSettingDensity), 100);
  EXPECT_EQ(ReadNumericSetting(kSettingSpeed), 3);
  EXPECT_EQ(ReadNumericSetting(kSettingLabelH), 50);
}

TEST(Registry, AWriteThatFailsReportsIt) {
  test::PrivateFolders folders;
  QFile blocker(folders.configFolder() + QStringLiteral("/Quillet"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(WriteSettingText(kSettingUnit.name, QStringLiteral("1")), -1);
  EXPECT_EQ(ReadNumericSetting(kSettingUnit), 0);
}

}  // namespace
}  // namespace qlt
