#include "symbology/code93/code93_encoder.h"

#include <array>

#include "symbology/linear/bar_data_tokens.h"

namespace qlt {
namespace {

// Values 0 to 42 are these characters; 43 to 46 the shift characters ($) (%) (/) (+).
constexpr std::u16string_view kCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kShiftDollar = 43;
constexpr int kShiftPercent = 44;
constexpr int kShiftSlash = 45;
constexpr int kShiftPlus = 46;
// Module widths (bar, space, bar, space, bar, space) of values 0 to 46.
constexpr std::array<const char16_t*, 47> kModules = {
    u"131112", u"111213", u"111312", u"111411", u"121113", u"121212", u"121311", u"111114",
    u"131211", u"141111", u"211113", u"211212", u"211311", u"221112", u"221211", u"231111",
    u"112113", u"112212", u"112311", u"122112", u"132111", u"111123", u"111222", u"111321",
    u"121122", u"131121", u"212112", u"212211", u"211122", u"211221", u"221121", u"222111",
    u"112122", u"112221", u"122121", u"123111", u"121131", u"311112", u"311211", u"321111",
    u"112131", u"113121", u"211131", u"121221", u"312111", u"311121", u"122211"};
constexpr const char16_t* kStartStop = u"111141";

int LetterValue(int letter) { return 10 + letter - u'A'; }

// Appends the values of one ASCII character; false when it has none.
bool AddCharacter(char16_t c, std::vector<int>& values) {
  const size_t direct = kCharacters.find(c);
  if (direct != std::u16string_view::npos) {
    values.push_back(static_cast<int>(direct));
    return true;
  }
  if (c == 0) {
    values.insert(values.end(), {kShiftPercent, LetterValue(u'U')});
  } else if (c <= 26) {
    values.insert(values.end(), {kShiftDollar, LetterValue(c + 64)});
  } else if (c <= 31) {
    values.insert(values.end(), {kShiftPercent, LetterValue(c + 38)});
  } else if (c <= u',') {
    values.insert(values.end(), {kShiftSlash, LetterValue(c + 32)});
  } else if (c == u':') {
    values.insert(values.end(), {kShiftSlash, LetterValue(u'Z')});
  } else if (c <= u'?') {
    values.insert(values.end(), {kShiftPercent, LetterValue(c + 11)});
  } else if (c == u'@') {
    values.insert(values.end(), {kShiftPercent, LetterValue(u'V')});
  } else if (c >= u'[' && c <= u'_') {
    values.insert(values.end(), {kShiftPercent, LetterValue(c - 16)});
  } else if (c == u'`') {
    values.insert(values.end(), {kShiftPercent, LetterValue(u'W')});
  } else if (c >= u'a' && c <= u'z') {
    values.insert(values.end(), {kShiftPlus, LetterValue(c - 32)});
  } else if (c >= u'{' && c <= 127) {
    values.insert(values.end(), {kShiftPercent, LetterValue(c - 43)});
  } else {
    return false;
  }
  return true;
}

// Check value with weights 1 to maxWeight counted from the right.
int CheckValue(const std::vector<int>& values, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum += *it * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 47;
}

}  // namespace

std::optional<EncodedSymbol> EncodeCode93(QStringView data) {
  const std::optional<std::vector<BarDataItem>> items = ReadBarData(data, false);
  if (!items) return std::nullopt;
  // Code 93 has no function characters: the escapes of functions resolve to nothing, as they do
  // for Code 39 Full ASCII (new data never holds them: its check refuses them).
  const QString characters = BarDataCharacters(*items);
  if (characters.isEmpty()) return std::nullopt;
  std::vector<int> values;
  for (QChar c : characters) {
    if (!AddCharacter(c.unicode(), values)) return std::nullopt;
  }
  values.push_back(CheckValue(values, 20));
  values.push_back(CheckValue(values, 15));
  EncodedSymbol symbol;
  symbol.dataText = characters;
  symbol.pattern.addModules(kStartStop, true);
  for (int value : values) symbol.pattern.addModules(kModules[value], true);
  symbol.pattern.addModules(kStartStop, true);
  symbol.pattern.addBar(RunWidth::Module);  // termination bar
  return symbol;
}

}  // namespace qlt
