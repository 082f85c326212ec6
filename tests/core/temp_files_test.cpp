#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "tests/support/probe_process.h"

namespace qlt {
namespace {

void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(TempFiles, ClearingRemovesOnlyThisProcessFoldersWithTheWorkingFiles) {
  test::ProbeProcess other(QStringLiteral(WORK_FOLDER_PROBE));
  ASSERT_FALSE(other.slotFolder().isEmpty());
  for (int slot : {0, 3, 10}) Touch(WorkFolder::slotPath(slot) + QStringLiteral("/a.bmp"));
  const QString root = WorkFolder::path();
  Touch(root + QStringLiteral("/Img_Tmp"));  // the working file of the image pictures

  ClearTmpFolder();

  EXPECT_FALSE(QFileInfo::exists(root));
  EXPECT_TRUE(QFileInfo::exists(other.slotFolder() + QStringLiteral("/x.bmp")));
}

TEST(TempFiles, ClearingStopsAtAFolderThatCannotBeRemoved) {
  Touch(WorkFolder::slotPath(0) + QStringLiteral("/a.bmp"));
  QDir().mkpath(WorkFolder::slotPath(1) + QStringLiteral("/inner"));
  Touch(WorkFolder::slotPath(2) + QStringLiteral("/b.bmp"));

  ClearTmpFolder();

  EXPECT_FALSE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/0")));
  EXPECT_TRUE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/1/inner")));
  EXPECT_TRUE(QFileInfo::exists(WorkFolder::path() + QStringLiteral("/2/b.bmp")));
  WorkFolder::remove();
}

}  // namespace
}  // namespace qlt
