#include "platform/desktop_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace qlt {

namespace {

// The desktop's opener where the program shows on a desktop that has one; empty otherwise.
QString DesktopOpener() {
  const QString platform = QGuiApplication::platformName();
  if (platform != u"xcb" && !platform.startsWith(u"wayland")) return {};
  return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

}  // namespace

bool OpenOnDesktop(const QUrl& address, std::function<void()> failedLater) {
  const QString opener = DesktopOpener();
  if (opener.isEmpty()) return QDesktopServices::openUrl(address);
  // The opener may wait for the program it starts: it is let run, and only its end is heard of.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(opener);
  process->setArguments({QString::fromUtf8(address.toEncoded())});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  const auto ended = [process, failedLater](bool opened) {
    process->deleteLater();
    // A program that ends takes its opener down with it: that is no failure to tell.
    if (!opened && failedLater && !QCoreApplication::closingDown()) failedLater();
  };
  QObject::connect(process, &QProcess::finished, process, [ended](int exitCode, QProcess::ExitStatus status) {
    ended(status == QProcess::NormalExit && exitCode == 0);
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ended(false);
  });
  process->start();
  return true;
}

}  // namespace qlt
