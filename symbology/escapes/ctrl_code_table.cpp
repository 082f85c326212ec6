/*
 * Fills the shared CtrlCodeTable with the character and function escapes, and looks up rows by
 * their exact escape text. The escape helpers read the table, so InitCtrlCodeTable must have run
 * before they are used. kResetTable registers a lambda with ResetWithGlobals that empties the
 * table.
 */
#include "symbology/escapes/ctrl_code_table.h"

#include "platform/reset_with_globals.h"

namespace qlt {

namespace {

constexpr const char* kCharacterNames[kCtrlCodeFirstFunctionRow] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "DEL",
};

constexpr const char* kFunctionNames[kCtrlCodeRows - kCtrlCodeFirstFunctionRow] = {
    "FNC1", "FNC2", "FNC3", "FNC4", "SHIFT", "A", "B", "C", "STOP", "STARTA", "STARTB", "STARTC",
    "MOD10",
};

QString Escape(const char* name) {
  return QStringLiteral("@<") + QLatin1StringView(name) + QLatin1Char('>');
}

const ResetWithGlobals kResetTable([] { CtrlCodeTable = {}; });

}  // namespace

void InitCtrlCodeTable() {
  for (int row = 0; row < kCtrlCodeFirstFunctionRow; ++row) {
    // Row 32 holds DEL with code 127; every other character row's code equals its row number.
    CtrlCodeTable[row] = {static_cast<int16_t>(row == kCtrlCodeDelRow ? 127 : row),
                          QLatin1StringView(kCharacterNames[row]), Escape(kCharacterNames[row])};
  }
  for (int row = kCtrlCodeFirstFunctionRow; row < kCtrlCodeRows; ++row) {
    // Function rows hold code 0 and no name, only their escape.
    CtrlCodeTable[row] = {0, QString(), Escape(kFunctionNames[row - kCtrlCodeFirstFunctionRow])};
  }
}

qsizetype EscapeClose(QStringView text, qsizetype at) {
  if (at < 0 || at >= text.size()) return -1;
  // Only the next kLongestEscape characters are searched. Example: at the "@" of "@<STARTA>x", the
  // nine-character window ends at the '>', so the result is at + 8.
  const qsizetype close = text.sliced(at, qMin(kLongestEscape, text.size() - at)).indexOf(u'>');
  return close < 0 ? -1 : at + close;
}

int FindCtrlCodeRow(QStringView escape) {
  for (int row = 0; row < kCtrlCodeRows; ++row) {
    // A linear scan that returns the first exact match, compared case-sensitively.
    if (CtrlCodeTable[row].escape == escape) return row;
  }
  return -1;
}

}  // namespace qlt
