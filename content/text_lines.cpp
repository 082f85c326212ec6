#include "content/text_lines.h"

#include <algorithm>

namespace qlt {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Calls take(byte) for every byte of line lineNo; answers whether the text reaches that line.
template <typename Take>
bool WalkLine(const QByteArray& bytes, int32_t count, int16_t lineNo, Take take) {
  const qsizetype end = std::clamp<qsizetype>(count, 0, bytes.size());
  int line = 0;
  for (qsizetype i = 0; i < end; ++i) {
    const char byte = bytes[i];
    if (byte == kCarriageReturn) {
      if (line == lineNo) return true;
      ++line;
    } else if (byte != kLineFeed && line == lineNo) {
      take(byte);
    }
  }
  return line == lineNo;
}

}  // namespace

int16_t GetLineCharCount(const QByteArray& bytes, int32_t count, int16_t lineNo) {
  int16_t size = 0;
  const bool reached = WalkLine(bytes, count, lineNo, [&size](char) {
    if (size < INT16_MAX) ++size;
  });
  return reached ? size : int16_t{0};
}

QByteArray GetLineBytes(const QByteArray& bytes, int32_t count, int16_t lineNo, int16_t size) {
  QByteArray line(std::max<qsizetype>(size, 0) + 1, '\0');
  qsizetype next = 0;
  WalkLine(bytes, count, lineNo, [&](char byte) {
    if (next < line.size() - 1) line[next++] = byte;
  });
  return line;
}

}  // namespace qlt
