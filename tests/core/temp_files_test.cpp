#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "tests/support/probe_process.h"

namespace qlt {
namespace {

void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(TempFiles, NamesAreFreeStemsInsideTheWorkFolder) {
  const QString folder = SlotFolder(3);
  Touch(folder + QStringLiteral("/stray.tmp"));
  QSet<QString> stems;
  for (int i = 0; i < 20; ++i) {
    const QString stem = MakeTempFileName(folder);
    ASSERT_FALSE(stem.isEmpty());
    bool isNumber = false;
    stem.toInt(&isNumber);
    EXPECT_TRUE(isNumber) << stem.toStdString();
    EXPECT_TRUE(QDir(folder).entryList({stem + QStringLiteral(".*")}, QDir::Files).isEmpty());
    Touch(folder + QLatin1Char('/') + stem + QStringLiteral(".bmp"));
    stems.insert(stem);
  }
  EXPECT_EQ(stems.size(), 20);
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

TEST(TempFiles, NoNameOutsideTheWorkFolderOrForAMissingFolder) {
  QTemporaryDir outside;
  EXPECT_EQ(MakeTempFileName(outside.path()), QString());
  EXPECT_EQ(MakeTempFileName(WorkFolder::path() + QStringLiteral("/missing")), QString());
  EXPECT_EQ(MakeTempFileName(WorkFolder::path() + QStringLiteral("/../")), QString());
}

TEST(TempFiles, ClearingRemovesOnlyThisProcessFoldersWithTheWorkingFiles) {
  test::ProbeProcess other(QStringLiteral(WORK_FOLDER_PROBE));
  ASSERT_FALSE(other.slotFolder().isEmpty());
  for (int slot : {0, 3, 10}) Touch(SlotFolder(slot) + QStringLiteral("/a.bmp"));
  const QString root = WorkFolder::path();
  Touch(root + QStringLiteral("/Img_Tmp"));  // the working file of the image pictures

  ClearTmpFolder();

  EXPECT_FALSE(QFileInfo::exists(root));
  EXPECT_TRUE(QFileInfo::exists(other.slotFolder() + QStringLiteral("/x.bmp")));
}

TEST(TempFiles, ClearingStopsAtAFolderThatCannotBeRemoved) {
  Touch(SlotFolder(0) + QStringLiteral("/a.bmp"));
  QDir().mkpath(SlotFolder(1) + QStringLiteral("/inner"));
  Touch(SlotFolder(2) + QStringLiteral("/b.bmp"));

  ClearTmpFolder();

  EXPECT_FALSE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/0")));
  EXPECT_TRUE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/1/inner")));
  EXPECT_TRUE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/2/b.bmp")));
  WorkFolder::remove();
}

}  // namespace
}  // namespace qlt
