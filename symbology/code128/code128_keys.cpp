#include "symbology/code128/code128_keys.h"

#include <array>

#include "core/bar_types.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

// The marks of code set A (codes 32 to 95); its control characters are written as escapes.
constexpr QStringView kSetAMarks = u" !\"#$%&'()*+,-./:;<=>?@[\\]^_";
constexpr QStringView kSetC = u"@<>ABCFNMOD";  // set C lets its escapes be typed: @<A> to @<C>, @<FNC1>, @<MOD10>

constexpr KeyRow kSetAKeys = Keys(true, kUpperCase, kSetAMarks);
constexpr KeyRow kSetCKeys = Keys(true, kNoLetters, kSetC);

constexpr std::array<QStringView, 5> kSetCEscapes = {u"@<A>", u"@<B>", u"@<C>", u"@<FNC1>", u"@<MOD10>"};

bool StartsSetCEscape(QStringView typed) {
  for (const QStringView escape : kSetCEscapes) {
    if (escape.startsWith(typed)) return true;
  }
  return false;
}

// In code set C: a digit, or the next character of a set C escape being typed.
bool TakenInSetC(int16_t key, QStringView before) {
  if (key >= u'0' && key <= u'9') return true;
  if (key == u'@') return true;
  const qsizetype at = before.lastIndexOf(u'@');
  if (at < 0) return false;
  const QStringView open = before.mid(at);
  if (open.contains(u'>')) return false;
  const QChar typed(static_cast<char16_t>(key));
  return StartsSetCEscape(open.toString() + typed);
}

}  // namespace

int16_t RejectedInCodeSet(int16_t key, int16_t variant) {
  switch (variant) {
    case CodeSet::kA: return Reject(Accepted(kSetAKeys, key));
    case CodeSet::kB: case CodeSet::kAuto: return Reject(Accepted(kPrintableAsciiKeys, key));
    case CodeSet::kC: return Reject(Accepted(kSetCKeys, key));
    default: return 1;
  }
}

int16_t RejectedInCodeSetAfter(int16_t key, int16_t variant, QStringView before) {
  const int16_t set = CodeSetAtEndOf(before, variant);
  if (set == CodeSet::kC) return TakenInSetC(key, before) ? 0 : 1;
  return RejectedInCodeSet(key, set);
}

}  // namespace qlt
