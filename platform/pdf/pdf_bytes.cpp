/*
 * Writes numbers by integer arithmetic: AppendNumber scales by a power of ten, rounds, writes the
 * whole part with to_chars and then the fraction digit by digit, with no locale or printf
 * formatting.
 */
#include "platform/pdf/pdf_bytes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qlt::pdf {

namespace {

// Numbers no page comes near: what lies beyond is written as 0.
constexpr double kLargest = 1e12;

constexpr std::array<long long, 7> kScales{1, 10, 100, 1000, 10000, 100000, 1000000};

}  // namespace

void AppendInteger(Bytes& out, long long value) {
  std::array<char, 24> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  // 24 characters hold any long long with its sign; on an error nothing would be appended.
  out.append(text.data(), error == std::errc() ? end : text.data());
}

void AppendNumber(Bytes& out, double value, int decimals) {
  if (!(std::abs(value) < kLargest)) value = 0;
  decimals = std::clamp(decimals, 0, static_cast<int>(kScales.size()) - 1);
  const long long scale = kScales[static_cast<std::size_t>(decimals)];
  long long scaled = std::llround(value * static_cast<double>(scale));
  // A value that rounds to zero, e.g. -0.00004 at four decimals, is written 0, never -0.
  if (scaled == 0) {
    out.push_back('0');
    return;
  }
  if (scaled < 0) {
    out.push_back('-');
    scaled = -scaled;
  }
  AppendInteger(out, scaled / scale);
  long long fraction = scaled % scale;
  if (fraction == 0) return;
  int digits = decimals;
  // Trailing zeros are dropped: 2.5 at four decimals scales to 25000, and its fraction 5000
  // shrinks to 5 with one digit, giving 2.5.
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  out.push_back('.');
  std::array<char, 8> text{};
  for (int i = digits - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  out.append(text.data(), static_cast<std::size_t>(digits));
}

void AppendHex4(Bytes& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[(value >> 12) & 0xF]);
  out.push_back(kDigits[(value >> 8) & 0xF]);
  out.push_back(kDigits[(value >> 4) & 0xF]);
  out.push_back(kDigits[value & 0xF]);
}

}  // namespace qlt::pdf
