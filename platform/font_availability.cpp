#include "platform/font_availability.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QXmlStreamReader>

#include "platform/resources.h"

namespace qlt {

namespace {

// The <string> of every <test name="family"> of the map.
QStringList ReadMappedNames(const QString& path) {
  QFile file(path);
  QStringList names;
  if (!file.open(QIODevice::ReadOnly)) return names;
  QXmlStreamReader xml(&file);
  bool inFamilyTest = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"test") {
      inFamilyTest = xml.attributes().value(QStringLiteral("name")) == u"family";
    } else if (xml.isEndElement() && xml.name() == u"test") {
      inFamilyTest = false;
    } else if (inFamilyTest && xml.isStartElement() && xml.name() == u"string") {
      names << xml.readElementText().trimmed();
    }
  }
  return names;
}

// The installed families as a user names them: a family that several foundries provide is
// listed by the font database once per foundry, as "Nimbus Sans [urw]"; fontconfig finds it by
// its plain name, which is listed once.
QStringList InstalledFamilies() {
  QStringList names;
  for (QString family : QFontDatabase::families()) {
    if (family.endsWith(u']')) {
      const qsizetype tag = family.lastIndexOf(QStringLiteral(" ["));
      if (tag > 0) family.truncate(tag);
    }
    if (!names.contains(family, Qt::CaseInsensitive)) names << family;
  }
  return names;
}

}  // namespace

QStringList MappedFontNames() {
  static const QStringList names = ReadMappedNames(ResourcesFolder() + QStringLiteral("/fonts/quillet-fonts.conf"));
  return names;
}

bool IsFontAvailable(const QString& name) {
  if (name.isEmpty()) return false;
  if (MappedFontNames().contains(name, Qt::CaseInsensitive)) return true;
  // The font database needs the application's font system.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr && !FontSystemWithoutGuiApplication) {
    return false;
  }
  return InstalledFamilies().contains(name, Qt::CaseInsensitive);
}

QStringList PrinterFontNames() {
  QStringList names = InstalledFamilies();
  for (const QString& mapped : MappedFontNames()) {
    if (!names.contains(mapped, Qt::CaseInsensitive)) names << mapped;
  }
  return names;
}

}  // namespace qlt
