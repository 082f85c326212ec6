#pragma once

#include <QStringView>

namespace qlt {

// A font counts as Japanese when its name is empty, holds a double-byte character or a
// half-width katakana (CP932 code above 165).
bool IsJapaneseFontName(QStringView fontName);

}  // namespace qlt
