#pragma once
// Why a barcode part's data makes no symbol, as the message that tells it and its second line.

#include <QString>
#include <cstdint>

namespace qlt {

struct BarDataFault {
  static constexpr int16_t kRssEncoding = 5;
  static constexpr int16_t kWrongData = 122;
  static constexpr int16_t kEvenDigits = 123;

  int16_t message = 0;  // kWrongData, kEvenDigits (odd digits in code set C) or kRssEncoding
  QString reason;       // where and why, in the language of LangFlag: the message's second line
};

inline BarDataFault WrongBarData(const QString& reason) { return {BarDataFault::kWrongData, reason}; }

}  // namespace qlt
