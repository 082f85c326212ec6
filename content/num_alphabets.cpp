#include "content/num_alphabets.h"

#include <algorithm>
#include <cmath>

#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr QStringView kAllDigits = u"0123456789";
constexpr QStringView kAllLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kAlnumCount = 36;

const QString& PatternAlphabet(int16_t pattern, const NumAlphabets& alphabets) {
  switch (pattern) {
    case 0: return alphabets.digits;
    case 1: return alphabets.letters;
    default: return alphabets.alnum;
  }
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

QString MapSlots(QStringView text, const QString& from, const QString& to) {
  QString result;
  for (const QChar c : text) {
    const qsizetype slot = from.indexOf(c);
    if (slot >= 0 && slot < to.size()) result += to[slot];
  }
  return result;
}

template <typename Test>
int16_t AllPass(QStringView text, Test test) {
  for (const QChar c : text) {
    if (!test(c)) return 0;
  }
  return -1;
}

}  // namespace

NumAlphabets MakeNumAlphabets(QStringView skip) {
  NumAlphabets alphabets;
  for (const QChar c : kAllDigits) {
    if (skip.contains(c)) continue;
    alphabets.digits += c;
    alphabets.alnum += c;
  }
  for (const QChar c : kAllLetters) {
    if (skip.contains(c)) continue;
    alphabets.letters += c;
    alphabets.alnum += c;
  }
  return alphabets;
}

NumAlphabets MakeCustomAlphabet(QStringView alphabet) {
  NumAlphabets alphabets = MakeNumAlphabets({});
  alphabets.custom = alphabet.first(qMin<qsizetype>(alphabet.size(), kAlnumCount)).toString();
  return alphabets;
}

int NumBase(int16_t pattern, int b) {
  switch (pattern) {
    case 0: return 10 - b;
    case 1: return 26 - b;
    case 2: return 36 - b;
    default: return 0;
  }
}

QString NumValueToText(QStringView text, int16_t pattern, int b, const NumAlphabets& alphabets) {
  return NumValueToText(Val(text), pattern, b, alphabets);
}

QString NumValueToText(double value, int16_t pattern, int b, const NumAlphabets& alphabets) {
  const int base = NumBase(pattern, b);
  const QString& alphabet = PatternAlphabet(pattern, alphabets);
  // A base below 2 never reaches a single digit; a base beyond the alphabet has no character
  // for its upper digits.
  if (base < 2 || base > alphabet.size() || !(value >= 0)) return {};
  double v = std::floor(value);
  QString result;
  while (v >= base) {
    const double digit = v - base * std::floor(v / base);
    result.prepend(alphabet[static_cast<qsizetype>(digit)]);
    v = std::floor(v / base);
  }
  if (v != 0 || result.isEmpty()) result.prepend(alphabet[static_cast<qsizetype>(v)]);
  return result;
}

double NumTextToValue(QStringView text, int16_t pattern, int b, const NumAlphabets& alphabets) {
  if (pattern < 0 || pattern > 2) return 0;
  const int base = NumBase(pattern, b);
  const QString& alphabet = PatternAlphabet(pattern, alphabets);
  const qsizetype usableCount = std::clamp<qsizetype>(base, 0, alphabet.size());
  const QStringView usable = QStringView(alphabet).first(usableCount);
  double value = 0;
  double weight = 1;
  for (qsizetype i = text.size() - 1; i >= 0; --i) {
    const qsizetype slot = usable.indexOf(text[i]);
    if (slot > 0) value += static_cast<double>(slot) * weight;
    weight *= base;
  }
  return value;
}

QString CustomToStdText(QStringView text, const NumAlphabets& alphabets) {
  return MapSlots(text, alphabets.custom, alphabets.alnum);
}

QString StdToCustomText(QStringView text, const NumAlphabets& alphabets) {
  return MapSlots(text, alphabets.alnum, alphabets.custom);
}

int16_t IsAllDigits(QStringView text) { return AllPass(text, IsDigit); }
int16_t IsAllLetters(QStringView text) { return AllPass(text, IsLetter); }
int16_t IsAllAlnum(QStringView text) { return AllPass(text, [](QChar c) { return IsDigit(c) || IsLetter(c); }); }

}  // namespace qlt
