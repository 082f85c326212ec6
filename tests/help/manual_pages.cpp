/*
 * Reads one page of the manual with an XML stream reader in a single pass, keeping a stack of the
 * elements still open. A start tag records the page's ids, language, links, stylesheets, scripts
 * and pictures, and the element is pushed. Character data is added to every open element, so each
 * one gathers all the text inside it. An end tag pops the element, folds its blanks and files its
 * text by id, as the title, or as a search entry. The place of the last heading with an id is
 * carried along so that later terms point to it.
 */
#include "tests/help/manual_pages.h"

#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>

namespace qlt::test {

namespace {

// Only h1 to h3 make entries; a deeper heading's id is still recorded among the ids.
bool IsHeading(QStringView name) { return name == u"h1" || name == u"h2" || name == u"h3"; }

// The element being read, with the text gathered inside it so far.
struct OpenElement {
  QString name;
  QString id;
  QString text;
};

}  // namespace

QString FoldBlanks(const QString& text) { return text.simplified(); }

QStringList ManualPageFiles(const QString& folder) {
  QStringList files;
  // Subfolders are included, and the list is sorted so its order does not depend on the
  // directory's.
  QDirIterator pages(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (pages.hasNext()) files << QDir(folder).relativeFilePath(pages.next());
  files.sort();
  return files;
}

ManualPage ReadManualPage(const QString& folder, const QString& file) {
  ManualPage page;
  page.file = file;
  QFile source(folder + QLatin1Char('/') + file);
  if (!source.open(QIODevice::ReadOnly)) {
    page.error = QStringLiteral("cannot be read");
    return page;
  }
  QXmlStreamReader xml(&source);
  QList<OpenElement> open;
  // A term before any heading with an id points to the page itself, with no anchor.
  QString section = file;  // the place of the last heading with an id
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QXmlStreamAttributes attributes = xml.attributes();
      OpenElement element{xml.name().toString(), attributes.value(QStringLiteral("id")).toString(), {}};
      if (!element.id.isEmpty()) page.ids.insert(element.id);
      if (element.name == u"html") page.language = attributes.value(QStringLiteral("lang")).toString();
      if (element.name == u"a" && attributes.hasAttribute(QStringLiteral("href"))) {
        page.links << attributes.value(QStringLiteral("href")).toString();
      }
      if (element.name == u"link") page.stylesheets << attributes.value(QStringLiteral("href")).toString();
      if (element.name == u"script") ++page.scripts;
      if (element.name == u"img") {
        page.pictures << attributes.value(QStringLiteral("src")).toString();
        if (attributes.value(QStringLiteral("alt")).trimmed().isEmpty()) {
          page.picturesWithoutText << attributes.value(QStringLiteral("src")).toString();
        }
      }
      open << element;
    } else if (xml.isCharacters()) {
      // Every open element gets the text, so an h2 holding a code element also gathers the code's
      // words.
      for (OpenElement& element : open) element.text += xml.text();
    } else if (xml.isEndElement() && !open.isEmpty()) {
      const OpenElement element = open.takeLast();
      const QString text = FoldBlanks(element.text);
      if (!element.id.isEmpty()) page.elementTexts.insert(element.id, text);
      if (element.name == u"title") page.title = text;
      // For example, a dt without an id after h2 id="paper" on print_window.html gets
      // print_window.html#paper.
      const QString place = element.id.isEmpty() ? section : file + QLatin1Char('#') + element.id;
      if (IsHeading(element.name) && !element.id.isEmpty()) {
        section = place;
        page.entries << ManualEntry{text, place, true};
      } else if (element.name == u"dt") {
        page.entries << ManualEntry{text, place, false};
      }
    }
  }
  // The reader stops at its first error; what was gathered before it is kept, with the error's
  // line and message.
  if (xml.hasError()) {
    page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  }
  return page;
}

}  // namespace qlt::test
