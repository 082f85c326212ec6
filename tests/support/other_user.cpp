#include "tests/support/other_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace qlt::test {

namespace {

QStringList AsOtherUser(const QString& command) {
  return OtherUser::setprivArguments(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
}

}  // namespace

QString OtherUser::problem() {
  if (::geteuid() != 0) return QStringLiteral("acting as another user needs root");
  if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) return QStringLiteral("setpriv is not installed");
  return {};
}

bool OtherUser::give(const QString& path, mode_t mode) {
  const QByteArray name = QFile::encodeName(path);
  return ::lchown(name.constData(), kId, kId) == 0 && ::chmod(name.constData(), mode) == 0;
}

bool OtherUser::giveAll(const QString& folder) {
  bool given = ::lchown(QFile::encodeName(folder).constData(), kId, kId) == 0;
  QDirIterator below(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (below.hasNext()) given = ::lchown(QFile::encodeName(below.next()).constData(), kId, kId) == 0 && given;
  return given;
}

QStringList OtherUser::setprivArguments(const QString& program, const QStringList& arguments) {
  const QString id = QString::number(kId);
  return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id, QStringLiteral("--clear-groups"),
                     QStringLiteral("--"), program} +
         arguments;
}

int OtherUser::run(const QString& command) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QStringLiteral("setpriv"), AsOtherUser(command));
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
  return process.exitCode();
}

void OtherUser::start(const QString& command) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  process_.start(QStringLiteral("setpriv"), AsOtherUser(command));
  process_.waitForStarted(10000);
}

void OtherUser::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(10000);
}

PassableFolder::PassableFolder() {
  if (dir_.isValid()) ::chmod(QFile::encodeName(dir_.path()).constData(), 0711);
}

}  // namespace qlt::test
