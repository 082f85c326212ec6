#include "content/bar_data_keys.h"

#include <array>

#include "symbology/escapes/escape_notation.h"
#include "symbology/bar_type_descriptor.h"
#include "core/parts_rec.h"
#include "symbology/key_rejection.h"

namespace qlt {

namespace {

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

int16_t IsBarDataKeyRejected(int16_t barType, int16_t variant, int16_t key, QStringView before) {
  if (key == kBackspaceKey) return 0;
  if (!BarTypeHas(barType, BarCap::kCodeSets)) return IsKeyRejected(PartKind::kBarcode, barType, key, variant);
  int16_t set = GetCodeSet(before, static_cast<int16_t>(qMin<qsizetype>(before.size(), 32767)));
  if (set < 0) set = variant;
  if (set == CodeSet::kC) return TakenInSetC(key, before) ? 0 : 1;
  return IsKeyRejected(PartKind::kBarcode, barType, key, set);
}

}  // namespace qlt
