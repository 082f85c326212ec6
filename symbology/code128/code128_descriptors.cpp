#include "symbology/code128/code128_descriptors.h"

#include "core/user_language_text.h"
#include "symbology/check_characters.h"
#include "symbology/code128/code128_auto_sets.h"
#include "symbology/code128/code128_keys.h"
#include "symbology/code128/gs1_128_fnc1.h"
#include "symbology/ean_upc/ean_upc_data_faults.h"
#include "symbology/escapes/escaped_data_fault.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/gs1/gs1_element_check.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

constexpr int kSsccStartSet = 3;
constexpr qsizetype kSsccDigits = 17;  // without the check digit

// Stands for FNC1 in GS1-128 element strings while they are checked: no data character is it.
constexpr QChar kFnc1Mark(0xFFFF);
constexpr int16_t kMostSetsData = 250;
constexpr uint32_t kWithSets = BarCap::kLinear | BarCap::kCodeSets | BarCap::kEscapes | BarCap::kHidesCheck;

// The start set of the part's code set, with the data AUTO chose its sets for.
LinearRequest SetsRequest(const PartsRec& part, const QString& data) {
  LinearRequest request{.type = {.symbology = LinearSymbology::Code128, .variant = part.iCode128Set}, .data = data};
  if (part.iCode128Set == CodeSet::kAuto) {
    const Code128Choice choice = SelectCode128Sets(data, part.iBarType);
    request.type.variant = choice.startSet - 1;
    request.data = choice.text;
  }
  return request;
}

std::optional<LinearRequest> Code128Request(const PartsRec& part, const QString& data) {
  return SetsRequest(part, data);
}

// The symbol's own FNC1 first, one that begins the data being that one; a last one separates
// nothing and is left out, in any code sets as AUTO leaves it out. The line may show the GS1
// bracketed text instead of the data.
std::optional<LinearRequest> Ean128Request(const PartsRec& part, const QString& data) {
  QStringView kept = WithoutLeadingFnc1(data);
  if (EndsWithEscaped(kept, kFnc1Escape)) kept.chop(kFnc1Escape.size());
  LinearRequest request = SetsRequest(part, kept.toString());
  request.data = kFnc1Escape.toString() + request.data;
  if (part.iHumanRead == 1 && part.bHumanAiBracket == 1) {
    request.humanText = part.sEanHumData;
    request.humanMode = part.iHumanPosi == 1 ? 4 : 2;
  }
  return request;
}

std::optional<LinearRequest> Sscc18Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code128, .variant = kSsccStartSet}, .data = data};
}

constexpr int16_t kWeight2 = 0;  // weight flag + 2 is the weight
constexpr int16_t kWeight3 = 1;

// In set C, by iCheckOpt: 1 nothing added; 2 and 3 the modulus 10 weight 2 digit, 4 and 5 the
// Luhn digit, 6 and 7 the modulus 10 weight 3 digit, computed over the data and appended; data
// of an even length gets "@<A>" (2, 4, 6) or "@<B>" (3, 5, 7) before the digit, so that the
// digit is encoded in that set.
QString SetCData(const PartsRec& part, const QString& data) {
  if (part.iCode128Set != CodeSet::kC) return data;
  int16_t digit = 0;
  switch (part.iCheckOpt) {
    case 2:
    case 3: digit = Mod10WeightCheck(data, kWeight2); break;
    case 4:
    case 5: digit = LuhnCheck(data); break;
    case 6:
    case 7: digit = Mod10WeightCheck(data, kWeight3); break;
    default: return data;
  }
  const bool setA = part.iCheckOpt % 2 == 0;
  const QString change = data.size() % 2 == 0 ? (setA ? QStringLiteral("@<A>") : QStringLiteral("@<B>")) : QString();
  return data + change + QString::number(digit);
}

// Control codes stand in set A; in the grid's cells and the dialog also where AUTO may choose it.
bool ControlCodes(int16_t codeSet, bool cellRule) {
  return codeSet == CodeSet::kA || (cellRule && codeSet == CodeSet::kAuto);
}

// The element strings the symbol carries, wherever its data comes from: a stored document's
// as well, since a GS1-128 symbol of other data than meant is wrong output, however well it
// reads. A last FNC1 separates nothing and is left out of the symbol, whatever its code sets.
Gs1Reading Ean128Gs1Reading(const PartsRec&, QStringView data) {
  if (std::optional<Gs1Fault> fault = Gs1LengthFault(data, kMostSetsData)) return {{}, fault};
  QStringView after = data;
  if (std::optional<Gs1Fault> fault = TakeLeadingFnc1(after)) return {{}, fault};
  QString elements = Gs1ElementText(after, kFnc1Mark);
  DropEndingFnc1(elements, kFnc1Mark);
  return CheckGs1ElementString(elements, kFnc1Mark);
}

// Escapes and code sets, then the element strings the symbol carries.
std::optional<BarDataFault> Ean128Fault(const PartsRec& part, QStringView data, EscapeJudgement judgement) {
  if (std::optional<BarDataFault> fault = FindEscapedDataFault(part, data, judgement)) return fault;
  if (const std::optional<Gs1Fault> gs1 = Ean128Gs1Reading(part, data).fault) return WrongBarData(gs1->reason);
  return std::nullopt;
}

