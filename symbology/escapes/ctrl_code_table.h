#pragma once
// The escape names of control characters and barcode functions ("@<CR>", "@<FNC1>", ...).
// Rows 0 to 32 stand for a character (their code: 0 to 31, then 127); rows 33 to 45 stand for a
// barcode function and hold only the escape. Readers rely on this row order.

#include <QString>
#include <array>
#include <cstdint>

namespace qlt {

struct CtrlCodeRec {
  int16_t code = 0;
  QString name;
  QString escape;
};

inline constexpr int kCtrlCodeRows = 46;
inline constexpr int kCtrlCodeDelRow = 32;
inline constexpr int kCtrlCodeFirstFunctionRow = 33;
// Rows of the barcode functions that readers single out.
inline constexpr int kCtrlCodeFnc1Row = 33;
inline constexpr int kCtrlCodeSetARow = 38;  // "@<A>", then "@<B>", "@<C>"
inline constexpr int kCtrlCodeMod10Row = 45;

inline std::array<CtrlCodeRec, kCtrlCodeRows> CtrlCodeTable;

void InitCtrlCodeTable();

// The row whose escape equals the text exactly, or -1.
int FindCtrlCodeRow(QStringView escape);

// The length of the longest escape of the table, "@<STARTA>".
inline constexpr qsizetype kLongestEscape = 9;

// The index of the ">" that may close an escape beginning at `at`: the first one no further
// than the longest escape reaches (none further can close one), or -1. Reading escapes so costs
// the same for every "@" whatever follows it.
qsizetype EscapeClose(QStringView text, qsizetype at);

}  // namespace qlt
