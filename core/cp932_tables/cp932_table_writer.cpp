// Writes the CP932 conversion tables (core/cp932_tables.h) as a C++ source file, from the
// C library's iconv, when the core library is built: the programs then convert without asking
// iconv or building a table. `cp932_table_writer OUTPUT.cpp`; exit status 1 when the C library
// has no CP932 or the file cannot be written.

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "core/cp932_tables.h"

namespace {

using qlt::kCp932NoCharacter;

// The one UTF-16 unit the bytes decode to; kCp932NoCharacter for anything else.
char16_t DecodeOne(iconv_t cd, const char* bytes, size_t length) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[2] = {bytes[0], length > 1 ? bytes[1] : '\0'};
  char* inPtr = in;
  size_t inLeft = length;
  char16_t out[4] = {};
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof(out);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
      sizeof(out) - outLeft != 2) {
    return kCp932NoCharacter;
  }
  return out[0];
}

// The character's code, one byte or lead * 256 + trail; 0 when it has none (U+0000 aside).
uint16_t EncodeOne(iconv_t cd, char16_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) return 0;  // a lone surrogate is no character
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  char* inPtr = in;
  size_t inLeft = 2;
  unsigned char out[4] = {};
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof(out);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return 0;
  switch (sizeof(out) - outLeft) {
    case 1: return out[0];
    case 2: return static_cast<uint16_t>((out[0] << 8) | out[1]);
    default: return 0;
  }
}

template <typename Value, size_t N>
void WriteArray(std::ofstream& file, const char* type, const char* name, const std::array<Value, N>& values) {
  file << "constinit const std::array<" << type << ", " << N << "> " << name << "{{";
  for (size_t i = 0; i < N; ++i) {
    if (i % 16 == 0) file << "\n   ";
    file << " 0x" << std::hex << static_cast<unsigned>(values[i]) << std::dec << ',';
  }
  file << "\n}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cp932_table_writer OUTPUT.cpp\n");
    return 1;
  }
  const iconv_t toUnicode = iconv_open("UTF-16LE", "CP932");
  const iconv_t fromUnicode = iconv_open("CP932", "UTF-16LE");
  if (toUnicode == reinterpret_cast<iconv_t>(-1) || fromUnicode == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "cp932_table_writer: the C library converts no CP932\n");
    return 1;
  }
  std::array<char16_t, 256> singles{};
  std::array<char16_t, qlt::kCp932LeadBytes * qlt::kCp932Trails> pairs{};
  std::array<uint16_t, 65536> codes{};
  int lead = 0;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const bool isLead = qlt::IsCp932LeadByte(static_cast<uint8_t>(b));
    singles[static_cast<size_t>(b)] = isLead ? kCp932NoCharacter : DecodeOne(toUnicode, &byte, 1);
    if (!isLead) continue;
    for (int trail = qlt::kCp932FirstTrail; trail <= qlt::kCp932LastTrail; ++trail) {
      const char pair[2] = {byte, static_cast<char>(trail)};
      pairs[static_cast<size_t>(lead * qlt::kCp932Trails + trail - qlt::kCp932FirstTrail)] =
          DecodeOne(toUnicode, pair, 2);
    }
    ++lead;
  }
  for (int c = 1; c < 65536; ++c) codes[static_cast<size_t>(c)] = EncodeOne(fromUnicode, static_cast<char16_t>(c));
  iconv_close(toUnicode);
  iconv_close(fromUnicode);

  std::ofstream file(argv[1], std::ios::trunc);
  file << "// Written by cp932_table_writer from the C library's iconv when the core library is built.\n\n"
          "#include \"core/cp932_tables.h\"\n\nnamespace qlt {\n\n";
  WriteArray(file, "char16_t", "kCp932Singles", singles);
  WriteArray(file, "char16_t", "kCp932Pairs", pairs);
  WriteArray(file, "uint16_t", "kCp932Codes", codes);
  file << "}  // namespace qlt\n";
  file.close();
  if (!file) {
    std::fprintf(stderr, "cp932_table_writer: %s could not be written\n", argv[1]);
    return 1;
  }
  return 0;
}
