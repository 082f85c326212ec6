#include "symbology/databar/databar_gs1_data.h"

#include "core/bar_types.h"
#include "symbology/databar/databar_fnc1.h"

namespace qlt {

namespace {

// Stands for FNC1 while the element strings are checked: a character no data can hold, so that
// no character typed can pass for one.
constexpr QChar kFnc1Mark(0xFFFF);

// The element strings with FNC1 only between them. GS1 DataBar carries no FNC1 of its own: its
// library takes one only as the end of a field, and one at the start, at the end or after
// another marks nothing and is dropped there.
QString BetweenFieldsOnly(const QString& marked) {
  QString elements;
  elements.reserve(marked.size());
  for (const QChar c : marked) {
    if (c == kFnc1Mark && (elements.isEmpty() || elements.back() == kFnc1Mark)) continue;
    elements += c;
  }
  if (elements.endsWith(kFnc1Mark)) elements.chop(1);
  return elements;
}

std::optional<Gs1Fault> ElementFault(QStringView elements) {
  return CheckGs1ElementString(BetweenFieldsOnly(ReplaceFnc1(elements, QStringView(&kFnc1Mark, 1))), kFnc1Mark);
}

}  // namespace

std::optional<Gs1Fault> FindDataBarGs1Fault(int barType, QStringView data) {
  const qsizetype bar = data.indexOf(u'|');
  const QStringView linear = bar < 0 ? data : data.left(bar);
  if (barType == BarType::kDataBarExpanded) {
    if (std::optional<Gs1Fault> fault = ElementFault(linear)) return fault;
  }
  if (bar >= 0) return ElementFault(data.mid(bar + 1));
  return std::nullopt;
}

}  // namespace qlt
