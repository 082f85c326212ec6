#include "symbology/codabar/codabar_encoder.h"

#include <array>

namespace qlt {
namespace {

// Characters in the order of their check values 0 to 19, with their seven elements
// (bar, space, bar, space, bar, space, bar).
constexpr std::u16string_view kCharacters = u"0123456789-$:/.+ABCD";
constexpr std::array<const char16_t*, 20> kElements = {
    u"nnnnnww", u"nnnnwwn", u"nnnwnnw", u"wwnnnnn", u"nnwnnwn", u"wnnnnwn", u"nwnnnnw",
    u"nwnnwnn", u"nwwnnnn", u"wnnwnnn", u"nnnwwnn", u"nnwwnnn", u"wnnnwnw", u"wnwnnnw",
    u"wnwnwnn", u"nnwnwnw", u"nnwwnwn", u"nwnwnnw", u"nnnwnww", u"nnnwwwn"};

// The value of a start or stop character, -1 when it is none.
int StartStopValue(QChar c) {
  switch (c.toUpper().unicode()) {
    case u'A':
    case u'T':
      return 16;
    case u'B':
    case u'N':
      return 17;
    case u'C':
    case u'*':
      return 18;
    case u'D':
    case u'E':
      return 19;
    default:
      return -1;
  }
}

int DataValue(QChar c) {
  const size_t at = kCharacters.find(c.unicode());
  return at != std::u16string_view::npos && at < 16 ? static_cast<int>(at) : -1;
}

}  // namespace

std::optional<EncodedSymbol> EncodeCodabar(QChar start, QChar stop, QStringView data, bool check) {
  const int startValue = StartStopValue(start);
  const int stopValue = StartStopValue(stop);
  if (startValue < 0 || stopValue < 0 || data.isEmpty()) return std::nullopt;
  std::vector<int> values{startValue};
  int sum = startValue + stopValue;
  for (QChar c : data) {
    const int value = DataValue(c);
    if (value < 0) return std::nullopt;
    values.push_back(value);
    sum += value;
  }
  EncodedSymbol symbol;
  symbol.startText = start;
  symbol.dataText = data.toString();
  symbol.stopText = stop;
  if (check) {
    const int checkValue = (16 - sum % 16) % 16;
    values.push_back(checkValue);
    symbol.checkText = QChar(kCharacters[checkValue]);
  }
  values.push_back(stopValue);
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) symbol.pattern.addSpace(RunWidth::Gap);
    symbol.pattern.addNarrowWide(kElements[values[i]], true);
  }
  return symbol;
}

}  // namespace qlt
