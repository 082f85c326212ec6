#include "core/cp932.h"

#include "core/cp932_tables.h"

namespace qlt {

namespace {

// 0 = no form (U+0000 is handled apart); else the code, one byte (< 0x100) or two.
uint16_t CodeOf(char16_t c) { return kCp932Codes[c]; }

// kCp932NoCharacter = no character.
char16_t Single(uint8_t byte) { return kCp932Singles[byte]; }

char16_t Pair(uint8_t lead, uint8_t trail) {
  if (!IsCp932LeadByte(lead) || trail < kCp932FirstTrail || trail > kCp932LastTrail) return kCp932NoCharacter;
  const int leadIndex = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
  return kCp932Pairs[static_cast<std::size_t>(leadIndex * kCp932Trails + trail - kCp932FirstTrail)];
}

}  // namespace

Cp932Bytes EncodeCp932(QStringView text) {
  Cp932Bytes result;
  result.bytes.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const uint16_t code = c == 0 ? 0 : CodeOf(c);
    if (c != 0 && code == 0) {
      if (result.firstUnmappable < 0) result.firstUnmappable = i;
      result.bytes.append('?');
    } else if (code > 0xFF) {
      result.bytes.append(static_cast<char>(code >> 8));
      result.bytes.append(static_cast<char>(code & 0xFF));
    } else {
      result.bytes.append(static_cast<char>(code));
    }
  }
  return result;
}

QString DecodeCp932(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (IsCp932LeadByte(byte)) {
      if (i + 1 >= bytes.size()) break;  // a lone lead byte at the end is dropped
      const char16_t c = Pair(byte, static_cast<uint8_t>(bytes[i + 1]));
      text.append(QChar(c == kCp932NoCharacter ? char16_t{0xFFFD} : c));
      ++i;
    } else {
      const char16_t c = Single(byte);
      text.append(QChar(c == kCp932NoCharacter ? char16_t{0xFFFD} : c));
    }
  }
  return text;
}

bool IsCp932Text(QStringView text) { return EncodeCp932(text).complete(); }

int AnsiLength(QStringView text) {
  int length = 0;
  for (const QChar c : text) {
    length += CodeOf(c.unicode()) > 0xFF ? 2 : 1;
  }
  return length;
}

QString LeftAnsiBytes(QStringView text, int n) {
  if (n <= 0) return {};
  const QByteArray bytes = EncodeCp932(text).bytes;
  return DecodeCp932(QByteArrayView(bytes).first(std::min<qsizetype>(n, bytes.size())));
}

std::optional<int16_t> AnsiCode(char16_t character) {
  if (character == 0) return int16_t{0};
  const uint16_t code = CodeOf(character);
  if (code == 0) return std::nullopt;
  return static_cast<int16_t>(code);
}

std::optional<char16_t> CharFromAnsiCode(int code) {
  const auto unsignedCode = static_cast<uint16_t>(code);
  char16_t c = kCp932NoCharacter;
  if (code >= 0 && code <= 0xFF) {
    c = Single(static_cast<uint8_t>(code));
  } else if (code >= -32768 && code <= 0xFFFF) {
    c = Pair(static_cast<uint8_t>(unsignedCode >> 8), static_cast<uint8_t>(unsignedCode & 0xFF));
  }
  if (c == kCp932NoCharacter) return std::nullopt;
  return c;
}

}  // namespace qlt
