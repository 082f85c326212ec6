// Recovery copies live only in a folder that the user alone changes, checked as the runtime
// folder is. With settings named by another user's environment (root after `su` without `-`,
// `sudo -E`), whatever that user plants beside them, nothing is written through her folders or
// her links, no file outside our folders changes, and no planted copy is offered or opened. In
// the user's own folder each copy and its note are the user's own files, made where nothing was,
// and only the user's own regular files are offered: a link, a FIFO, a folder or another user's
// file named as a copy is not.

#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/globals.h"
#include "core/recovery_copies.h"
#include "core/startup_defaults.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/environment_change.h"
#include "tests/support/fifo_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/folder_contents.h"
#include "tests/support/other_user.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

mode_t ModeOf(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class RecoveryCopiesTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
    ASSERT_TRUE(root.isValid());
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(config));
    ResetGlobals();
    InitDefaults();
    // A changed open document.
    test::PutParts(doc_, {test::MakePart(PartKind::kBox, QStringLiteral("box"))});
    doc_.setPath(root.filePath(QStringLiteral("label.qlt")));
    doc_.setTitle(QStringLiteral("label.qlt"));
    MarkDocumentChanged(doc_);
    // A folder of ours elsewhere, with a document in it named as a copy.
    ASSERT_TRUE(QDir().mkpath(ours));
    test::WriteBytes(ours + QStringLiteral("/keep.txt"), "ours");
    test::WriteBytes(ours + QStringLiteral("/document-1.qlt"), "a document of ours");
  }
  void TearDown() override { ResetGlobals(); }

  test::PassableFolder root;
  const QString config = root.filePath(QStringLiteral("config"));
  const QString recovery = config + QStringLiteral("/Quillet/recovery");
  const QString ours = root.filePath(QStringLiteral("ours"));
  test::EnvironmentChange environment;
  Document doc_;
  // The copies are made of the open documents given: the test's one.
  std::vector<Document*> open_{&doc_};
};

TEST_F(RecoveryCopiesTest, AnotherUsersSettingsFolderIsNeverUsedWhateverTheyPlantInIt) {
  // Her own copy, and the note that would name it.
  const QString plantCopy = QStringLiteral(
                                "mkdir -p '%1' && chmod 0700 '%1' && printf 'planted' > '%1/document-1.qlt' && "
                                "printf '{\"Path\": \"/etc/passwd\", \"Title\": \"planted\"}' > '%1/document-1.json'")
                                .arg(recovery);
  const struct {
    const char* name;
    bool theirSettings;  // the settings folder is hers (else ours, with her recovery folder in it)
    QString plant;       // what she runs
  } cases[] = {
      {"0: her settings, her recovery folder with a copy of her choosing", true, plantCopy},
      {"1: her settings, a link at the recovery folder's name to a folder of ours", true,
       QStringLiteral("mkdir -p '%1/Quillet' && ln -s '%2' '%3'").arg(config, ours, recovery)},
      {"2: our settings, her recovery folder in it", false, plantCopy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(config).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Quillet")));
    if (c.theirSettings) {
      ASSERT_TRUE(test::OtherUser::giveAll(config));
    } else {
      // A folder she was given to write into (root can make one for her anywhere).
      ASSERT_TRUE(QDir().mkpath(recovery) && test::OtherUser::give(recovery, 0700));
    }
    ASSERT_EQ(test::OtherUser::run(c.plant), 0);
    const QMap<QString, QByteArray> oursBefore = test::FolderContents(ours);
    const QMap<QString, QByteArray> settingsBefore = test::FolderContents(config);

    EXPECT_TRUE(RecoveryCopies().empty()) << "nothing planted is offered";
    EXPECT_EQ(WriteRecoveryCopies(open_), 1) << "the document could not be kept there";
    EXPECT_TRUE(RecoveryCopies().empty());
    RemoveThisRunsRecoveryCopies();
    EXPECT_EQ(test::FolderContents(ours), oursBefore);
    EXPECT_EQ(test::FolderContents(config), settingsBefore) << "nothing written in or through her folders";
  }
}

TEST_F(RecoveryCopiesTest, OnlyTheUsersOwnRegularFilesAreOffered) {
  ASSERT_EQ(WriteRecoveryCopies(open_), 0);
  std::vector<RecoveryCopy> copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  const RecoveryCopy written = copies[0];
  EXPECT_EQ(written.copyPath, QDir(recovery).canonicalPath() + QStringLiteral("/document-1.qlt"));
  EXPECT_EQ(written.documentPath, doc_.path());
  EXPECT_EQ(written.title, QStringLiteral("label.qlt"));
  EXPECT_EQ(ModeOf(recovery), 0700u);
  EXPECT_EQ(ModeOf(written.copyPath), 0600u);
  EXPECT_EQ(ModeOf(recovery + QStringLiteral("/document-1.json")), 0600u);
  EXPECT_TRUE(RecoveryCopyUsable(written));

  // Named as copies: a link to a document of ours, a FIFO, a folder, her regular file.
  const QString link = recovery + QStringLiteral("/document-2.qlt");
  ASSERT_TRUE(QFile::link(ours + QStringLiteral("/document-1.qlt"), link));
  const test::FifoFile fifo(recovery + QStringLiteral("/document-3.qlt"));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QDir().mkdir(recovery + QStringLiteral("/document-4.qlt")));
  const QString hers = recovery + QStringLiteral("/document-5.qlt");
  ASSERT_TRUE(QFile::copy(written.copyPath, hers) && test::OtherUser::give(hers, 0600));
  const QMap<QString, QByteArray> oursBefore = test::FolderContents(ours);

  copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].copyPath, written.copyPath);
  EXPECT_FALSE(fifo.readerWaited());
  for (const QString& planted : {link, hers}) {
    EXPECT_FALSE(RecoveryCopyUsable({planted, QString(), QString()})) << planted.toStdString();
  }
  // The link goes, never its target.
  RemoveRecoveryCopy({link, QString(), QString()});
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(test::FolderContents(ours), oursBefore);
  // The next copy takes a number nothing holds.
  RemoveThisRunsRecoveryCopies();
  ASSERT_EQ(WriteRecoveryCopies(open_), 0);
  copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(QFileInfo(copies[0].copyPath).fileName(), QStringLiteral("document-6.qlt"));
}

}  // namespace
}  // namespace qlt
