#pragma once
// The removal of chosen separators from linked barcode data.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace qlt {

// The text without "(" and ")" (kinds[0] set), "-" (kinds[1]) and blanks (kinds[2]). kinds is
// a part's bDelCharKind; any value other than 0 counts as set.
QString RemoveDelChars(QStringView text, const std::array<uint8_t, 3>& kinds);

}  // namespace qlt
