/*
 * Translates data between escape notation, the data a symbol carries, and the internal form, and
 * reports escape faults as numbers. ResolveEscapes and EscapeToCtrlChar both find an escape by its
 * closing ">" and look it up in CtrlCodeTable by row. CtrlCharToEscape reverses EscapeToCtrlChar.
 * All three keep "@@" as one unit, so a literal "@" never merges with the characters after it.
 * CheckEscapeText passes its arguments on to FindEscapeFault.
 */
#include "symbology/escapes/escape_notation.h"

#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/escapes/escape_faults.h"
#include "symbology/escapes/fnc1_escape.h"

namespace qlt {

namespace {

// The bounds check comes first, so a lone "@" at the end of the text is never read as a pair.
bool IsDoubleAt(QStringView text, qsizetype i) {
  return text[i] == u'@' && i + 1 < text.size() && text[i + 1] == u'@';
}

// Rows whose escape the internal form holds as a raw character, and FNC1.
bool IsInternalRow(int row) {
  // Row 0 is left out, so its escape stays as written in the internal form, while rows 1 to the
  // DEL row become raw characters.
  return (row >= 1 && row <= kCtrlCodeDelRow) || row == kCtrlCodeFnc1Row;
}

}  // namespace

QString ResolveEscapes(QStringView text, bool keepFnc1) {
  QString result;
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i] != u'@') {
      result += text[i++];
      continue;
    }
    // Pairs are taken before escapes, so "@@<CR>" resolves to "@" followed by the text "<CR>", not
    // to a carriage return.
    if (IsDoubleAt(text, i)) {
      result += u'@';
      i += 2;
      continue;
    }
    const qsizetype close = EscapeClose(text, i);
    // The row is looked up only when EscapeClose finds a closing position; any other "@" counts as
    // unknown.
    const int row = close < 0 ? -1 : FindCtrlCodeRow(text.sliced(i, close - i + 1));
    if (row < 0) {
      ++i;  // the "@" goes, the rest is copied as text
      continue;
    }
    const QStringView escape = text.sliced(i, close - i + 1);
    // Character rows lie below kCtrlCodeFirstFunctionRow and become their code. Function rows
    // produce nothing, except an exact "@<FNC1>" when keepFnc1 is set.
    if (row < kCtrlCodeFirstFunctionRow) {
      result += QChar(CtrlCodeTable[row].code);
    } else if (keepFnc1 && escape == kFnc1Escape) {
      result += escape;
    }
    i = close + 1;
  }
  return result;
}

QString EscapeToCtrlChar(QStringView text) {
  // The longest escape converted, "@<FNC1>", ends six characters after its "@".
  constexpr qsizetype kReach = 6;
  QString result;
  qsizetype i = 0;
  while (i < text.size()) {
    // A literal "@" keeps its pair, so that "@@G" can never read as FNC1 afterwards.
    if (IsDoubleAt(text, i)) {
      result += QStringLiteral("@@");
      i += 2;
      continue;
    }
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] == u'<') {
      // The window is clamped to the end of the text. For "@<CR" at 0, the reach is min(6, 3) = 3,
      // the slice "<CR" holds no ">", and the text is copied as it is.
      const qsizetype reach = qMin(kReach, text.size() - i - 1);
      const qsizetype close = text.sliced(i + 1, reach).indexOf(u'>');
      if (close >= 0) {
        // close counts from i + 1, where the slice begins, so end is the index of ">" in text.
        const qsizetype end = i + 1 + close;
        const int row = FindCtrlCodeRow(text.sliced(i, end - i + 1));
        // Escapes that are unknown or not internal fall through: the "@" is copied, and the
        // characters after it follow one by one.
        if (row >= 0 && IsInternalRow(row)) {
          result += row == kCtrlCodeFnc1Row ? QStringLiteral("@G")
                                            : QString(QChar(CtrlCodeTable[row].code));
          i = end + 1;
          continue;
        }
      }
    }
    result += text[i++];
  }
  return result;
}

QString CtrlCharToEscape(QStringView text) {
  QString result;
  qsizetype i = 0;
  while (i < text.size()) {
    const char16_t c = text[i].unicode();
    // For codes 1 to 31 the table row equals the character code, so the code indexes CtrlCodeTable
    // directly.
    if (c >= 1 && c <= 31) {
      result += CtrlCodeTable[c].escape;
    } else if (c == 127) {
      result += CtrlCodeTable[kCtrlCodeDelRow].escape;
    } else if (IsDoubleAt(text, i)) {
      result += QStringLiteral("@@");
      // This extra step, together with the one at the end of the loop, consumes both characters of
      // the pair. As a result "@@G" gives "@@G" and not an FNC1.
      ++i;
    } else if (c == u'@' && i + 1 < text.size() && text[i + 1] == u'G') {
      result += CtrlCodeTable[kCtrlCodeFnc1Row].escape;
      ++i;
    } else {
      result += text[i];
    }
    ++i;
  }
  return result;
}

int16_t CheckEscapeText(QStringView text, int16_t startSet, int16_t fullAsciiFlag) {
  // Any flag other than 1 is judged as Code 128 (not GS1-128). No fault gives 0, and otherwise the
  // fault's -1 or -2 is returned.
  const std::optional<EscapeFault> fault =
      FindEscapeFault(text, startSet, fullAsciiFlag == 1 ? EscapedSymbol::kFullAscii : EscapedSymbol::kCode128);
  return fault ? fault->result : int16_t{0};
}

}  // namespace qlt
