#pragma once
// The editor program itself (or the print-only edition), run by a test on an X display with
// settings and runtime folders of the test's own, without the splash window, and driven with
// real key events.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>

#include "platform/settings_store.h"

namespace qlt::test {

// The caption of the main window and of the editor's message boxes, as X window names.
inline const QString kMainWindowName = QStringLiteral("^ORVANE KASTEL  Quillet Version 1\\.289");
inline const QString kMessageBoxName = QStringLiteral("^ORVANE KASTEL  Quillet$");

// The folders that the runs of one test share: settings and runtime files.
class ProgramFolders {
 public:
  ProgramFolders() {
    QDir().mkpath(config());
    QDir().mkpath(runtime());
    ::chmod(QFile::encodeName(runtime()).constData(), 0700);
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

class QuilletProgram {
 public:
  // `program` is the editor unless another program of the system is named; `extra` holds
  // variables set for it over the test's own.
  QuilletProgram(const QString& display, const ProgramFolders& folders, const QStringList& arguments = {},
                 const QString& program = QStringLiteral(QUILLET_PROGRAM),
                 const QProcessEnvironment& extra = QProcessEnvironment()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.config());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.runtime());
    environment.insert(QStringLiteral("QUILLET_NO_SPLASH"), QStringLiteral("1"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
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
  environment.insert(QStringLiteral("DISPLAY"), display);
  grabber.setProcessEnvironment(environment);
  const QString path = folder + QLatin1Char('/') + name;
  grabber.start(QStringLiteral(SCREEN_GRAB), {path});
  if (!grabber.waitForFinished(30000) || grabber.exitCode() != 0) return {};
  return QImage(path);
}

}  // namespace qlt::test
