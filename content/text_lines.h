#pragma once
// The lines of a raw-byte text (a text part's abRawText): a carriage return ends a line, line
// feeds are skipped wherever they stand, lines count from 0, and every count is in bytes (a
// double-byte character counts 2).

#include <QByteArray>
#include <cstdint>

namespace qlt {

// The number of bytes of line lineNo in the first `count` bytes (no more than the array
// holds); 0 for a line the text does not reach.
int16_t GetLineCharCount(const QByteArray& bytes, int32_t count, int16_t lineNo);

// Line lineNo as a zero-filled array of size + 1 bytes (always ending in a zero byte), its bytes
// from index 0; size is what GetLineCharCount gave for the line, and no more bytes are copied.
QByteArray GetLineBytes(const QByteArray& bytes, int32_t count, int16_t lineNo, int16_t size);

}  // namespace qlt
