#include "core/cp932.h"

#include <array>
#include <atomic>
#include <iconv.h>
#include <memory>
#include <mutex>

namespace qlt {

namespace {

// Tables from iconv's CP932: codes to characters, built at once, and the BMP character to its
// code, each character asked of iconv the first time it is met (a text needs a few hundred of
// the 65,535, and asking for all of them cost the first text converted 4-5 ms). A table look-up
// keeps byte counting cheap on the print path.
class Cp932Tables {
 public:
  static const Cp932Tables& get() {
    static const Cp932Tables tables;
    return tables;
  }

  ~Cp932Tables() {
    if (fromUnicode_ != kNoConversion) iconv_close(fromUnicode_);
  }
  Cp932Tables(const Cp932Tables&) = delete;
  Cp932Tables& operator=(const Cp932Tables&) = delete;

  // 0 = no form (U+0000 is handled apart); else the code, one byte (< 0x100) or two.
  uint16_t codeOf(char16_t c) const {
    const uint16_t known = encode_[c].load(std::memory_order_relaxed);
    return known != kNotAsked ? known : ask(c);
  }
  bool isLead(uint8_t byte) const { return leadByte_[byte]; }
  // 0xFFFF = no character.
  char16_t single(uint8_t byte) const { return single_[byte]; }
  char16_t pair(uint8_t lead, uint8_t trail) const { return (*double_)[(lead << 8) | trail]; }

 private:
  Cp932Tables() {
    for (std::atomic<uint16_t>& code : encode_) code.store(kNotAsked, std::memory_order_relaxed);
    encode_[0].store(0, std::memory_order_relaxed);
    single_.fill(0xFFFF);
    double_ = std::make_unique<std::array<char16_t, 65536>>();
    double_->fill(0xFFFF);
    for (int b = 0; b < 256; ++b) {
      leadByte_[b] = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }

    iconv_t toUnicode = iconv_open("UTF-16LE", "CP932");
    fromUnicode_ = iconv_open("CP932", "UTF-16LE");
    if (toUnicode == kNoConversion || fromUnicode_ == kNoConversion) {
      // No CP932 in this C library: every character is unmappable.
      if (toUnicode != kNoConversion) iconv_close(toUnicode);
      if (fromUnicode_ != kNoConversion) iconv_close(fromUnicode_);
      fromUnicode_ = kNoConversion;
      return;
    }
    for (int b = 0; b < 256; ++b) {
      if (leadByte_[b]) continue;
      char in = static_cast<char>(b);
      single_[b] = DecodeOne(toUnicode, &in, 1);
    }
    for (int lead = 0; lead < 256; ++lead) {
      if (!leadByte_[lead]) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        (*double_)[(lead << 8) | trail] = DecodeOne(toUnicode, in, 2);
      }
    }
    iconv_close(toUnicode);
  }

  // The character's code from iconv, kept for the next time. A lone surrogate has none.
  uint16_t ask(char16_t c) const {
    const std::lock_guard lock(asking_);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    const uint16_t code = surrogate || fromUnicode_ == kNoConversion ? 0 : EncodeOne(fromUnicode_, c);
    encode_[c].store(code, std::memory_order_relaxed);
    return code;
  }

  static char16_t DecodeOne(iconv_t cd, char* in, size_t length) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t out[4] = {};
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    size_t inLeft = length;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof(out) - outLeft != 2) {
      return 0xFFFF;
    }
    return out[0];
  }

  static uint16_t EncodeOne(iconv_t cd, char16_t c) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char* inPtr = in;
    size_t inLeft = 2;
    unsigned char out[4] = {};
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
      return 0;
    }
    switch (sizeof(out) - outLeft) {
      case 1: return out[0] == 0 ? 0 : out[0];
      case 2: return static_cast<uint16_t>((out[0] << 8) | out[1]);
      default: return 0;
    }
  }

  static inline const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);
  static constexpr uint16_t kNotAsked = 0xFFFF;  // above every code: the last lead byte is 0xFC

  // Characters are asked from any thread; iconv's conversion keeps a state, so one at a time.
  mutable std::mutex asking_;
  iconv_t fromUnicode_ = kNoConversion;
  mutable std::array<std::atomic<uint16_t>, 65536> encode_;
  std::array<bool, 256> leadByte_{};
  std::array<char16_t, 256> single_;
  std::unique_ptr<std::array<char16_t, 65536>> double_;
};

}  // namespace

Cp932Bytes EncodeCp932(QStringView text) {
  const Cp932Tables& tables = Cp932Tables::get();
  Cp932Bytes result;
  result.bytes.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const uint16_t code = c == 0 ? 0 : tables.codeOf(c);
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
  const Cp932Tables& tables = Cp932Tables::get();
  QString text;
  text.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (tables.isLead(byte)) {
      if (i + 1 >= bytes.size()) break;  // a lone lead byte at the end is dropped
      const char16_t c = tables.pair(byte, static_cast<uint8_t>(bytes[i + 1]));
      text.append(QChar(c == 0xFFFF ? char16_t{0xFFFD} : c));
      ++i;
    } else {
      const char16_t c = tables.single(byte);
      text.append(QChar(c == 0xFFFF ? char16_t{0xFFFD} : c));
    }
  }
  return text;
}

void PrepareCp932Tables() { Cp932Tables::get(); }

bool IsCp932Text(QStringView text) { return EncodeCp932(text).complete(); }

int AnsiLength(QStringView text) {
  const Cp932Tables& tables = Cp932Tables::get();
  int length = 0;
  for (const QChar c : text) {
    length += tables.codeOf(c.unicode()) > 0xFF ? 2 : 1;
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
  const uint16_t code = Cp932Tables::get().codeOf(character);
  if (code == 0) return std::nullopt;
  return static_cast<int16_t>(code);
}

std::optional<char16_t> CharFromAnsiCode(int code) {
  const Cp932Tables& tables = Cp932Tables::get();
  const auto unsignedCode = static_cast<uint16_t>(code);
  char16_t c = 0xFFFF;
  if (code >= 0 && code <= 0xFF) {
    c = tables.isLead(static_cast<uint8_t>(code)) ? char16_t{0xFFFF} : tables.single(static_cast<uint8_t>(code));
  } else if (code >= -32768 && code <= 0xFFFF) {
    c = tables.pair(static_cast<uint8_t>(unsignedCode >> 8), static_cast<uint8_t>(unsignedCode & 0xFF));
  }
  if (c == 0xFFFF) return std::nullopt;
  return c;
}

}  // namespace qlt
