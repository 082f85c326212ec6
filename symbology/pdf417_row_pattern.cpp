#include "symbology/pdf417_row_pattern.h"

#include <string_view>

#include "symbology/module_bytes.h"

namespace qlt {

namespace {

// The start pattern (runs 8 1 1 1 1 1 1 3), the stop pattern (runs 7 1 1 3 1 1 1 2 1) with its
// light module after it, and the end of a truncated row.
constexpr std::string_view kStart = "11111111010101000";
constexpr std::string_view kStop = "1111111010001010010";
constexpr std::string_view kTruncatedEnd = "10";
constexpr int kCodewordModules = kPdf417BytesPerCodeword + 1;

void Append(std::vector<bool>& row, std::string_view pattern) {
  for (const char c : pattern) row.push_back(c == '1');
}

}  // namespace

int Pdf417RowWidth(int16_t truncated, int32_t codewords) {
  const auto end = truncated != 0 ? kTruncatedEnd.size() : kStop.size();
  return static_cast<int>(kStart.size() + end) + kCodewordModules * codewords;
}

std::vector<bool> Pdf417RowModules(std::span<const char> modules, int16_t truncated,
                                   int32_t codewords, int32_t row) {
  std::vector<bool> out;
  out.reserve(static_cast<size_t>(Pdf417RowWidth(truncated, codewords)));
  Append(out, kStart);
  size_t next = static_cast<size_t>(row) * static_cast<size_t>(codewords) * kPdf417BytesPerCodeword;
  for (int32_t j = 0; j < codewords; ++j) {
    out.push_back(true);
    for (int b = 0; b < kPdf417BytesPerCodeword; ++b) out.push_back(IsDarkModule(modules[next++]));
  }
  Append(out, truncated != 0 ? kTruncatedEnd : kStop);
  return out;
}

}  // namespace qlt
