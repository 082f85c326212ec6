#pragma once
// The removal of chosen separators from linked barcode data.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// The text without "(" and ")" (kinds[0] set), "-" (kinds[1]) and blanks (kinds[2]). kinds is
// a part's bDelCharKind; any value other than 0 counts as set.
QString RemoveDelChars(QStringView text, const std::array<uint8_t, 3>& kinds);

// The data of a barcode or 2D-code part as its symbol takes it: linked data (data mode 2) of a
// part with bDelChar 1 without the separators bDelCharKind chooses, any other data as it is.
QString RemovePartSeparators(const PartsRec& part, const QString& data);

}  // namespace qlt
