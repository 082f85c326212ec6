#include "symbology/removed_separators.h"

namespace qlt {

QString RemoveDelChars(QStringView text, const std::array<uint8_t, 3>& kinds) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    const bool removed = (kinds[0] != 0 && (c == u'(' || c == u')')) || (kinds[1] != 0 && c == u'-') ||
                         (kinds[2] != 0 && c == u' ');
    if (!removed) result += c;
  }
  return result;
}

QString RemovePartSeparators(const PartsRec& part, const QString& data) {
  return part.bDelChar == 1 && part.iDataMode == DataMode::kLinked ? RemoveDelChars(data, part.bDelCharKind) : data;
}

}  // namespace qlt
