/*
 * Runs a screenshot program as a child process on an X display and turns how it ended into a
 * GoogleTest assertion result. The every-scale form starts a fresh Xvfb server for each scale and
 * returns at the first scale that fails.
 */
#include "tests/support/shot_program.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/dialog_shot.h"
#include "tests/support/xvfb_server.h"

namespace qlt::test {

testing::AssertionResult RunShotProgram(const QString& program, const QString& display, const QString& folder,
                                        double scale) {
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) return testing::AssertionFailure() << "cannot make " << folder.toStdString();
  // Used as XDG_CONFIG_HOME, so what the program stores goes into a folder removed when this
  // function returns.
  QTemporaryDir settings;
  QProcess shot;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  ShowOnDisplay(environment, display);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
  shot.setProcessEnvironment(environment);
  // The program's error output shows in the test's own output.
  shot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shot.start(program, {folder});
  // A program shows dozens of dialogs in their states; while the whole suite runs beside it, on a
  // loaded machine, that has taken over four minutes at one scale. The wait only guards against a
  // hang.
  if (!shot.waitForFinished(600000)) {
    // 600000 ms is ten minutes; waitForFinished is also false when the program could not be
    // started, and errorString then tells why.
    return testing::AssertionFailure() << program.toStdString() << " did not finish: " << shot.errorString().toStdString();
  }
  if (shot.exitStatus() != QProcess::NormalExit) return testing::AssertionFailure() << program.toStdString() << " crashed";
  if (shot.exitCode() != 0) {
    return testing::AssertionFailure() << program.toStdString() << " ended with exit code " << shot.exitCode();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult RunShotProgramAtEveryScale(const QString& program, const QString& folder) {
  for (const ShotScale& scale : kShotScales) {
    // The server lives for this scale only and goes away at the end of each pass.
    XvfbServer server(QSize(scale.screenWidth, scale.screenHeight));
    if (!server.problem().isEmpty()) return testing::AssertionFailure() << server.problem().toStdString();
    testing::AssertionResult ran = RunShotProgram(program, server.display(), folder, scale.factor);
    // The scale's tag is added to the failure message, as in " at 200 %".
    if (!ran) return ran << " at " << scale.tag << " %";
  }
  return testing::AssertionSuccess();
}

}  // namespace qlt::test
