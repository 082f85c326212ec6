#pragma once
// Key filters of the numeric and code text boxes: a rejected key's code is set to 0.
// Backspace (8) always passes.

#include <cstdint>

namespace qlt {

// mode 0 digits; 1 digits and "."; 2 digits and "-"; 3 digits, "." and "-"; any other mode as 0.
void KeyNumeric(int16_t& keyAscii, int16_t mode);

// Digits and capital letters.
void KeyAlphaNumeric(int16_t& keyAscii);

// Capital letters.
void KeyAlpha(int16_t& keyAscii);

}  // namespace qlt
