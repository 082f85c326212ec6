/*
 * Turns Code 39 data into a bar pattern. Each character's index in kCharacters is both its check
 * value and the index of its nine elements. The values are framed by start/stop, take an optional
 * modulus 43 check before the stop, and are joined by inter-character gaps.
 */
#include "symbology/code39/code39_encoder.h"

#include <array>

namespace qlt {
namespace {

// Characters in the order of their check values 0 to 42, then the start/stop "*"; nine
// elements each (bar, space, ..., bar).
constexpr std::u16string_view kCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr std::array<const char16_t*, 44> kElements = {
    u"nnnwwnwnn", u"wnnwnnnnw", u"nnwwnnnnw", u"wnwwnnnnn", u"nnnwwnnnw", u"wnnwwnnnn",
    u"nnwwwnnnn", u"nnnwnnwnw", u"wnnwnnwnn", u"nnwwnnwnn", u"wnnnnwnnw", u"nnwnnwnnw",
    u"wnwnnwnnn", u"nnnnwwnnw", u"wnnnwwnnn", u"nnwnwwnnn", u"nnnnnwwnw", u"wnnnnwwnn",
    u"nnwnnwwnn", u"nnnnwwwnn", u"wnnnnnnww", u"nnwnnnnww", u"wnwnnnnwn", u"nnnnwnnww",
    u"wnnnwnnwn", u"nnwnwnnwn", u"nnnnnnwww", u"wnnnnnwwn", u"nnwnnnwwn", u"nnnnwnwwn",
    u"wwnnnnnnw", u"nwwnnnnnw", u"wwwnnnnnn", u"nwnnwnnnw", u"wwnnwnnnn", u"nwwnwnnnn",
    u"nwnnnnwnw", u"wwnnnnwnn", u"nwwnnnwnn", u"nwnwnwnnn", u"nwnwnnnwn", u"nwnnnwnwn",
    u"nnnwnwnwn", u"nwnnwnwnn"};
constexpr int kStartStop = 43;

}  // namespace

std::optional<EncodedSymbol> EncodeCode39(QStringView data, bool check) {
  if (data.isEmpty()) return std::nullopt;
  std::vector<int> values{kStartStop};
  int sum = 0;
  for (QChar c : data) {
    const size_t value = kCharacters.find(c.unicode());
    // A "*" in the data is refused, because find would return 43 for it and put a start/stop
    // inside the symbol.
    if (value == std::u16string_view::npos || value == kStartStop) return std::nullopt;
    values.push_back(static_cast<int>(value));
    sum += static_cast<int>(value);
  }
  EncodedSymbol symbol;
  symbol.startText = QChar(u'*');
  symbol.dataText = data.toString();
  symbol.stopText = QChar(u'*');
  if (check) {
    // E.g. for "AB" the sum is 10 + 11 = 21, so the check value is 21 and its character is "L".
    values.push_back(sum % 43);
    symbol.checkText = QChar(kCharacters[sum % 43]);
  }
  values.push_back(kStartStop);
  for (size_t i = 0; i < values.size(); ++i) {
    // A gap goes before every character but the first, so none trails the stop.
    if (i > 0) symbol.pattern.addSpace(RunWidth::Gap);
    symbol.pattern.addNarrowWide(kElements[values[i]], true);
  }
  return symbol;
}

}  // namespace qlt
