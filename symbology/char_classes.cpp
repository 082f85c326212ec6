#include "symbology/char_classes.h"

#include "core/cp932.h"

namespace qlt {

int16_t IsLetterChar(int16_t code, int16_t caseMode) {
  const bool upper = code >= 'A' && code <= 'Z';
  const bool lower = code >= 'a' && code <= 'z';
  if (upper && (caseMode == 0 || caseMode == 1)) return 0;
  if (lower && (caseMode == 0 || caseMode == 2)) return 0;
  return 1;
}

int16_t NotDigitChar(int16_t code, int16_t dotFlag) {
  if (code >= '0' && code <= '9') return 0;
  if (code == '.' && dotFlag == 1) return 0;
  return 1;
}

int16_t NotInCharSet(int16_t code, QStringView set) {
  for (const QChar c : set) {
    const std::optional<int16_t> member = AnsiCode(c.unicode());
    if (member && *member == code) return 0;
  }
  return 1;
}

int16_t IsSingleByteCode(int16_t code) { return code >= 0 && code <= 255 ? 1 : 0; }

int16_t HasDoubleByte(QStringView text) {
  for (const QChar c : text) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    if (!code || IsSingleByteCode(*code) == 0) return 1;
  }
  return 0;
}

int16_t HasKanaChar(QStringView text) {
  for (const QChar c : text) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    if (code && *code > 165 && *code <= 255) return 1;
  }
  return 0;
}

}  // namespace qlt
