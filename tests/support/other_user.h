#pragma once
// A second user of the machine, for the tests of files that other users can reach: an
// unprivileged uid that owns the folders a test gives it and acts in them itself (through
// setpriv), as a user sharing the machine would: renaming our files, planting links. The tests
// run as root (as CI runs them), which may give a folder away and act as another user.

#include <sys/types.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qlt::test {

class OtherUser {
 public:
  // A uid and gid no account of the machine has.
  static constexpr uid_t kId = 40059;

  // What keeps the tests from acting as another user: empty when the process runs as root and
  // setpriv is installed.
  static QString problem();

  // Gives the file or folder to the other user, with the mode given. False when it failed.
  static bool give(const QString& path, mode_t mode);
  // Gives the folder and everything below it to the other user, modes unchanged.
  static bool giveAll(const QString& folder);

  // The arguments of setpriv that run `program` with `arguments` as the other user.
  static QStringList setprivArguments(const QString& program, const QStringList& arguments);

  // Runs the shell command as the other user; its exit code, -1 when it could not be run.
  static int run(const QString& command);

  // Starts the shell command as the other user, to run beside the test until stopped.
  void start(const QString& command);
  // Ends what start() began.
  void stop();
  ~OtherUser() { stop(); }

 private:
  QProcess process_;
};

// A temporary folder that other users may pass through (but not list or change), so that the
// folders given to the other user inside it are the other user's to use.
class PassableFolder {
 public:
  PassableFolder();
  bool isValid() const { return dir_.isValid(); }
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace qlt::test
