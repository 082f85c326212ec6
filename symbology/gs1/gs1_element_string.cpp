/*
 * Turns run-together element strings into the bracketed form libzint reads, and finds an
 * identifier whose field libzint would leave unended. Both go by rules on an identifier's first
 * two digits (gs1_identifiers.h). BracketGs1ElementString walks the text once, field by field.
 * FindLibraryFieldEndFault compares the fixed-length rule with the library's own prefix list, over
 * elements already read.
 */
#include "symbology/gs1/gs1_element_string.h"

#include <QString>

#include "core/user_language_text.h"
#include "symbology/gs1/gs1_identifiers.h"

namespace qlt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first two digits of the identifiers after which libzint writes no FNC1.
bool LibraryEndsFieldItself(QStringView identifier) {
  // This list matches Gs1PredefinedDataLength's prefixes except for 23. So only identifiers
  // beginning 23 get no FNC1 from the library and still have no fixed length here.
  const int prefix = identifier.left(2).toInt();
  return prefix <= 4 || (prefix >= 11 && prefix <= 20) || prefix == 23 || (prefix >= 31 && prefix <= 36) ||
         prefix == 41;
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
    // A mark is skipped wherever no field is open: at the start, after a fixed-length field, or
    // doubled. MarkAt always measures it as 1.
    if (const qsizetype mark = MarkAt(text, i, fnc1Marks); mark > 0) {
      i += mark;
      continue;
    }
    if (i + 2 > n || !IsDigit(text.at(i)) || !IsDigit(text.at(i + 1))) {
      return std::nullopt;
    }
    const QString prefix = QString::fromLatin1(text.mid(i, 2));
    // Unknown here means only that no identifier begins with these two digits; the full identifier
    // is not looked up in the table.
    const int digits = Gs1IdentifierLength(prefix);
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
    // A fixed field takes exactly its count: prefix 01 gives 14, so "0112345678901231" becomes
    // "[01]12345678901231". A mark inside that count means the data is cut short.
    if (const int fixed = Gs1PredefinedDataLength(prefix); fixed > 0) {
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
  // Empty text, or text made only of marks, brackets nothing.
  if (out.isEmpty()) {
    return std::nullopt;
  }
  return out;
}

std::optional<Gs1Fault> FindLibraryFieldEndFault(const std::vector<Gs1Element>& elements) {
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    const QString& identifier = elements[i].identifier;
    // The last element is never looked at, since a field that ends the data needs no separator.
    if (Gs1PredefinedDataLength(identifier) != 0 || !LibraryEndsFieldItself(identifier)) continue;
    return Gs1Fault{identifier,
                    UserText(u"(%1) は最後に置いてください。GS1 DataBar、合成シンボル、GS1 DataMatrix ではそのあとに FNC1 が入らず、続く項目がそのデータと読まれます",
                             u"(%1) must come last: GS1 DataBar, composites and GS1 DataMatrix write no FNC1 after it, so "
                             u"what follows would read as its data")
                        .arg(identifier)};
  }
  return std::nullopt;
}

}  // namespace qlt
