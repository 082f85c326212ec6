// A user's file is read only when it is a regular file: a FIFO, a device or a folder is refused
// at once, never waited on; a symbolic link is followed to what it names.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/regular_file.h"
#include "tests/support/fifo_file.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    test::WriteBytes(path("plain"), QByteArray("plain bytes\0and more", 20));
    ASSERT_TRUE(QFile::link(path("plain"), path("to_plain")));
    ASSERT_TRUE(fifo_.made());
    ASSERT_TRUE(QFile::link(path("fifo"), path("to_fifo")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
  }
  void TearDown() override { EXPECT_FALSE(fifo_.readerWaited()) << "a reader waited on the FIFO"; }

  QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

  QTemporaryDir folder_;
  test::FifoFile fifo_{folder_.filePath(QStringLiteral("fifo"))};
};

TEST_F(RegularFileTest, OnlyRegularFilesOpen) {
  struct Case {
    QString path;
    bool regular;
  };
  const Case cases[] = {
      {path("plain"), true},    {path("to_plain"), true}, {path("fifo"), false},         {path("to_fifo"), false},
      {path("folder"), false},  {path("missing"), false}, {QStringLiteral("/dev/null"), false},
      {QStringLiteral("/dev/zero"), false},                {QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(IsRegularFile(c.path), c.regular);
    QFile file(c.path);
    ASSERT_EQ(OpenRegularFile(file), c.regular);
    EXPECT_EQ(file.isOpen(), c.regular);
    if (!c.regular) continue;
    EXPECT_EQ(file.size(), 20);
    EXPECT_EQ(file.readAll(), QByteArray("plain bytes\0and more", 20));
    EXPECT_FALSE(file.isWritable());
  }
}

TEST_F(RegularFileTest, TextModeIsKept) {
  test::WriteBytes(path("lines"), "one\r\ntwo\r\n");
  QFile file(path("lines"));
  ASSERT_TRUE(OpenRegularFile(file, QIODevice::ReadOnly | QIODevice::Text));
  EXPECT_EQ(file.readAll(), QByteArray("one\ntwo\n"));
}

TEST_F(RegularFileTest, CopiesRegularFilesWholeAndNothingElse) {
  // More than one piece of the copy.
  QByteArray large(3 * 1024 * 1024 + 17, '\0');
  for (qsizetype i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 + i / 4096);
  test::WriteBytes(path("large"), large);
  ASSERT_TRUE(CopyRegularFile(path("large"), path("copy")));
  EXPECT_EQ(test::FileBytes(path("copy")), large);

  test::WriteBytes(path("kept"), "old picture");
  for (const char* source : {"fifo", "folder", "missing"}) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(CopyRegularFile(path(source), path("kept")));
    EXPECT_EQ(test::FileBytes(path("kept")), QByteArray("old picture"));
  }
}

}  // namespace
}  // namespace qlt
