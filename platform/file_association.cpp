#include "platform/file_association.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace qlt {

namespace {

constexpr QStringView kDefaultGroup = u"[Default Applications]";
constexpr int kCacheUpdateMilliseconds = 10000;

QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString ConfigFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString ApplicationsFolder() { return DataFolder() + QStringLiteral("/applications"); }

QString MimeAppsPath() { return ConfigFolder() + QStringLiteral("/mimeapps.list"); }

QString ProgramName(Edition edition) {
  return edition == Edition::kQuillet ? QStringLiteral("Quillet") : QStringLiteral("QuilletLight");
}

// An argument of an Exec line: in double quotes, with the characters that are special inside
// them escaped, and "%" doubled so that it is no field code.
QString QuotedExecArgument(const QString& argument) {
  QString quoted;
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
    if (c == u'%') quoted += u'%';
  }
  return u'"' + quoted + u'"';
}

// A value of a desktop entry: backslashes doubled, line breaks escaped.
QString EntryValue(const QString& value) {
  QString escaped = value;
  escaped.replace(u'\\', QStringLiteral("\\\\"));
  escaped.replace(u'\n', QStringLiteral("\\n"));
  return escaped;
}

bool WriteWhole(const QString& path, const QByteArray& contents) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(contents) != contents.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QByteArray DesktopEntry(Edition edition, const QString& programFolder) {
  const QString name = edition == Edition::kQuillet ? QStringLiteral("Quillet") : QStringLiteral("Quillet Light");
  QStringList lines = {QStringLiteral("[Desktop Entry]"),
                       QStringLiteral("Type=Application"),
                       QStringLiteral("Name=") + name,
                       QStringLiteral("Exec=") + EntryValue(EditionCommand(edition, programFolder)),
                       QStringLiteral("MimeType=") + kDocumentMimeType.toString() + u';',
                       QStringLiteral("Terminal=false"),
                       QStringLiteral("NoDisplay=true")};
  return (lines.join(u'\n') + u'\n').toUtf8();
}

QByteArray MimePackage() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>Quillet label document</comment>\n"
             "    <glob pattern=\"*.qlt\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(kDocumentMimeType)
      .toUtf8();
}

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(u'\n')) text.chop(1);
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

bool IsGroupLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// The line "<type>=" of the default group, or -1.
qsizetype DefaultLine(const QStringList& lines) {
  bool inDefaults = false;
  const QString key = kDocumentMimeType.toString();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines.at(i).trimmed();
    if (IsGroupLine(line)) {
      inDefaults = line == kDefaultGroup;
    } else if (inDefaults && line.section(u'=', 0, 0).trimmed() == key) {
      return i;
    }
  }
  return -1;
}

// The desktop entries the user's mimeapps.list names first for the type.
QString DefaultApplication() {
  const QStringList lines = ReadLines(MimeAppsPath());
  const qsizetype at = DefaultLine(lines);
  if (at < 0) return {};
  return lines.at(at).section(u'=', 1).section(u';', 0, 0).trimmed();
}

bool WriteDefaultApplication(Edition edition) {
  QStringList lines = ReadLines(MimeAppsPath());
  const QString entry = kDocumentMimeType.toString() + u'=' + EditionDesktopFile(edition) + u';';
  const qsizetype at = DefaultLine(lines);
  if (at >= 0) {
    lines[at] = entry;
  } else {
    const qsizetype group = lines.indexOf(kDefaultGroup.toString());
    if (group >= 0) {
      lines.insert(group + 1, entry);
    } else {
      if (!lines.isEmpty()) lines << QString();
      lines << kDefaultGroup.toString() << entry;
    }
  }
  return WriteWhole(MimeAppsPath(), (lines.join(u'\n') + u'\n').toUtf8());
}

void UpdateMimeCache() {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (tool.isEmpty()) return;
  QProcess update;
  update.start(tool, {DataFolder() + QStringLiteral("/mime")});
  update.waitForFinished(kCacheUpdateMilliseconds);
}

}  // namespace

QString EditionDesktopFile(Edition edition) {
  return edition == Edition::kQuillet ? QStringLiteral("quillet.desktop") : QStringLiteral("quillet-light.desktop");
}

QString EditionCommand(Edition edition, const QString& programFolder) {
  return QuotedExecArgument(programFolder + u'/' + ProgramName(edition)) + QStringLiteral(" %f");
}

bool EditorOpensDocuments(const QString& programFolder) {
  if (DefaultApplication() != EditionDesktopFile(Edition::kQuillet)) return false;
  const QString expected = QStringLiteral("Exec=") + EntryValue(EditionCommand(Edition::kQuillet, programFolder));
  return ReadLines(ApplicationsFolder() + u'/' + EditionDesktopFile(Edition::kQuillet)).contains(expected);
}

bool WriteAssociation(Edition edition, const QString& programFolder) {
  bool written = WriteWhole(DataFolder() + QStringLiteral("/mime/packages/quillet.xml"), MimePackage());
  for (const Edition each : {Edition::kQuillet, Edition::kQuilletLight}) {
    written = WriteWhole(ApplicationsFolder() + u'/' + EditionDesktopFile(each), DesktopEntry(each, programFolder)) &&
              written;
  }
  written = written && WriteDefaultApplication(edition);
  UpdateMimeCache();
  return written;
}

}  // namespace qlt
