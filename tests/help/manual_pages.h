#pragma once
// The pages of the manual (resources/help) as its checks and its search-page writer read them:
// each page is well-formed XHTML, so a plain XML reader gives its ids, links, pictures,
// headings and terms.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qlt::test {

// A heading with an id (h1 to h3) or a term of a definition list: what the search page lists.
// A term without an id of its own is reached through the place of the heading before it.
struct ManualEntry {
  QString text;
  QString place;  // the page, and after "#" the id
  bool heading = false;
};

struct ManualPage {
  QString file;      // relative to the language's folder ("print_window.html")
  QString error;     // why the page is not well-formed; empty when it is
  QString language;  // the lang of its html element
  QString title;
  QSet<QString> ids;
  QStringList links;                // every href (a, link)
  QStringList stylesheets;          // the hrefs of its link elements
  QStringList pictures;             // every img src
  QStringList picturesWithoutText;  // the img src of pictures without an alt text
  int scripts = 0;
  QList<ManualEntry> entries;
  QMap<QString, QString> elementTexts;  // the text of each element with an id, blanks folded
};

// The pages of a language's folder, relative paths sorted.
QStringList ManualPageFiles(const QString& folder);

// Reads one page of the folder.
ManualPage ReadManualPage(const QString& folder, const QString& file);

// Runs of blanks (spaces, tabs, line ends) folded into one space, none at either end.
QString FoldBlanks(const QString& text);

}  // namespace qlt::test
