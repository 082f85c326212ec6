#pragma once
// The index on the manual's search page: every page in the order the contents page lists them,
// each with its headings and terms as links, so that the browser's own search (Ctrl+F) on that
// one page finds every topic of the manual. It is written into search.html between two marker
// lines by the program help_index, and the manual's test checks that it is current.

#include <QString>
#include <QStringView>

namespace qlt::test {

inline constexpr QStringView kSearchPage = u"search.html";
inline constexpr QStringView kIndexStart = u"<!-- The index below is written by scripts/help_index.sh. -->";
inline constexpr QStringView kIndexEnd = u"<!-- End of the index. -->";

// The index of the language's folder, as it stands between the markers.
QString SearchIndexText(const QString& folder);

// The page's text with the index between its markers replaced; empty when it has no markers.
QString WithSearchIndex(const QString& pageText, const QString& index);

}  // namespace qlt::test
