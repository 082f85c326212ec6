/*
 * Wraps GetPartsText with fresh local outputs, so whatever it leaves untouched comes back as empty
 * text or a line count of 0.
 */
#include "content/parts_text_lines.h"

#include "content/parts_text.h"

namespace qlt {

int16_t PartsTextLineCount(PartList parts, int16_t n) {
  QString text;
  int16_t byteLength = 0;
  int16_t lineCount = 0;
  GetPartsText(parts, n, text, byteLength, lineCount, PartsTextPurpose::kView, 0);
  return lineCount;
}

QString PartsTextLine(PartList parts, int16_t n, int16_t purpose, int16_t line) {
  QString text;
  int16_t byteLength = 0;
  int16_t lineCount = 0;
  GetPartsText(parts, n, text, byteLength, lineCount, purpose, line);
  return text;
}

}  // namespace qlt
