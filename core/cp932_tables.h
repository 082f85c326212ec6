#pragma once
// The CP932 conversion tables, written from the C library's iconv when the core library is built
// (core/cp932_tables/cp932_table_writer.cpp): constant data, ready at start-up without a lock.

#include <array>
#include <cstdint>

namespace qlt {

// Lead bytes of double-byte characters: 0x81 to 0x9F and 0xE0 to 0xFC; their trail bytes run
// from 0x40 to 0xFC.
inline constexpr bool IsCp932LeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
inline constexpr int kCp932FirstTrail = 0x40;
inline constexpr int kCp932LastTrail = 0xFC;
inline constexpr int kCp932Trails = kCp932LastTrail - kCp932FirstTrail + 1;
inline constexpr int kCp932LeadBytes = 60;
// The character a table gives where a byte or pair stands for none.
inline constexpr char16_t kCp932NoCharacter = 0xFFFF;

// The character of each single byte; kCp932NoCharacter for lead bytes and unused bytes.
extern const std::array<char16_t, 256> kCp932Singles;
// The character of each pair, lead by lead in byte order, then trail by trail from 0x40.
extern const std::array<char16_t, kCp932LeadBytes * kCp932Trails> kCp932Pairs;
// The code of each UTF-16 unit: one byte, or lead * 256 + trail; 0 for none (U+0000 is 0 too).
extern const std::array<uint16_t, 65536> kCp932Codes;

}  // namespace qlt
