#include "symbology/linear/bar_data_tokens.h"

#include <QString>
#include <array>
#include <utility>

namespace qlt {
namespace {

constexpr std::array<const char16_t*, 32> kControlNames = {
    u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS",  u"HT", u"LF",
    u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
    u"SYN", u"ETB", u"CAN", u"EM",  u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US"};

constexpr std::array<std::pair<const char16_t*, BarToken>, 13> kFunctionNames = {{
    {u"FNC1", BarToken::Fnc1},
    {u"FNC2", BarToken::Fnc2},
    {u"FNC3", BarToken::Fnc3},
    {u"FNC4", BarToken::Fnc4},
    {u"SHIFT", BarToken::Shift},
    {u"A", BarToken::SetA},
    {u"B", BarToken::SetB},
    {u"C", BarToken::SetC},
    {u"STARTA", BarToken::SetA},
    {u"STARTB", BarToken::SetB},
    {u"STARTC", BarToken::SetC},
    {u"STOP", BarToken::Ignored},
    {u"MOD10", BarToken::Ignored},
}};

// The item an escape name stands for, or false when the name is not one of the notation's.
bool ItemForName(QStringView name, BarDataItem& item) {
  for (size_t code = 0; code < kControlNames.size(); ++code) {
    if (name == QStringView(kControlNames[code])) {
      item = {BarToken::Character, static_cast<char16_t>(code)};
      return true;
    }
  }
  if (name == u"DEL") {
    item = {BarToken::Character, 127};
    return true;
  }
  for (const auto& [text, token] : kFunctionNames) {
    if (name == QStringView(text)) {
      item = {token, 0};
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::vector<BarDataItem>> ReadBarData(QStringView data, bool internalForms) {
  std::vector<BarDataItem> items;
  qsizetype i = 0;
  while (i < data.size()) {
    const char16_t c = data[i].unicode();
    if (c != u'@') {
      items.push_back({BarToken::Character, c});
      ++i;
      continue;
    }
    const char16_t next = i + 1 < data.size() ? data[i + 1].unicode() : 0;
    if (next == u'@') {
      items.push_back({BarToken::Character, u'@'});
      i += 2;
      continue;
    }
    if (next == u'<') {
      // No name is longer than "STARTA": a ">" further on closes nothing, and is not looked for.
      constexpr qsizetype kLongestName = 6;
      const qsizetype reach = qMin(kLongestName + 1, data.size() - i - 2);
      const qsizetype found = data.sliced(i + 2, reach).indexOf(u'>');
      const qsizetype close = found < 0 ? -1 : i + 2 + found;
      BarDataItem item;
      if (close > 0 && ItemForName(data.mid(i + 2, close - i - 2), item)) {
        items.push_back(item);
        i = close + 1;
        continue;
      }
    } else if (internalForms && next == u'G') {
      items.push_back({BarToken::Fnc1, 0});
      i += 2;
      continue;
    } else if (internalForms && next == u'C') {
      items.push_back({BarToken::Shift, 0});
      i += 2;
      continue;
    }
    return std::nullopt;  // a lone "@"
  }
  return items;
}

QString BarDataCharacters(const std::vector<BarDataItem>& items) {
  QString text;
  for (const BarDataItem& item : items) {
    if (item.token == BarToken::Character) text += QChar(item.character);
  }
  return text;
}

}  // namespace qlt
