#include "symbology/key_classes.h"

#include "symbology/char_classes.h"

namespace qlt {

bool Accepted(const KeyRow& row, int16_t key) {
  if (row.digits && NotDigitChar(key, 0) == 0) return true;
  if (row.letters >= 0 && IsLetterChar(key, row.letters) == 0) return true;
  if (!row.set.isEmpty() && NotInCharSet(key, row.set) == 0) return true;
  return key == row.extra1 || key == row.extra2;
}

int16_t RejectedUnlessDigit(int16_t key, int16_t) { return Reject(Accepted(kDigitKeys, key)); }

int16_t RejectedUnlessPrintableAscii(int16_t key, int16_t) { return Reject(Accepted(kPrintableAsciiKeys, key)); }

}  // namespace qlt
