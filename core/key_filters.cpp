#include "core/key_filters.h"

namespace qlt {

namespace {
constexpr int16_t kBackspace = 8;
bool IsDigit(int16_t c) { return c >= '0' && c <= '9'; }
bool IsCapital(int16_t c) { return c >= 'A' && c <= 'Z'; }
void Keep(int16_t& keyAscii, bool passes) {
  if (!passes && keyAscii != kBackspace) keyAscii = 0;
}
}  // namespace

void KeyNumeric(int16_t& keyAscii, int16_t mode) {
  const bool point = (mode == 1 || mode == 3) && keyAscii == '.';
  const bool minus = (mode == 2 || mode == 3) && keyAscii == '-';
  Keep(keyAscii, IsDigit(keyAscii) || point || minus);
}

void KeyAlphaNumeric(int16_t& keyAscii) { Keep(keyAscii, IsDigit(keyAscii) || IsCapital(keyAscii)); }

void KeyAlpha(int16_t& keyAscii) { Keep(keyAscii, IsCapital(keyAscii)); }

}  // namespace qlt
