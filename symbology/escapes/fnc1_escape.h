#pragma once
// FNC1 as the data of every part writes it in escape notation.

#include <QStringView>

namespace qlt {

inline constexpr QStringView kFnc1Escape = u"@<FNC1>";

}  // namespace qlt
