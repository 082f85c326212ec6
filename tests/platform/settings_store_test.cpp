#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/settings_store.h"
#include "tests/support/fifo_file.h"
#include "tests/support/folder_write_block.h"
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

// The file is replaced by a new one made beside it, which a folder that takes no new file
// refuses: the write fails, and the old file and its values stay, for this process too.
TEST(SettingsStore, AFailedWriteKeepsTheOldFile) {
  test::PrivateFolders folders;
  ASSERT_TRUE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
  const QByteArray before = [] {
    QFile file(SettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  {
    const test::FolderWriteBlock block(QFileInfo(SettingsStore::filePath()).path());
    ASSERT_TRUE(block.blocked()) << block.problem().toStdString();
    EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("0")));
    EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Added"), QStringLiteral("2")));
    EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("Unit")), QStringLiteral("1"));
    EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("Added")).has_value());
  }
  QFile file(SettingsStore::filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // The refused values are not stored by the next write either.
  ASSERT_TRUE(SettingsStore::write(QString(), QStringLiteral("Other"), QStringLiteral("3")));
  EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("Unit")), QStringLiteral("1"));
  EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("Added")).has_value());
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// A FIFO or a folder at the file's name is no settings file: nothing is read
// from it or written to it, and nothing waits on it; the programs are told it is refused.
TEST(SettingsStore, OnlyARegularFileOrNoneIsReadAndWritten) {
  test::PrivateFolders folders;
  const QString path = SettingsStore::filePath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  EXPECT_FALSE(SettingsStore::fileRefused());
  {
    const test::FifoFile fifo(path);
    ASSERT_TRUE(fifo.made());
    EXPECT_TRUE(SettingsStore::fileRefused());
    EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
    EXPECT_FALSE(SettingsStore::read(QString(), QStringLiteral("Unit")).has_value());
    EXPECT_TRUE(SettingsStore::valueNames(QString()).isEmpty());
    EXPECT_FALSE(SettingsStore::remove(QStringLiteral("Group")));
    EXPECT_FALSE(fifo.readerWaited());
  }
  ASSERT_TRUE(QDir().mkpath(path));
  EXPECT_TRUE(SettingsStore::fileRefused());
  EXPECT_FALSE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
  ASSERT_TRUE(QDir().rmdir(path));
  EXPECT_TRUE(SettingsStore::write(QString(), QStringLiteral("Unit"), QStringLiteral("1")));
  EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("Unit")), QStringLiteral("1"));
}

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
