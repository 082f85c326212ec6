#include "symbology/gs1/gs1_package_types.h"

#include <QSet>
#include <QString>

#include "symbology/gs1/gs1_table_texts.h"

namespace qlt {

bool IsGs1PackageType(QStringView code) {
  static const QSet<QString> codes = [] {
    QSet<QString> read;
    const QString text = QString::fromUtf8(kGs1PackageTypesText);
    for (const QStringView line : QStringView(text).split(u'\n')) {
      if (line.startsWith(u'#')) continue;
      for (const QStringView word : line.split(u' ', Qt::SkipEmptyParts)) read.insert(word.toString());
    }
    return read;
  }();
  return codes.contains(code.toString());
}

}  // namespace qlt
