// Writes the index of the manual's search page in each language from the pages as they stand:
//
//   help_index <help folder>        (resources/help; scripts/help_index.sh runs it)

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "tests/help/search_index.h"

namespace {

bool WriteIndex(const QString& folder) {
  QFile page(folder + QLatin1Char('/') + qlt::test::kSearchPage.toString());
  if (!page.open(QIODevice::ReadOnly)) return false;
  const QString text =
      qlt::test::WithSearchIndex(QString::fromUtf8(page.readAll()), qlt::test::SearchIndexText(folder));
  if (text.isEmpty()) return false;
  QSaveFile written(page.fileName());
  return written.open(QIODevice::WriteOnly) && written.write(text.toUtf8()) >= 0 && written.commit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: help_index <help folder>\n");
    return 2;
  }
  const QString help = QString::fromLocal8Bit(argv[1]);
  for (const char* language : {"ja", "en"}) {
    const QString folder = help + QLatin1Char('/') + QLatin1String(language);
    if (!WriteIndex(folder)) {
      std::fprintf(stderr, "cannot write the index of %s/search.html\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
