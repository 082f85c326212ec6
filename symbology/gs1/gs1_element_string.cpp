#include "symbology/gs1/gs1_element_string.h"

namespace qlt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Number of digits of an application identifier, by its first two digits as GS1 assigns them;
// 0 for prefixes that start no identifier.
int IdentifierDigits(int prefix) {
  if ((prefix >= 0 && prefix <= 4) || (prefix >= 10 && prefix <= 22) || prefix == 30 ||
      prefix == 37 || prefix >= 90) {
    return 2;
  }
  if ((prefix >= 23 && prefix <= 25) || (prefix >= 40 && prefix <= 42) || prefix == 71) {
    return 3;
  }
  if ((prefix >= 31 && prefix <= 36) || prefix == 39 || prefix == 43 || prefix == 70 ||
      (prefix >= 72 && prefix <= 89)) {
    return 4;
  }
  return 0;
}

// Data length of the identifiers whose length is fixed in advance (so that no function 1
// follows them); 0 for variable-length identifiers.
int PredefinedDataLength(int prefix) {
  switch (prefix) {
    case 0:
      return 18;
    case 1:
    case 2:
    case 3:
      return 14;
    case 4:
      return 16;
    case 20:
      return 2;
    case 41:
      return 13;
    default:
      break;
  }
  if ((prefix >= 11 && prefix <= 19) || (prefix >= 31 && prefix <= 36)) {
    return 6;
  }
  return 0;
}

// Length of the function 1 mark at position i, or 0.
qsizetype MarkAt(const QByteArray& text, qsizetype i, const QByteArray& marks) {
  return marks.contains(text.at(i)) ? 1 : 0;
}

}  // namespace

std::optional<QByteArray> BracketGs1ElementString(const QByteArray& text,
                                                  const QByteArray& fnc1Marks) {
  QByteArray out;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (const qsizetype mark = MarkAt(text, i, fnc1Marks); mark > 0) {
      i += mark;
      continue;
    }
    if (i + 2 > n || !IsDigit(text.at(i)) || !IsDigit(text.at(i + 1))) {
      return std::nullopt;
    }
    const int prefix = (text.at(i) - '0') * 10 + (text.at(i + 1) - '0');
    const int digits = IdentifierDigits(prefix);
    if (digits == 0 || i + digits > n) {
      return std::nullopt;
    }
    const QByteArray identifier = text.mid(i, digits);
    for (const char c : identifier) {
      if (!IsDigit(c)) {
        return std::nullopt;
      }
    }
    i += digits;
    qsizetype end = i;
    if (const int fixed = PredefinedDataLength(prefix); fixed > 0) {
      end = i + fixed;
      if (end > n) {
        return std::nullopt;
      }
      for (qsizetype k = i; k < end; ++k) {
        if (MarkAt(text, k, fnc1Marks) > 0) {
          return std::nullopt;
        }
      }
    } else {
      while (end < n && MarkAt(text, end, fnc1Marks) == 0) {
        ++end;
      }
    }
    if (end == i) {
      return std::nullopt;
    }
    out += '[' + identifier + ']' + text.mid(i, end - i);
    i = end;
  }
  if (out.isEmpty()) {
    return std::nullopt;
  }
  return out;
}

}  // namespace qlt
