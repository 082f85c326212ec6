#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/settings_store.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(SettingsStore, ReadingNeverCreatesTheFile) {
  test::PrivateFolders folders;
  EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("Language")).has_value());
  EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath()));
}

TEST(SettingsStore, WritesAndReadsBackAnyLength) {
  test::PrivateFolders folders;
  const QString longText(300, u'あ');
  ASSERT_TRUE(SettingsStore::write(QString(), QStringLiteral("Path"), longText));
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("Classes/Quillet.Document"), QStringLiteral("x"), QStringLiteral("1")));
  EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("Path")), longText);
  EXPECT_EQ(SettingsStore::read(QStringLiteral("Classes/Quillet.Document"), QStringLiteral("x")), QStringLiteral("1"));
  EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("x")).has_value());
}

TEST(SettingsStore, AFailedWriteKeepsTheOldFile) {
  test::PrivateFolders folders;
  ASSERT_TRUE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
  const QString folder = QFileInfo(SettingsStore::filePath()).path();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  if (QFileInfo(folder).isWritable()) {
    GTEST_SKIP() << "running as a user who may write anywhere";
  }
  EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("0")));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("Unit")), QStringLiteral("1"));
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

TEST(SettingsStore, ReportsAWriteThatCannotBeStored) {
  test::PrivateFolders folders;
  QFile blocker(folders.configFolder() + QStringLiteral("/Quillet"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
  EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("Unit")).has_value());
}

}  // namespace
}  // namespace qlt
