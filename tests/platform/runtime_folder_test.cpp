// The runtime folder is the user's own: the XDG runtime folder only when it is a folder of the
// user with mode 0700 on a path no other user can change, else a private folder under the
// user's cache (or the temporary folder). A runtime folder of another user (an environment kept
// across `su` or `sudo -E`) is never used, whatever that user plants in it while the programs
// run: no file outside the programs' own folders changes.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/runtime_folder.h"
#include "platform/user_folders.h"
#include "tests/support/file_bytes.h"
#include "tests/support/other_user.h"
#include "tests/support/probe_process.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

// Sets environment variables for the life of the object, and puts the old values back.
class EnvironmentChange {
 public:
  void set(const char* name, const QByteArray& value) {
    if (!old_.contains(name)) old_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
  }
  ~EnvironmentChange() {
    for (auto it = old_.cbegin(); it != old_.cend(); ++it) {
      if (*it) {
        qputenv(it.key().constData(), **it);
      } else {
        qunsetenv(it.key().constData());
      }
    }
  }

 private:
  QMap<QByteArray, std::optional<QByteArray>> old_;
};

bool MakeFolder(const QString& path, mode_t mode) {
  const QByteArray name = QFile::encodeName(path);
  return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

QString Real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Every file below the folder (links not followed) with its bytes, and every folder, by name.
QMap<QString, QByteArray> Contents(const QString& folder) {
  QMap<QString, QByteArray> contents;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    contents.insert(QDir(folder).relativeFilePath(path),
                    info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
                    : info.isDir()   ? QByteArray("folder")
                                     : test::FileBytes(path));
  }
  return contents;
}

TEST(RuntimeFolder, OnlyAFolderOfTheUsersOwnOnAPathNoOtherUserCanChangeIsUsed) {
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  test::PassableFolder root;
  ASSERT_TRUE(root.isValid());
  const QString cache = root.filePath(QStringLiteral("cache"));
  const QString temporary = root.filePath(QStringLiteral("tmp"));
  ASSERT_TRUE(MakeFolder(cache, 0700) && MakeFolder(temporary, 0700));
  const QString fallback = Real(cache) + QStringLiteral("/quillet");
  const auto folder = [&](const QString& name, mode_t mode) {
    const QString path = root.filePath(name);
    EXPECT_TRUE(MakeFolder(path, mode)) << name.toStdString();
    return path;
  };
  const QString own = folder(QStringLiteral("own"), 0700);
  const QString open = folder(QStringLiteral("open"), 0755);
  const QString theirs = folder(QStringLiteral("theirs"), 0700);
  ASSERT_TRUE(test::OtherUser::give(theirs, 0700));
  const QString link = root.filePath(QStringLiteral("link"));
  ASSERT_EQ(::symlink(QFile::encodeName(own).constData(), QFile::encodeName(link).constData()), 0);
  const QString theirParent = folder(QStringLiteral("their_parent"), 0755);
  ASSERT_TRUE(test::OtherUser::give(theirParent, 0755));
  const QString inTheirs = theirParent + QStringLiteral("/mine");
  ASSERT_TRUE(MakeFolder(inTheirs, 0700));
  const QString everyone = folder(QStringLiteral("everyone"), 0777);
  const QString inEveryones = everyone + QStringLiteral("/mine");
  ASSERT_TRUE(MakeFolder(inEveryones, 0700));
  const QString sticky = folder(QStringLiteral("sticky"), 01777);
  const QString inSticky = sticky + QStringLiteral("/mine");
  ASSERT_TRUE(MakeFolder(inSticky, 0700));

  const struct {
    const char* name;
    QByteArray runtime;
    QString used;
  } cases[] = {
      {"the user's own folder", QFile::encodeName(own), Real(own)},
      {"a link to it", QFile::encodeName(link), Real(own)},
      {"in a sticky folder that everyone may write", QFile::encodeName(inSticky), Real(inSticky)},
      {"mode 0755", QFile::encodeName(open), fallback},
      {"another user's", QFile::encodeName(theirs), fallback},
      {"in another user's folder", QFile::encodeName(inTheirs), fallback},
      {"in a folder everyone may write", QFile::encodeName(inEveryones), fallback},
      {"a relative path", QByteArray("own"), fallback},
      {"none", QByteArray(), fallback},
  };
  EnvironmentChange environment;
  environment.set("XDG_CACHE_HOME", QFile::encodeName(cache));
  environment.set("TMPDIR", QFile::encodeName(temporary));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    environment.set("XDG_RUNTIME_DIR", c.runtime);
    const QString used = PrivateRuntimeFolder();
    EXPECT_EQ(used, c.used);
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(used).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, ::geteuid());
  }

  // A cache folder in another user's folder is no better: a folder under the temporary folder.
  environment.set("XDG_RUNTIME_DIR", QFile::encodeName(theirs));
  environment.set("XDG_CACHE_HOME", QFile::encodeName(theirParent + QStringLiteral("/cache")));
  ASSERT_TRUE(test::OtherUser::run(QStringLiteral("mkdir -m 0777 '%1/cache'").arg(theirParent)) == 0);
  EXPECT_EQ(PrivateRuntimeFolder(), Real(temporary) + QStringLiteral("/quillet-%1").arg(::geteuid()));
}

