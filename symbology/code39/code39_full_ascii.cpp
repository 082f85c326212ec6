/*
 * Rewrites text for Code 39 Full ASCII. Each character below 128 that Code 39 lacks becomes a
 * prefix mark and a letter, and every other character passes through unchanged.
 */
#include "symbology/code39/code39_full_ascii.h"

namespace qlt {

namespace {

// The Full ASCII pair of one code below 128, or nothing when the character is kept.
QString FullAsciiPair(char16_t c) {
  const auto pair = [](char16_t prefix, int letter) {
    const QChar characters[] = {QChar(prefix), QChar(static_cast<char16_t>(letter))};
    return QString(characters, 2);
  };
  if (c == 0) return pair(u'%', u'U');
  // E.g. code 1 gives "$A" (1 + 64 = 65, "A"), and code 26 gives "$Z".
  if (c <= 26) return pair(u'$', c + 64);
  if (c <= 31) return pair(u'%', c + 38);
  if (c >= 33 && c <= 44) return pair(u'/', c + 32);
  if (c == u'/') return pair(u'/', u'O');
  if (c == u':') return pair(u'/', u'Z');
  if (c >= 59 && c <= 63) return pair(u'%', c + 11);
  if (c == u'@') return pair(u'%', u'V');
  if (c >= 91 && c <= 95) return pair(u'%', c - 16);
  if (c == u'`') return pair(u'%', u'W');
  if (c >= 97 && c <= 122) return pair(u'+', c - 32);
  if (c >= 123 && c <= 127) return pair(u'%', c - 43);
  return {};
}

}  // namespace

QString ToCode39FullAscii(QStringView text) {
  QString result;
  result.reserve(text.size() * 2);
  for (const QChar c : text) {
    const QString pair = c.unicode() < 128 ? FullAsciiPair(c.unicode()) : QString();
    // An empty pair means the character is kept: either Code 39 has it, or it is at or above 128.
    if (pair.isEmpty()) {
      result += c;
    } else {
      result += pair;
    }
  }
  return result;
}

}  // namespace qlt
