#include "core/fixed_text.h"

#include "core/cp932.h"
#include "core/vb_number.h"

namespace qlt {

QString TrimNull(QStringView text) {
  const qsizetype nul = text.indexOf(QChar(0));
  QStringView kept = nul < 0 ? text : text.first(nul);
  while (!kept.isEmpty() && kept.back() == u' ') {
    kept.chop(1);
  }
  return kept.toString();
}

QString LeftAnsi(QStringView text, int16_t n) { return LeftAnsiBytes(text, n); }

QString MakeZeroStr(int16_t n) { return n > 0 ? QString(n, u'0') : QString(); }

QString ZeroFormat(int16_t n, double value) {
  return n > 0 ? FormatZeros(value, n) : FormatGeneral(value);
}

int16_t HasAnyChar(QStringView set, QStringView text) {
  for (const QChar c : text) {
    if (set.contains(c)) return -1;
  }
  return 0;
}

QString BytesToStr(const QByteArray& bytes, int32_t lastIndex) {
  QString text;
  const qsizetype end = std::min<qsizetype>(static_cast<qsizetype>(lastIndex) + 1, bytes.size());
  text.reserve(std::max<qsizetype>(end, 0));
  for (qsizetype i = 0; i < end; ++i) {
    const std::optional<char16_t> c = CharFromAnsiCode(static_cast<uint8_t>(bytes[i]));
    text.append(QChar(c.value_or(u'\xFFFD')));
  }
  return text;
}

}  // namespace qlt
