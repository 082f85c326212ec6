#pragma once
// The editor program itself (or the print-only edition), run by a test on an X display with
// settings and runtime folders of the test's own, without the splash window, and driven with
// real key events.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>

#include "platform/settings_store.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_server.h"

namespace qlt::test {

// The caption of the main window and of the editor's message boxes, as X window names.
inline const QString kMainWindowName = QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289");
inline const QString kMessageBoxName = QStringLiteral("^ORVANE KASTEL  Quillet$");

// The folders that the runs of one test share: settings and runtime files. The settings hold
// the Japanese language, in which the tests find the programs' boxes, whatever the machine's
// desktop language.
class ProgramFolders {
 public:
  ProgramFolders() {
    QDir().mkpath(config());
    QDir().mkpath(runtime());
    ::chmod(QFile::encodeName(runtime()).constData(), 0700);
    setSetting(QStringLiteral("Language"), QStringLiteral("0"));
  }
  QString config() const { return root_.filePath(QStringLiteral("config")); }
  QString runtime() const { return root_.filePath(QStringLiteral("runtime")); }
  QString file(const QString& name) const { return root_.filePath(name); }
  // The settings file the program reads and writes.
  QString settingsFile() const { return config() + QStringLiteral("/Quillet/Quillet.ini"); }
  // A value of the settings file; empty when it is missing.
  QString setting(const QString& name) const {
    return QSettings(settingsFile(), QSettings::IniFormat).value(name).toString();
  }
  void setSetting(const QString& name, const QString& value) const {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(name, value);
  }

 private:
  QTemporaryDir root_;
};

// The environment of a desktop in the locale given ("ja_JP.UTF-8"): LANG set, and none of the
// variables that would speak over it.
inline QHash<QString, QString> DesktopLocale(const QString& locale) {
  return {{QStringLiteral("LANG"), locale},
          {QStringLiteral("LC_ALL"), QString()},
          {QStringLiteral("LC_MESSAGES"), QString()},
          {QStringLiteral("LANGUAGE"), QString()}};
}

class QuilletProgram {
 public:
  // `program` is the editor unless another program of the system is named. `extra` sets
  // variables over the test's own environment (an empty value removes one). A desktop's locale
  // that the machine does not have leaves the program's window names unreadable to xdotool: the
  // tests that find windows by Japanese names store the language instead.
  QuilletProgram(const QString& display, const ProgramFolders& folders, const QStringList& arguments = {},
                 const QString& program = QStringLiteral(QUILLET_PROGRAM), const QHash<QString, QString>& extra = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
      if (it.value().isEmpty()) {
        environment.remove(it.key());
      } else {
        environment.insert(it.key(), it.value());
      }
    }
    ShowOnDisplay(environment, display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.config());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.runtime());
    environment.insert(QStringLiteral("QUILLET_NO_SPLASH"), QStringLiteral("1"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, arguments);
    process_.waitForStarted(10000);
  }
  ~QuilletProgram() {
    if (running()) kill();
  }
  QuilletProgram(const QuilletProgram&) = delete;
  QuilletProgram& operator=(const QuilletProgram&) = delete;

  bool running() const { return process_.state() != QProcess::NotRunning; }

  // The exit code once the program ended within the time; -1 when it still runs.
  int waitForExit(int timeoutMs = 60000) {
    if (!process_.waitForFinished(timeoutMs) && running()) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  // Sends it a signal, as the desktop or a service manager would.
  void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }

  // Ends it the hard way, as a crash or a kill would, leaving its files behind.
  void kill() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

// Writes what the X display shows to `folder`/`name` (a PNG file) and reads it back; a null
// picture when it could not be taken.
inline QImage GrabScreen(const QString& display, const QString& folder, const QString& name) {
  QDir().mkpath(folder);
  QProcess grabber;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  ShowOnDisplay(environment, display);
  grabber.setProcessEnvironment(environment);
  const QString path = folder + QLatin1Char('/') + name;
  grabber.start(QStringLiteral(SCREEN_GRAB), {path});
  if (!grabber.waitForFinished(30000) || grabber.exitCode() != 0) return {};
  return QImage(path);
}

// Whether the top left quarter of the screen shows ink within the patience of WaitUntil: a
// window that is mapped has not always painted yet on a loaded machine. The last screen is
// kept as `folder`/`name`.
inline bool InkOnScreen(const QString& display, const QString& folder, const QString& name) {
  return WaitUntil([&] {
    const QImage screen = GrabScreen(display, folder, name);
    return !screen.isNull() && HasInk(screen, QRect(QPoint(0, 0), screen.size() / 2));
  });
}

}  // namespace qlt::test
