#pragma once
// A text the program words itself, in the interface's language.

#include <QString>

namespace qlt {

// `english` when `language` is 1, else `japanese` (language 0).
inline QString ByLanguage(int language, const char16_t* japanese, const char16_t* english) {
  return QString::fromUtf16(language == 1 ? english : japanese);
}

}  // namespace qlt
