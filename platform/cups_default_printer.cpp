#include "platform/cups_default_printer.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace qlt {

namespace {

// A printer's name as chosen, without the instance ("name/instance").
QString WithoutInstance(const QString& chosen) { return chosen.section(u'/', 0, 0); }

// The printer the last "Default" line of the lpoptions file at `path` names; empty when none does.
QString LpoptionsDefault(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString chosen;
  // A file of choices is a few lines; a larger one is not read past what a user would write.
  constexpr qint64 kLargestFile = 1024 * 1024;
  for (const QByteArray& line : file.read(kLargestFile).split('\n')) {
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() >= 2 && words.front().compare("Default", Qt::CaseInsensitive) == 0) {
      chosen = WithoutInstance(QString::fromUtf8(words.at(1)));
    }
  }
  return chosen;
}

}  // namespace

QString ChosenDefaultPrinter() {
  QString named = qEnvironmentVariable("LPDEST");
  if (named.isEmpty()) {
    named = qEnvironmentVariable("PRINTER");
    if (named == u"lp") named.clear();
  }
  if (!named.isEmpty()) return WithoutInstance(named);
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty()) {
    if (QString chosen = LpoptionsDefault(home + QStringLiteral("/.cups/lpoptions")); !chosen.isEmpty()) return chosen;
  }
  return LpoptionsDefault(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) +
                         QStringLiteral("/lpoptions"));
}

}  // namespace qlt