// Why the check digit of digits of the SSCC, when it is written, is wrong: in the same words for
// data typed and data printed.
std::optional<QString> SsccCheckDigitFault(QStringView digits) {
  if (digits.size() != kSsccDigits + 1) return std::nullopt;
  const QChar expected = Gs1CheckDigit(digits.first(kSsccDigits));
  if (digits.back() == expected) return std::nullopt;
  return CheckDigitReason(expected, digits.back());
}

std::optional<BarDataFault> Sscc18Fault(const PartsRec&, QStringView data, EscapeJudgement) {
  for (const QChar c : data) {
    if (c < u'0' || c > u'9') return WrongBarData(DigitsOnlyReason(c));
  }
  if (data.size() != kSsccDigits && data.size() != kSsccDigits + 1) {
    return WrongBarData(UserText(u"データは 17 桁（検査数字を付けて 18 桁）です（%1 桁あります）",
                                 u"the data takes 17 digits (18 with the check digit); %1 given")
                            .arg(data.size()));
  }
  if (std::optional<QString> reason = SsccCheckDigitFault(data)) return WrongBarData(*reason);
  return std::nullopt;
}

// The check digit of the SSCC, when it is written, as (00) holds it.
Gs1Reading Sscc18Gs1Reading(const PartsRec&, QStringView data) {
  const QString identifier = QStringLiteral("00");
  if (!IsDigitText(data)) return {};
  if (std::optional<QString> reason = SsccCheckDigitFault(data)) return {{}, Gs1Fault{identifier, *reason}};
  return {{{identifier, data.toString()}}, std::nullopt};
}

std::optional<BarDataFault> NumberedSscc18Fault(const PartsRec&, QStringView data) {
  if (data.size() != kSsccDigits + 1) return std::nullopt;
  return WrongBarData(NumberedCheckDigitReason(kSsccDigits));
}

// The check-character choices of code set C.
constexpr CheckOptionText kSetCCheckOptions[] = {
    {u"MOD103", u"MOD103"},
    {u"MOD10 ｳｴｲﾄ2(偶数時、最後をCodeA)+MOD103", u"MOD10 Weight2 (CodeA last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ2(偶数時、最後をCodeB)+MOD103", u"MOD10 Weight2 (CodeB last if even)+MOD103"},
    {u"ﾙｰﾝｽﾞ(偶数時、最後をCodeA)+MOD103", u"Luhn (CodeA last if even)+MOD103"},
    {u"ﾙｰﾝｽﾞ(偶数時、最後をCodeB)+MOD103", u"Luhn (CodeB last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ3(偶数時、最後をCodeA)+MOD103", u"MOD10 Weight3 (CodeA last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ3(偶数時、最後をCodeB)+MOD103", u"MOD10 Weight3 (CodeB last if even)+MOD103"},
};

// Code 128 and EAN-128: the same sets, keys, check choices and rows; they differ in their
// symbol, the escapes their data may hold and its checks.
constexpr BarTypeDescriptor WithCodeSets(int16_t type, const char16_t* name,
                                         std::optional<LinearRequest> (*request)(const PartsRec&, const QString&),
                                         EscapedSymbol escapes,
                                         std::optional<BarDataFault> (*fault)(const PartsRec&, QStringView,
                                                                              EscapeJudgement),
                                         Gs1Reading (*gs1)(const PartsRec&, QStringView), bool elementStrings) {
  return {.type = type,
          .japaneseName = name,
          .englishName = name,
          .caps = kWithSets,
          .maxLength = kMostSetsData,
          .linearRequest = request,
          .prepareData = SetCData,
          .keyRejected = RejectedInCodeSet,
          .keyRejectedAfter = RejectedInCodeSetAfter,
          .controlCodes = ControlCodes,
          .escapes = escapes,
          .dataFault = fault,
          .gs1Reading = gs1,
          .holdsElementStrings = elementStrings,
          .linksGs1 = elementStrings,
          .layout = {.check = CheckChoice::kFixedUsed, .codeSets = true, .removesSeparators = true},
          .checkOptions = kSetCCheckOptions};
}

}  // namespace

constinit const BarTypeDescriptor kCode128Descriptor =
    WithCodeSets(BarType::kCode128, u"CODE-128", Code128Request, EscapedSymbol::kCode128, FindEscapedDataFault, nullptr, false);

constinit const BarTypeDescriptor kEan128Descriptor =
    WithCodeSets(BarType::kEan128, u"EAN128", Ean128Request, EscapedSymbol::kGs1128, Ean128Fault, Ean128Gs1Reading, true);

constinit const BarTypeDescriptor kSscc18Descriptor{.type = BarType::kSscc18,
                                          .japaneseName = u"EAN128(SSCC-18(標準カートンID))",
                                          .englishName = u"EAN128(SSCC-18,Casecode128)",
                                          .caps = BarCap::kLinear | BarCap::kDigitsOnly | BarCap::kHidesCheck,
                                          .maxLength = 17,
                                          .linearRequest = Sscc18Request,
                                          .keyRejected = RejectedUnlessDigit,
                                          .dataFault = Sscc18Fault,
                                          .gs1Reading = Sscc18Gs1Reading,
                                          .countsOwnDigits = true,
                                          .numberedFault = NumberedSscc18Fault,
                                          .layout = {.check = CheckChoice::kFixedUsed,
                                                     .removesSeparators = true,
                                                     .digitsNumbering = true}};

}  // namespace qlt