// Another user's runtime folder, laid with links named as the programs' runtime files and
// folders and watched by that user, who moves aside whatever appears in it and puts a link to
// one of our folders in its place: the work folder, the locks and the captions go to our own
// folder, and nothing of the folder the links lead to changes.
TEST(RuntimeFolder, AnotherUsersFolderIsNeverUsedWhateverTheyPlantInIt) {
  QUILLET_REQUIRE_TOOL(test::OtherUser::problem());
  test::PassableFolder root;
  const QString theirs = root.filePath(QStringLiteral("theirs"));
  const QString ours = root.filePath(QStringLiteral("ours"));
  const QString cache = root.filePath(QStringLiteral("cache"));
  ASSERT_TRUE(MakeFolder(theirs, 0700) && test::OtherUser::give(theirs, 0700));
  ASSERT_TRUE(MakeFolder(cache, 0700) && MakeFolder(ours, 0755) && MakeFolder(ours + QStringLiteral("/sub"), 0755));
  test::WriteBytes(ours + QStringLiteral("/keep.txt"), "ours");
  test::WriteBytes(ours + QStringLiteral("/sub/deep.txt"), "ours too");
  const QMap<QString, QByteArray> before = Contents(ours);

  const QString traps = QStringLiteral(
                            "cd '%1' && ln -s '%2' quillet-windows && ln -s '%2' quillet-work-AAAAAA && "
                            "for lock in probe Quillet QuilletLight; do ln -s '%2/keep.txt' $lock.lock; done")
                            .arg(theirs, ours);
  ASSERT_EQ(test::OtherUser::run(traps), 0);
  const QMap<QString, QByteArray> planted = Contents(theirs);
  test::OtherUser watcher;
  watcher.start(QStringLiteral("cd '%1' && while :; do for f in *; do "
                               "if [ ! -L \"$f\" ] && [ -e \"$f\" ]; then mv \"$f\" \"$f.moved\" && ln -s '%2' \"$f\"; fi; "
                               "done; sleep 0.01; done")
                    .arg(theirs, ours));

  EnvironmentChange environment;
  environment.set("XDG_RUNTIME_DIR", QFile::encodeName(theirs));
  environment.set("XDG_CACHE_HOME", QFile::encodeName(cache));
  {
    test::ProbeProcess work(QStringLiteral(WORK_FOLDER_PROBE));
    EXPECT_TRUE(work.slotFolder().startsWith(Real(cache) + QStringLiteral("/quillet/quillet-work-")))
        << work.slotFolder().toStdString();
    QProcess locks;
    locks.start(QStringLiteral(LOCK_PROBE), {QStringLiteral("ORVANE KASTEL  Quillet Light")});
    ASSERT_TRUE(locks.waitForStarted(10000) && locks.waitForReadyRead(10000));
    EXPECT_EQ(QString::fromLocal8Bit(locks.readLine()).trimmed(), QStringLiteral("ready"));
    locks.write("\n");
    locks.closeWriteChannel();
    EXPECT_TRUE(locks.waitForFinished(10000));
    work.release();
  }
  watcher.stop();
  EXPECT_EQ(Contents(ours), before);
  EXPECT_EQ(Contents(theirs), planted) << "nothing of ours ever appeared in their folder";
}

// The settings and caches of a user: the XDG variables when they name a folder (an absolute
// path), else HOME's own folders when HOME is a folder the user can write, else (settings only) a
// folder in the private runtime folder.
TEST(UserFolders, TheXdgVariablesThenAUsableHomeThenTheRuntimeFolder) {
  const QTemporaryDir place;
  const QString home = place.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(home));
  QFile file(place.filePath(QStringLiteral("file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QString runtime = PrivateRuntimeFolder();
  ASSERT_FALSE(runtime.isEmpty());
  const QByteArray unset = "<unset>";
  struct Row {
    int line;
    QByteArray xdg;   // XDG_CONFIG_HOME and XDG_CACHE_HOME (with "config" and "cache" after it)
    QByteArray home;
    QString config;
    QString cache;
  };
  const QByteArray named = QFile::encodeName(place.path());
  const Row rows[] = {
      {1, named, QFile::encodeName(home), place.path() + QStringLiteral("/config"), place.path() + QStringLiteral("/cache")},
      {2, "relative", QFile::encodeName(home), home + QStringLiteral("/.config"), home + QStringLiteral("/.cache")},
      {3, unset, unset, runtime + QStringLiteral("/settings"), {}},
      {4, unset, "/", runtime + QStringLiteral("/settings"), {}},
      {5, unset, "/nonexistent", runtime + QStringLiteral("/settings"), {}},
      {6, unset, QFile::encodeName(file.fileName()), runtime + QStringLiteral("/settings"), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EnvironmentChange environment;
    for (const auto& [name, folder] : {std::pair{"XDG_CONFIG_HOME", "/config"}, std::pair{"XDG_CACHE_HOME", "/cache"}}) {
      environment.set(name, row.xdg == unset ? QByteArray() : row.xdg + folder);
      if (row.xdg == unset) qunsetenv(name);
    }
    environment.set("HOME", row.home);
    if (row.home == unset) qunsetenv("HOME");
    EXPECT_EQ(UserConfigFolder(), row.config);
    EXPECT_EQ(UserCacheFolder(), row.cache);
  }
}

}  // namespace
}  // namespace qlt
