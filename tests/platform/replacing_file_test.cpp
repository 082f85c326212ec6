// A file written whole under a name: made beside it, renamed over it. The name itself is
// replaced (a link at the name too, never its target), and a name that is no longer what the
// caller expected when the file is complete is left as it is, with nothing written.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/replacing_file.h"
#include "tests/support/fifo_file.h"
#include "tests/support/file_bytes.h"

namespace qlt {
namespace {

using test::FileBytes;
using test::WriteBytes;

class ReplacingFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  // The names in the folder, hidden ones included.
  QStringList names() const { return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

  static ReplacingFile::Result Write(ReplacingFile& file, const QByteArray& bytes) {
    if (!file.open() || file.device()->write(bytes) != bytes.size()) return ReplacingFile::Result::kFailed;
    return file.commit();
  }

  QTemporaryDir folder_;
  QTemporaryDir elsewhere_;
};

TEST_F(ReplacingFileTest, NamesStandForNothingARegularFileOrSomethingElse) {
  WriteBytes(path(QStringLiteral("file")), "bytes");
  QDir(folder_.path()).mkdir(QStringLiteral("folder"));
  ASSERT_EQ(::symlink("file", QFile::encodeName(path(QStringLiteral("link"))).constData()), 0);
  const test::FifoFile fifo(path(QStringLiteral("fifo")));
  ASSERT_TRUE(fifo.made());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("file"))).constData(), &status), 0);
  const FileIdentity file{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
  for (const char* absent : {"missing", "file/below"}) {
    EXPECT_EQ(NameStateOf(path(QLatin1String(absent))), (NameState{NameState::Kind::kAbsent, {}})) << absent;
  }
  EXPECT_EQ(NameStateOf(path(QStringLiteral("file"))), (NameState{NameState::Kind::kRegularFile, file}));
  for (const char* other : {"link", "folder", "fifo"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(NameStateOf(path(QLatin1String(other))).kind, NameState::Kind::kOther);
    EXPECT_FALSE(NameTakesAFile(NameStateOf(path(QLatin1String(other)))));
  }
}

// The new file takes the old one's place and mode, and nothing else is left in the folder.
TEST_F(ReplacingFileTest, ReplacesTheFileWholeKeepingItsMode) {
  const QString name = path(QStringLiteral("label.qlt"));
  WriteBytes(name, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0640), 0);
  ReplacingFile file(name, NameStateOf(name));
  ASSERT_EQ(Write(file, "new"), ReplacingFile::Result::kWritten);
  EXPECT_EQ(FileBytes(name), QByteArray("new"));
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(file.identity(), NameStateOf(name).file);
  EXPECT_EQ(names(), QStringList{QStringLiteral("label.qlt")});

  // A file dropped before it is complete leaves the old one and nothing beside it.
  ReplacingFile dropped(name);
  ASSERT_TRUE(dropped.open());
  dropped.device()->write("half");
  dropped.discard();
  EXPECT_EQ(FileBytes(name), QByteArray("new"));
  EXPECT_EQ(names(), QStringList{QStringLiteral("label.qlt")});
}

// A link at the name is itself replaced: the file it leads to stays as it was.
TEST_F(ReplacingFileTest, ALinkAtTheNameIsReplacedNeverItsTarget) {
  const QString target = elsewhere_.filePath(QStringLiteral("authorized_keys"));
  WriteBytes(target, "ssh-ed25519 AAAA");
  const QString name = path(QStringLiteral("label.qlt"));
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()), 0);
  ReplacingFile file(name);
  ASSERT_EQ(Write(file, "label"), ReplacingFile::Result::kWritten);
  EXPECT_EQ(FileBytes(target), QByteArray("ssh-ed25519 AAAA"));
  EXPECT_FALSE(QFileInfo(name).isSymLink());
  EXPECT_EQ(FileBytes(name), QByteArray("label"));
}

// Between the moment the name was known and the moment the file is complete, the name was taken
// away, replaced by a link or by another file: nothing is written under it, nothing is left.
TEST_F(ReplacingFileTest, ANameThatChangedMeanwhileIsNotWritten) {
  const QString target = elsewhere_.filePath(QStringLiteral("authorized_keys"));
  WriteBytes(target, "ssh-ed25519 AAAA");
  const QString name = path(QStringLiteral("label.qlt"));
  const QByteArray encoded = QFile::encodeName(name);
  const struct {
    const char* name;
    bool existed;
    std::function<void()> change;
  } cases[] = {
      {"replaced by a link", true,
       [&] {
         ::unlink(encoded.constData());
         ::symlink(QFile::encodeName(target).constData(), encoded.constData());
       }},
      {"moved away, another file in its place", true,
       [&] {
         ::rename(encoded.constData(), QFile::encodeName(elsewhere_.filePath(QStringLiteral("moved"))).constData());
         WriteBytes(name, "theirs");
       }},
      {"moved away", true, [&] { ::unlink(encoded.constData()); }},
      {"made meanwhile", false, [&] { WriteBytes(name, "theirs"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::unlink(encoded.constData());
    if (c.existed) WriteBytes(name, "opened");
    ReplacingFile file(name, NameStateOf(name));
    ASSERT_TRUE(file.open());
    file.device()->write("label");
    c.change();
    const QStringList left = names();
    EXPECT_EQ(file.commit(), ReplacingFile::Result::kNameChanged);
    EXPECT_EQ(FileBytes(target), QByteArray("ssh-ed25519 AAAA"));
    EXPECT_NE(FileBytes(name), QByteArray("label"));
    EXPECT_EQ(names().size(), left.size() - 1) << "the new file is gone";
  }
}

// A name below something that is not a folder cannot take a file: told by its cause.
TEST_F(ReplacingFileTest, AFileThatCannotBeMadeIsToldByItsCause) {
  WriteBytes(path(QStringLiteral("plain")), "a file");
  ReplacingFile file(path(QStringLiteral("plain/label.qlt")));
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.errorNumber(), ENOTDIR);
  EXPECT_EQ(file.commit(), ReplacingFile::Result::kFailed);
}

}  // namespace
}  // namespace qlt
