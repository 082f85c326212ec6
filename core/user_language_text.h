#pragma once
// A text the program words itself, in the language the user chose (LangFlag).

#include <QString>

#include "core/globals.h"
#include "platform/language_text.h"

namespace qlt {

// `english` when LangFlag is 1, else `japanese`.
inline QString UserText(const char16_t* japanese, const char16_t* english) {
  return ByLanguage(LangFlag, japanese, english);
}

}  // namespace qlt
