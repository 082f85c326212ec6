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

}  // namespace

QStringList MappedFontNames() {
  static const QStringList names = ReadMappedNames(ResourcesFolder() + QStringLiteral("/fonts/quillet-fonts.conf"));
  return names;
}

bool IsFontAvailable(const QString& name) {
  if (name.isEmpty()) return false;
  if (MappedFontNames().contains(name, Qt::CaseInsensitive)) return true;
  // The font database needs the application's font system.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  return QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

QStringList PrinterFontNames() {
  QStringList names = QFontDatabase::families();
  for (const QString& mapped : MappedFontNames()) {
    if (!names.contains(mapped, Qt::CaseInsensitive)) names << mapped;
  }
  return names;
}

}  // namespace qlt
