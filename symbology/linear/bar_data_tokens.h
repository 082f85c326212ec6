#pragma once
// Reads the data text handed to the bar encoders: plain and raw control characters, the escape
// notation ("@<CR>", "@<FNC1>", "@<A>", "@@" for one "@") and, in Code 128 data, the engine's
// internal forms ("@G" for FNC1, "@C" before one character shifted into the other of sets A
// and B), one token per character or function.

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qlt {

enum class BarToken {
  Character,  // a data character
  Fnc1,
  Fnc2,
  Fnc3,
  Fnc4,
  Shift,  // the next character in the other of sets A and B ("@<SHIFT>", "@C")
  SetA,   // "@<A>" and "@<STARTA>"
  SetB,
  SetC,
  Ignored  // "@<STOP>" and "@<MOD10>": markers with nothing to encode
};

struct BarDataItem {
  BarToken token = BarToken::Character;
  char16_t character = 0;
};

// internalForms: "@G" and "@C" are read as FNC1 and a shift (Code 128 data, which the engine
// prepares); otherwise the data is plain escape notation. Nothing when an "@" starts neither
// "@@" nor a name of the notation: such data holds no symbol, for any reading of it would put
// other data into the bars than was typed.
std::optional<std::vector<BarDataItem>> ReadBarData(QStringView data, bool internalForms);

// The data characters only, functions left out: the text a human-readable line shows.
QString BarDataCharacters(const std::vector<BarDataItem>& items);

}  // namespace qlt
