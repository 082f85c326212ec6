/*
 * Builds the search page's index from the pages as ReadManualPage reads them and splices it
 * between the page's markers. SearchIndexText gives one section per page, with its title linking
 * to it and then a list of its headings and terms, each linking to its place. WithSearchIndex
 * keeps the page up to the end of the start marker and from the end marker on, and puts a line end
 * and the index between them.
 */
#include "tests/help/search_index.h"

#include <QSet>
#include <QStringList>

#include "tests/help/manual_pages.h"

namespace qlt::test {

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The pages in the order of the contents page's links, then those it does not link, by name;
// the search page itself is not in its index.
QStringList PagesInContentsOrder(const QString& folder) {
  const QStringList files = ManualPageFiles(folder);
  QStringList ordered;
  for (QString link : ReadManualPage(folder, QStringLiteral("index.html")).links) {
    // Anchors are dropped, and a page linked twice keeps its first position.
    link = link.section(QLatin1Char('#'), 0, 0);
    if (files.contains(link) && !ordered.contains(link)) ordered << link;
  }
  for (const QString& file : files) {
    if (!ordered.contains(file)) ordered << file;
  }
  ordered.removeAll(kSearchPage.toString());
  ordered.removeAll(QStringLiteral("index.html"));
  return ordered;
}

}  // namespace

QString SearchIndexText(const QString& folder) {
  QString index;
  for (const QString& file : PagesInContentsOrder(folder)) {
    const ManualPage page = ReadManualPage(folder, file);
    index += QStringLiteral("<section>\n<h2><a href=\"%1\">%2</a></h2>\n").arg(file, Escaped(page.title));
    QStringList items;
    QSet<QString> listed;
    for (const ManualEntry& entry : page.entries) {
      const QString key = entry.text + QLatin1Char('\n') + entry.place;
      // The key joins text and place, so an entry repeated at the same place is listed once and
      // the same text at two places twice; entries with no text are dropped.
      if (entry.text.isEmpty() || listed.contains(key)) continue;
      listed.insert(key);
      items << QStringLiteral("<li%1><a href=\"%2\">%3</a></li>\n")
                   .arg(entry.heading ? QString() : QStringLiteral(" class=\"term\""), entry.place,
                        Escaped(entry.text));
    }
    if (!items.isEmpty()) index += QStringLiteral("<ul>\n") + items.join(QString()) + QStringLiteral("</ul>\n");
    index += QStringLiteral("</section>\n");
  }
  return index;
}

QString WithSearchIndex(const QString& pageText, const QString& index) {
  const qsizetype start = pageText.indexOf(kIndexStart);
  const qsizetype end = pageText.indexOf(kIndexEnd);
  // A missing marker, or an end marker before the start, gives an empty text.
  if (start < 0 || end < start) return {};
  const qsizetype after = start + kIndexStart.size();
  // Whatever stood between the markers is dropped, so running this on its own output changes
  // nothing.
  return pageText.left(after) + QLatin1Char('\n') + index + pageText.mid(end);
}

}  // namespace qlt::test
