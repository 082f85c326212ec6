#include "core/record_fields.h"

#include <algorithm>
#include <limits>

#include "core/cp932.h"
#include "core/fixed_length_text.h"
#include "core/fixed_text.h"

namespace qlt {

namespace {

constexpr char kBlankCell[2] = {' ', '#'};

// TrimNull on the bytes, before they are decoded: neither NUL nor the blank is ever the second
// byte of a double-byte character, so the cut is the same, and most fixed fields of a record
// (unused link names, paths) are empty and need no decoding at all.
QByteArrayView TrimNullBytes(QByteArrayView bytes) {
  const qsizetype nul = bytes.indexOf('\0');
  if (nul >= 0) bytes = bytes.first(nul);
  while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
  return bytes;
}

}  // namespace

void PutFixedText(LittleEndianWriter& out, QStringView text, int n) { out.raw(FixedAnsiBytes(text, n)); }

QString TakeFixedText(LittleEndianReader& in, int n) {
  const QByteArray bytes = in.raw(n);
  return DecodeCp932(TrimNullBytes(bytes));
}

QString FixedTextPart(QByteArrayView bytes, int length) {
  // A lead byte left without its trail byte by the cut is dropped by the decoding.
  return DecodeCp932(TrimNullBytes(bytes.first(std::clamp<qsizetype>(length, 0, bytes.size()))));
}

void PutCountedText(LittleEndianWriter& out, QStringView text, int16_t emptyCount) {
  const QStringView kept = text.first(std::min(text.size(), kCountedTextCharacters));
  if (kept.isEmpty()) {
    out.i16(emptyCount);
    return;
  }
  out.i16(static_cast<int16_t>(2 * kept.size() - 1));
  for (const QChar c : kept) {
    out.u8(static_cast<uint8_t>(c.unicode() & 0xFF));
    out.u8(static_cast<uint8_t>(c.unicode() >> 8));
  }
}

QString TakeCountedText(LittleEndianReader& in) {
  const int16_t n = in.i16();
  if (n < 1) return {};
  const QByteArray bytes = in.raw(qint64{n} + 1);
  QString text;
  text.reserve(bytes.size() / 2);
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    text.append(QChar(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return text;
}

void PutCharArray(LittleEndianWriter& out, QStringView text, const int16_t* lengthField) {
  const QStringView kept = text.first(std::min<qsizetype>(text.size(), std::numeric_limits<int16_t>::max()));
  out.i16(static_cast<int16_t>(kept.size()));
  if (lengthField != nullptr) out.i16(*lengthField);
  if (kept.isEmpty()) {
    out.raw(QByteArray(2, '\0'));
    return;
  }
  for (const QChar c : kept) {
    if (c == u' ') {
      out.raw(QByteArrayView(kBlankCell, 2));
      continue;
    }
    QByteArray cell = EncodeCp932(QStringView(&c, 1)).bytes.left(2);
    cell.append(QByteArray(2 - cell.size(), ' '));
    out.raw(cell);
  }
}

QString TakeCharArray(LittleEndianReader& in, int16_t* lengthField) {
  const int16_t count = in.i16();
  if (lengthField != nullptr) *lengthField = in.i16();
  const QByteArray cells = in.raw(2 * qint64{std::max<int16_t>(count, 1)});
  if (count < 1) return {};
  QString text;
  for (qsizetype i = 0; i + 1 < cells.size(); i += 2) {
    const QByteArrayView cell = QByteArrayView(cells).sliced(i, 2);
    text += cell == QByteArrayView(kBlankCell, 2) ? QStringLiteral(" ") : TrimNull(DecodeCp932(cell));
  }
  return text;
}

}  // namespace qlt
