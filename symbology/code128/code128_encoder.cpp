#include "symbology/code128/code128_encoder.h"

#include <array>
#include <cstdint>

#include "symbology/linear/bar_data_tokens.h"
#include "symbology/gs1/gs1_check_digit.h"

namespace qlt {
namespace {

// Module widths (bar, space, bar, space, bar, space) of the symbol values 0 to 105.
constexpr std::array<const char16_t*, 106> kModules = {
    u"212222", u"222122", u"222221", u"121223", u"121322", u"131222", u"122213", u"122312",
    u"132212", u"221213", u"221312", u"231212", u"112232", u"122132", u"122231", u"113222",
    u"123122", u"123221", u"223211", u"221132", u"221231", u"213212", u"223112", u"312131",
    u"311222", u"321122", u"321221", u"312212", u"322112", u"322211", u"212123", u"212321",
    u"232121", u"111323", u"131123", u"131321", u"112313", u"132113", u"132311", u"211313",
    u"231113", u"231311", u"112133", u"112331", u"132131", u"113123", u"113321", u"133121",
    u"313121", u"211331", u"231131", u"213113", u"213311", u"213131", u"311123", u"311321",
    u"331121", u"312113", u"312311", u"332111", u"314111", u"221411", u"431111", u"111224",
    u"111422", u"121124", u"121421", u"141122", u"141221", u"112214", u"112412", u"122114",
    u"122411", u"142112", u"142211", u"241211", u"221114", u"413111", u"241112", u"134111",
    u"111242", u"121142", u"121241", u"114212", u"124112", u"124211", u"411212", u"421112",
    u"421211", u"212141", u"214121", u"412121", u"111143", u"111341", u"131141", u"114113",
    u"114311", u"411113", u"411311", u"113141", u"114131", u"311141", u"411131", u"211412",
    u"211214", u"211232"};
constexpr const char16_t* kStop = u"2331112";

constexpr int kFnc3 = 96;
constexpr int kFnc2 = 97;
constexpr int kShift = 98;
constexpr int kCodeC = 99;
constexpr int kCodeB = 100;  // FNC4 in set B
constexpr int kCodeA = 101;  // FNC4 in set A
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;

int ValueIn(Code128Set set, char16_t c) {
  if (set == Code128Set::A) {
    if (c < 32) return c + 64;
    if (c <= 95) return c - 32;
  } else if (set == Code128Set::B && c >= 32 && c <= 127) {
    return c - 32;
  }
  return -1;
}

Code128Set OtherOfAB(Code128Set set) { return set == Code128Set::A ? Code128Set::B : Code128Set::A; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

class ValueWriter {
 public:
  explicit ValueWriter(Code128Set start) : set_(start) { values_.push_back(kStartA + static_cast<int>(start)); }

  void changeTo(Code128Set set) {
    if (set == set_) return;
    values_.push_back(set == Code128Set::A ? kCodeA : set == Code128Set::B ? kCodeB : kCodeC);
    set_ = set;
  }

  // A character in set A or B, shifted into the other one when the current set lacks it.
  void addCharacter(char16_t c) {
    if (set_ == Code128Set::C) changeTo(c < 32 ? Code128Set::A : Code128Set::B);
    const int value = ValueIn(set_, c);
    if (value >= 0) {
      values_.push_back(value);
    } else {
      values_.push_back(kShift);
      values_.push_back(ValueIn(OtherOfAB(set_), c));
    }
  }

  void addShifted(char16_t c) {
    values_.push_back(kShift);
    values_.push_back(ValueIn(OtherOfAB(set_), c));
  }

  // FNC2 to FNC4 exist in sets A and B only.
  void addFunction(int valueInA, int valueInB) {
    if (set_ == Code128Set::C) changeTo(Code128Set::B);
    values_.push_back(set_ == Code128Set::A ? valueInA : valueInB);
  }

  void add(int value) { values_.push_back(value); }
  Code128Set set() const { return set_; }

  std::vector<int> finish() {
    // Taken modulo 103 as it goes: the weighted sum of a long symbol passes any integer's range.
    int64_t sum = values_[0];
    for (size_t i = 1; i < values_.size(); ++i) sum = (sum + static_cast<int64_t>(i % 103) * values_[i]) % 103;
    values_.push_back(static_cast<int>(sum));
    return values_;
  }

 private:
  Code128Set set_;
  std::vector<int> values_;
};

Code128Set SetOf(BarToken token) {
  return token == BarToken::SetA ? Code128Set::A : token == BarToken::SetB ? Code128Set::B : Code128Set::C;
}

bool IsSetToken(BarToken token) {
  return token == BarToken::SetA || token == BarToken::SetB || token == BarToken::SetC;
}

BarPattern PatternOf(const std::vector<int>& values) {
  constexpr qsizetype kRunsOfValue = 6;
  constexpr qsizetype kRunsOfStop = 7;
  BarPattern pattern;
  pattern.reserve(values.size() * kRunsOfValue + kRunsOfStop);
  for (int value : values) pattern.addModules(QStringView(kModules[static_cast<std::size_t>(value)], kRunsOfValue), true);
  pattern.addModules(QStringView(kStop, kRunsOfStop), true);
  return pattern;
}

// The symbol values of data read into items; nothing when a character or function cannot be
// encoded where it stands.
std::optional<std::vector<int>> ValuesOf(Code128Set start, const std::vector<BarDataItem>& items) {
  bool hasCharacter = false;
  for (const BarDataItem& item : items) {
    if (item.token != BarToken::Character) continue;
    if (item.character > 127) return std::nullopt;
    hasCharacter = true;
  }
  if (!hasCharacter) return std::nullopt;

  size_t i = 0;
  // A change of set before any data chooses the start character instead.
  for (; i < items.size() && IsSetToken(items[i].token); ++i) start = SetOf(items[i].token);
  ValueWriter writer(start);
  for (; i < items.size(); ++i) {
    const BarDataItem& item = items[i];
    const bool nextIsCharacter = i + 1 < items.size() && items[i + 1].token == BarToken::Character;
    switch (item.token) {
      case BarToken::Character:
        if (writer.set() == Code128Set::C && IsDigit(item.character) && nextIsCharacter &&
            IsDigit(items[i + 1].character)) {
          writer.add((item.character - u'0') * 10 + (items[i + 1].character - u'0'));
          ++i;
        } else {
          writer.addCharacter(item.character);
        }
        break;
      case BarToken::Shift:
        // A shift applies to one character of the other of sets A and B; without one it would
        // be lost from the symbol.
        if (writer.set() == Code128Set::C || !nextIsCharacter ||
            ValueIn(OtherOfAB(writer.set()), items[i + 1].character) < 0) {
          return std::nullopt;
        }
        writer.addShifted(items[i + 1].character);
        ++i;
        break;
      case BarToken::Fnc1:
        writer.add(kFnc1);
        break;
      case BarToken::Fnc2:
        writer.addFunction(kFnc2, kFnc2);
        break;
      case BarToken::Fnc3:
        writer.addFunction(kFnc3, kFnc3);
        break;
      case BarToken::Fnc4:
        writer.addFunction(kCodeA, kCodeB);
        break;
      case BarToken::SetA:
      case BarToken::SetB:
      case BarToken::SetC:
        writer.changeTo(SetOf(item.token));
        break;
      case BarToken::Ignored:
        break;
    }
  }
  return writer.finish();
}

}  // namespace

std::optional<std::vector<int>> Code128Values(Code128Set start, QStringView data) {
  const std::optional<std::vector<BarDataItem>> items = ReadBarData(data, true);
  if (!items) return std::nullopt;
  return ValuesOf(start, *items);
}

std::optional<EncodedSymbol> EncodeCode128(Code128Set start, QStringView data) {
  const std::optional<std::vector<BarDataItem>> items = ReadBarData(data, true);
  if (!items) return std::nullopt;
  const std::optional<std::vector<int>> values = ValuesOf(start, *items);
  if (!values) return std::nullopt;
  EncodedSymbol symbol;
  symbol.pattern = PatternOf(*values);
  symbol.dataText = BarDataCharacters(*items);
  return symbol;
}

std::optional<EncodedSymbol> EncodeSscc18(QStringView data) {
  if (!IsDigitText(data) || (data.size() != 17 && data.size() != 18)) return std::nullopt;
  const QChar check = Gs1CheckDigit(data.left(17));
  if (data.size() == 18 && data[17] != check) return std::nullopt;
  const QString digits = data.left(17).toString() + check;
  const std::optional<std::vector<int>> values = Code128Values(Code128Set::C, QStringLiteral("@G00") + digits);
  if (!values) return std::nullopt;
  EncodedSymbol symbol;
  symbol.pattern = PatternOf(*values);
  symbol.dataText = QStringLiteral("(00)") + digits;
  return symbol;
}

}  // namespace qlt
