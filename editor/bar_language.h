#pragma once
// The captions of the menus and the pop-up and the tooltips of the tool bars in the user's
// language.

#include <cstdint>

namespace qlt {

class MainBar;

// SetBarLanguage: Japanese for 0, English for any other flag. Texts that are the same in both
// languages, and tools without text, are left alone; so are every state and combo text.
void SetBarLanguage(MainBar& bar, int16_t flag);

}  // namespace qlt
