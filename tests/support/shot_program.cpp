#include "tests/support/shot_program.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace qlt::test {

testing::AssertionResult RunShotProgram(const QString& program, const QString& display, const QString& folder) {
  if (!QDir().mkpath(folder)) return testing::AssertionFailure() << "cannot make " << folder.toStdString();
  QTemporaryDir settings;
  QProcess shot;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  shot.setProcessEnvironment(environment);
  shot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shot.start(program, {folder});
  if (!shot.waitForFinished(120000)) {
    return testing::AssertionFailure() << program.toStdString() << " did not finish: " << shot.errorString().toStdString();
  }
  if (shot.exitStatus() != QProcess::NormalExit) return testing::AssertionFailure() << program.toStdString() << " crashed";
  if (shot.exitCode() != 0) {
    return testing::AssertionFailure() << program.toStdString() << " ended with exit code " << shot.exitCode();
  }
  return testing::AssertionSuccess();
}

}  // namespace qlt::test
