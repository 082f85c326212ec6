#include "tests/support/xvfb_server.h"

#include <QStandardPaths>

namespace qlt::test {

XvfbServer::XvfbServer(QSize screen) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (program.isEmpty()) {
    problem_ = QStringLiteral("Xvfb is not installed");
    return;
  }
  // The server picks a free display and writes its number on the descriptor given. Without
  // -noreset it starts itself afresh whenever its last client leaves, and a program started
  // just after another ended (or was killed) finds no display while it does so, the longer the
  // busier the machine.
  process_.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QByteArray answer;
  while (!answer.contains('\n') && process_.waitForReadyRead(10000)) answer += process_.readAllStandardOutput();
  bool ok = false;
  const int number = answer.trimmed().toInt(&ok);
  if (!ok) {
    problem_ = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(process_.readAllStandardError());
    return;
  }
  display_ = QStringLiteral(":") + QString::number(number);
}

XvfbServer::~XvfbServer() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

void ShowOnDisplay(QProcessEnvironment& environment, const QString& display) {
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/dev/null/no-session-bus"));
  // On X, Qt's accessibility bridge starts Qt's D-Bus thread, and a program that ends while that
  // thread winds down can leave its thread data where the leak check finds nothing pointing to
  // it (tests/leak_suppressions.txt). Only a stack unwound in full reaches the Qt call that names
  // that leak: the quick unwinder stops inside Qt, which keeps no frame pointers.
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  const QString fullStacks = QStringLiteral("fast_unwind_on_malloc=0");
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     sanitizer.isEmpty() ? fullStacks : sanitizer + QLatin1Char(':') + fullStacks);
}

}  // namespace qlt::test
