#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/page_record_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/page_file_fixture.h"

namespace qlt {
namespace {

using test::FileBytes;
using test::WriteBytes;

using PageFileTest = test::PageFileFixture;

TEST_F(PageFileTest, SavedOverALongerFileLeavesExactlyOneRecord) {
  WriteBytes(path("a.pgi"), QByteArray(1000, 'x'));
  ASSERT_EQ(WritePageFile(path("a.pgi"), one_), 0);
  const QByteArray bytes = FileBytes(path("a.pgi"));
  EXPECT_EQ(bytes.size(), kPageRecordBytes);
  EXPECT_EQ(bytes, EncodePageLayoutB(one_.pageInfo()));
}

TEST_F(PageFileTest, FailuresGiveTheirCodesAndKeepRecordAndFile) {
  const PageInfo before = one_.pageInfo();
  EXPECT_EQ(ReadPageFile(path("missing.pgi"), one_), -1);
  WriteBytes(path("short.pgi"), EncodePageLayoutB(PageInfo{}).left(kPageRecordBytes - 1));
  EXPECT_EQ(ReadPageFile(path("short.pgi"), one_), -2);
  EXPECT_EQ(one_.pageInfo(), before);

  EXPECT_EQ(WritePageFile(path("no/such/folder/x.pgi"), one_), -1);
  EXPECT_FALSE(QFile::exists(path("no/such/folder/x.pgi")));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"short.pgi"}));
}

// A page-setting file is written under the name itself, never through a link: a name that stood
// for nothing when it was known and is a link when the record is written is not written.
TEST_F(PageFileTest, ANameThatBecameALinkIsNeverWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("target.pgi"));
  WriteBytes(target, "not a page record");
  ASSERT_TRUE(QFile::link(target, path("link.pgi")));
  EXPECT_EQ(WritePageFile(path("link.pgi"), one_), kNameNotWritten);
  EXPECT_EQ(WritePageFile(path("link.pgi"), one_, NameState{NameState::Kind::kAbsent, {}}), kNameNotWritten);
  EXPECT_EQ(FileBytes(target), QByteArray("not a page record"));
}

}  // namespace
}  // namespace qlt
