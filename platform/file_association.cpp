#include "platform/file_association.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace qlt {

namespace {

constexpr QStringView kDefaultGroup = u"[Default Applications]";
constexpr QStringView kAddedGroup = u"[Added Associations]";
constexpr QStringView kPackageName = u"mime/packages/quillet.xml";
constexpr int kCacheUpdateMilliseconds = 10000;

// The characters for which an argument of an Exec line must be quoted.
constexpr QStringView kReservedInExec = u" \t\n\"'\\><~|&;$*?#()`";

QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString ConfigFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString MimeAppsPath() { return ConfigFolder() + QStringLiteral("/mimeapps.list"); }

QString EntryPath(const QString& desktopFile) { return QStringLiteral("applications/") + desktopFile; }

// The launcher the association writes for an edition of a folder that was never installed:
// named after the folder, so that no installed launcher is ever replaced or shadowed.
QString OwnDesktopFile(Edition edition, const QString& programFolder) {
  const QByteArray hash = QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
  QString name = EditionDesktopFile(edition);
  return name.insert(name.size() - 8, u'-' + QString::fromLatin1(hash));
}

QString ProgramName(Edition edition) {
  return edition == Edition::kQuillet ? QStringLiteral("Quillet") : QStringLiteral("QuilletLight");
}

// An argument of an Exec line, as the rules of desktop entries write it: "%" doubled so that it
// is no field code, and the whole in double quotes, with the characters special inside them
// escaped, only when it holds a reserved character.
QString ExecArgument(const QString& argument) {
  QString written;
  bool reserved = false;
  for (const QChar c : argument) {
    reserved = reserved || kReservedInExec.contains(c);
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') written += u'\\';
    written += c;
    if (c == u'%') written += u'%';
  }
  if (reserved) return u'"' + written + u'"';
  return QString(argument).replace(u'%', QStringLiteral("%%"));
}

// A value of a desktop entry: backslashes doubled, line breaks escaped.
QString EntryValue(const QString& value) {
  QString escaped = value;
  escaped.replace(u'\\', QStringLiteral("\\\\"));
  escaped.replace(u'\n', QStringLiteral("\\n"));
  return escaped;
}

QString ExecLine(Edition edition, const QString& programFolder) {
  return QStringLiteral("Exec=") + EntryValue(EditionCommand(edition, programFolder));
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

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(u'\n')) text.chop(1);
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The lines of the launcher the desktop finds first under that name ($XDG_DATA_HOME, then
// $XDG_DATA_DIRS); none when there is none.
QStringList FoundLauncher(const QString& desktopFile) {
  return ReadLines(QStandardPaths::locate(QStandardPaths::GenericDataLocation, EntryPath(desktopFile)));
}

bool IsGroupLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// The line "<type>=" of the group, or -1.
qsizetype TypeLine(const QStringList& lines, QStringView group) {
  bool inGroup = false;
  const QString key = kDocumentMimeType.toString();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines.at(i).trimmed();
    if (IsGroupLine(line)) {
      inGroup = line == group;
    } else if (inGroup && line.section(u'=', 0, 0).trimmed() == key) {
      return i;
    }
  }
  return -1;
}

// The desktop entries the group of the user's mimeapps.list lists for the type.
QStringList TypeEntries(const QStringList& lines, QStringView group) {
  const qsizetype at = TypeLine(lines, group);
  if (at < 0) return {};
  QStringList entries = lines.at(at).section(u'=', 1).split(u';', Qt::SkipEmptyParts);
  for (QString& entry : entries) entry = entry.trimmed();
  return entries;
}

// Sets the type's line of the group to the entries, the group added at the end when missing.
void SetTypeEntries(QStringList& lines, QStringView group, const QStringList& entries) {
  const QString line = kDocumentMimeType.toString() + u'=' + entries.join(u';') + u';';
  const qsizetype at = TypeLine(lines, group);
  if (at >= 0) {
    lines[at] = line;
    return;
  }
  const qsizetype groupAt = lines.indexOf(group.toString());
  if (groupAt >= 0) {
    lines.insert(groupAt + 1, line);
    return;
  }
  if (!lines.isEmpty()) lines << QString();
  lines << group.toString() << line;
}

bool WriteDefaultApplication(const QString& entry) {
  QStringList lines = ReadLines(MimeAppsPath());
  SetTypeEntries(lines, kDefaultGroup, {entry});
  // Listed among the type's applications as well, for the desktops that offer only those.
  QStringList added = TypeEntries(lines, kAddedGroup);
  if (!added.contains(entry)) {
    added.prepend(entry);
    SetTypeEntries(lines, kAddedGroup, added);
  }
  return WriteWhole(MimeAppsPath(), (lines.join(u'\n') + u'\n').toUtf8());
}

// The application the desktop opens documents with: the user's default, else the launcher
// that names the type (the installed editor's, the only one that does).
QString DefaultApplication() {
  const QStringList defaults = TypeEntries(ReadLines(MimeAppsPath()), kDefaultGroup);
  if (!defaults.isEmpty()) return defaults.first();
  const QString editor = EditionDesktopFile(Edition::kQuillet);
  for (const QString& line : FoundLauncher(editor)) {
    if (line.startsWith(u"MimeType=") && line.mid(9).split(u';').contains(kDocumentMimeType)) return editor;
  }
  return {};
}

void UpdateMimeCache() {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (tool.isEmpty()) return;
  QProcess update;
  update.start(tool, {DataFolder() + QStringLiteral("/mime")});
  update.waitForFinished(kCacheUpdateMilliseconds);
}

// The whole entry. `hidden`: the association's own launcher of a program never installed,
// which stays out of the menus and leaves naming the type to the installed editor.
QByteArray DesktopEntry(Edition edition, const QString& programFolder, bool hidden) {
  const bool editor = edition == Edition::kQuillet;
  QStringList lines = {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application")};
  if (editor) {
    lines << QStringLiteral("Name=Quillet") << QStringLiteral("GenericName=Label Designer")
          << QStringLiteral("GenericName[ja]=ラベル作成")
          << QStringLiteral("Comment=Design and print labels with barcodes and 2D codes")
          << QStringLiteral("Comment[ja]=バーコードと２次元コードのラベルを作成して印刷します");
  } else {
    lines << QStringLiteral("Name=Quillet Light") << QStringLiteral("GenericName=Label Printing")
          << QStringLiteral("GenericName[ja]=ラベル印刷")
          << QStringLiteral("Comment=Print labels designed with Quillet")
          << QStringLiteral("Comment[ja]=キレットで作成したラベルを印刷します");
  }
  lines << ExecLine(edition, programFolder) << QStringLiteral("Icon=quillet") << QStringLiteral("Terminal=false")
        << QStringLiteral("Categories=Office;Graphics;");
  if (hidden) {
    lines << QStringLiteral("NoDisplay=true");
  } else if (editor) {
    lines << QStringLiteral("MimeType=") + kDocumentMimeType.toString() + u';';
  }
  return (lines.join(u'\n') + u'\n').toUtf8();
}

}  // namespace

QString EditionDesktopFile(Edition edition) {
  return edition == Edition::kQuillet ? QStringLiteral("quillet.desktop") : QStringLiteral("quillet-light.desktop");
}

QString EditionCommand(Edition edition, const QString& programFolder) {
  return ExecArgument(programFolder + u'/' + ProgramName(edition)) + QStringLiteral(" %f");
}

QByteArray EditionDesktopEntry(Edition edition, const QString& programFolder) {
  return DesktopEntry(edition, programFolder, false);
}

QByteArray DocumentTypePackage() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>Quillet label document</comment>\n"
             "    <comment xml:lang=\"ja\">キレットのラベル文書</comment>\n"
             "    <glob pattern=\"*.qlt\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(kDocumentMimeType)
      .toUtf8();
}

bool EditorOpensDocuments(const QString& programFolder) {
  const QString application = DefaultApplication();
  return !application.isEmpty() && FoundLauncher(application).contains(ExecLine(Edition::kQuillet, programFolder));
}

bool WriteAssociation(Edition edition, const QString& programFolder) {
  bool written = true;
  if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, kPackageName.toString()).isEmpty()) {
    written = WriteWhole(DataFolder() + u'/' + kPackageName.toString(), DocumentTypePackage());
    UpdateMimeCache();
  }
  QString application = EditionDesktopFile(edition);
  if (!FoundLauncher(application).contains(ExecLine(edition, programFolder))) {
    application = OwnDesktopFile(edition, programFolder);
    written = WriteWhole(DataFolder() + u'/' + EntryPath(application), DesktopEntry(edition, programFolder, true)) &&
              written;
  }
  return WriteDefaultApplication(application) && written;
}

}  // namespace qlt
