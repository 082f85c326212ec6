#include "symbology/databar/databar_gs1_data.h"

#include "core/bar_types.h"
#include "core/user_language_text.h"
#include "symbology/databar/databar_fnc1.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/gs1/gs1_element_string.h"
#include "symbology/gs1/gs1_linters.h"

namespace qlt {

namespace {

// Stands for FNC1 while the element strings are checked: a character no data can hold, so that
// no character typed can pass for one.
constexpr QChar kFnc1Mark(0xFFFF);
constexpr qsizetype kItemDigits = 13;
constexpr qsizetype kMostLinear = 74;
constexpr qsizetype kMostComposite = 338;
const QString kGtinIdentifier = QStringLiteral("01");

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

Gs1Reading Read(QStringView elements) {
  return ReadGs1ElementStrings(BetweenFieldsOnly(ReplaceFnc1(elements, QStringView(&kFnc1Mark, 1))), kFnc1Mark);
}

// The fourteen digits of the (01) an item number stands for: thirteen digits and their check
// digit, fourteen digits, or the fourteen after a written "01"; nothing for other data, which
// the library judges as it encodes it.
std::optional<QString> ItemGtin(QStringView item) {
  constexpr qsizetype kWithCheckDigit = kItemDigits + 1;
  if (!IsDigitText(item)) return std::nullopt;
  if (item.size() == kItemDigits) return item.toString() + Gs1CheckDigit(item);
  if (item.size() == kWithCheckDigit) return item.toString();
  if (item.size() == kWithCheckDigit + kGtinIdentifier.size() && item.startsWith(kGtinIdentifier)) {
    return item.sliced(kGtinIdentifier.size()).toString();
  }
  return std::nullopt;
}

// The check digit of an item number that has one written.
std::optional<Gs1Fault> ItemCheckDigitFault(QStringView item) {
  const std::optional<QString> gtin = ItemGtin(item);
  if (!gtin || item.size() == kItemDigits) return std::nullopt;
  const std::optional<QString> reason = Gs1LintFault(Gs1Lint::kCheckDigit, u'(' + kGtinIdentifier + u')', *gtin);
  if (!reason) return std::nullopt;
  return Gs1Fault{kGtinIdentifier, *reason};
}

// GS1 DataBar encodes the characters of GS1's set of 82: of GS1 data only the "#" of the set of
// 39 lies outside it.
std::optional<Gs1Fault> CarriageFault(const std::vector<Gs1Element>& elements) {
  for (const Gs1Element& element : elements) {
    if (!element.data.contains(u'#')) continue;
    return Gs1Fault{element.identifier, UserText(u"(%1): GS1 DataBar は「#」を表せません。GS1-128 などを使ってください",
                                                 u"(%1): GS1 DataBar cannot carry \"#\": use GS1-128 or another symbol")
                                            .arg(element.identifier)};
  }
  return std::nullopt;
}

}  // namespace

Gs1Reading ReadDataBarGs1Data(int barType, QStringView data) {
  const qsizetype bar = data.indexOf(u'|');
  const QStringView linear = bar < 0 ? data : data.left(bar);
  const QStringView composite = bar < 0 ? QStringView() : data.mid(bar + 1);
  if (std::optional<Gs1Fault> fault = Gs1LengthFault(linear, kMostLinear)) return {{}, fault};
  if (std::optional<Gs1Fault> fault = Gs1LengthFault(composite, kMostComposite)) return {{}, fault};
  Gs1Reading whole;
  if (barType == BarType::kDataBarExpanded) {
    whole = Read(linear);
    if (whole.fault) return whole;
    if ((whole.fault = FindLibraryFieldEndFault(whole.elements))) return whole;
  } else {
    if ((whole.fault = ItemCheckDigitFault(linear))) return whole;
    whole.elements.push_back({kGtinIdentifier, ItemGtin(linear).value_or(linear.toString())});
  }
  if (bar >= 0) {
    const Gs1Reading part = Read(composite);
    whole.elements.insert(whole.elements.end(), part.elements.begin(), part.elements.end());
    if ((whole.fault = part.fault)) return whole;
    if ((whole.fault = FindLibraryFieldEndFault(part.elements))) return whole;
  }
  if ((whole.fault = CarriageFault(whole.elements))) return whole;
  whole.fault = CheckGs1Repeats(whole.elements);
  return whole;
}

std::optional<Gs1Fault> FindDataBarGs1Fault(int barType, QStringView data) { return ReadDataBarGs1Data(barType, data).fault; }

qsizetype DataBarMostCharacters(bool composite) { return kMostLinear + (composite ? 1 + kMostComposite : 0); }

}  // namespace qlt
