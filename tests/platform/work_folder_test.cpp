#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/work_folder.h"
#include "tests/support/probe_process.h"

namespace qlt {
namespace {

TEST(WorkFolder, IsPrivateToTheUserAndTheProcess) {
  const QString mine = WorkFolder::path();
  ASSERT_FALSE(mine.isEmpty());
  EXPECT_EQ(QFileInfo(mine).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                              QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
            QFile::Permissions());

  test::ProbeProcess first(QStringLiteral(WORK_FOLDER_PROBE));
  test::ProbeProcess second(QStringLiteral(WORK_FOLDER_PROBE));
  ASSERT_FALSE(first.slotFolder().isEmpty());
  ASSERT_FALSE(second.slotFolder().isEmpty());
  EXPECT_NE(first.slotFolder(), second.slotFolder());
  EXPECT_FALSE(WorkFolder::contains(first.slotFolder()));

  // Each process removes its folder when it ends.
  const QString firstRoot = QFileInfo(first.slotFolder()).path();
  first.release();
  EXPECT_FALSE(QFileInfo::exists(firstRoot));
  EXPECT_TRUE(QFileInfo::exists(second.slotFolder() + QStringLiteral("/x.bmp")));
}

TEST(WorkFolder, StoredPathsResolveInsideOnly) {
  const QString root = WorkFolder::path();
  EXPECT_EQ(WorkFolder::resolveStoredPath(u"\\tmp\\3\\x.bmp"), root + QStringLiteral("/3/x.bmp"));
  EXPECT_EQ(WorkFolder::resolveStoredPath(u"\\TMP\\10\\a b.wmf"), root + QStringLiteral("/10/a b.wmf"));
  EXPECT_EQ(WorkFolder::resolveStoredPath(u"tmp/0/y.jpg"), root + QStringLiteral("/0/y.jpg"));
  for (const char16_t* refused : {u"\\tmp\\..\\..\\x", u"\\tmp\\3\\..\\..\\x", u"C:\\Windows\\x.bmp",
                                  u"\\other\\3\\x.bmp", u"\\tmp\\C:\\x", u"", u"\\tmp\\.\\x"}) {
    EXPECT_FALSE(WorkFolder::resolveStoredPath(QStringView(refused)).has_value())
        << QString::fromUtf16(refused).toStdString();
  }
  EXPECT_TRUE(WorkFolder::contains(root + QStringLiteral("/3/x.bmp")));
  EXPECT_FALSE(WorkFolder::contains(root + QStringLiteral("/../x.bmp")));
  EXPECT_FALSE(WorkFolder::contains(root + QStringLiteral("-other/x.bmp")));
}

TEST(WorkFolder, IsMadeAgainUnderANewNameAfterRemoval) {
  const QString before = WorkFolder::slotPath(2);
  WorkFolder::remove();
  EXPECT_FALSE(QFileInfo::exists(before));
  const QString after = WorkFolder::slotPath(2);
  EXPECT_TRUE(QFileInfo(after).isDir());
  EXPECT_NE(after, before);
}

// The folder held open from the moment it was made: a folder or a link put in its place is
// never written into, and removing the work folder empties nothing but the folder it made.
TEST(WorkFolder, AFolderSwappedInUnderItsNameIsNeitherUsedNorEmptied) {
  QTemporaryDir elsewhere;
  const QString kept = elsewhere.filePath(QStringLiteral("keep.txt"));
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
  file.close();
  const QString made = WorkFolder::path();
  const QByteArray name = QFile::encodeName(made);
  const QByteArray moved = name + ".moved";
  ASSERT_EQ(::rename(name.constData(), moved.constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(), name.constData()), 0);

  const QString now = WorkFolder::slotPath(1);
  EXPECT_FALSE(now.startsWith(made + QLatin1Char('/'))) << now.toStdString();
  WorkFolder::remove();
  EXPECT_TRUE(QFileInfo(kept).isFile());
  EXPECT_TRUE(QFileInfo(made).isSymLink());
  ::unlink(name.constData());
  QDir(QFile::decodeName(moved)).removeRecursively();
}

}  // namespace
}  // namespace qlt
