#include "symbology/barcode_data.h"

namespace qlt {

namespace {

constexpr QStringView kFnc1Escape = u"@<FNC1>";

// The Full ASCII pair of one code below 128, or nothing when the character is kept.
QString FullAsciiPair(char16_t c) {
  const auto pair = [](char16_t prefix, int letter) {
    const QChar characters[] = {QChar(prefix), QChar(static_cast<char16_t>(letter))};
    return QString(characters, 2);
  };
  if (c == 0) return pair(u'%', u'U');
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
    if (pair.isEmpty()) {
      result += c;
    } else {
      result += pair;
    }
  }
  return result;
}

QString RemoveDelChars(QStringView text, const std::array<uint8_t, 3>& kinds) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    const bool removed = (kinds[0] != 0 && (c == u'(' || c == u')')) || (kinds[1] != 0 && c == u'-') ||
                         (kinds[2] != 0 && c == u' ');
    if (!removed) result += c;
  }
  return result;
}

QString ReplaceFnc1(QStringView text, QStringView replacement) {
  QString result;
  result.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] == u'@') {
      result += QStringLiteral("@@");
      i += 2;
    } else if (text.sliced(i).startsWith(kFnc1Escape)) {
      result += replacement;
      i += kFnc1Escape.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

int16_t HasRssEscape(QStringView text) {
  return ReplaceFnc1(text, u"0").contains(u'@') ? -1 : 0;
}

}  // namespace qlt
