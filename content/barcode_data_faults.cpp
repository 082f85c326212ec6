#include "content/barcode_data_faults.h"

#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "symbology/ean_upc/ean_upc_data_faults.h"
#include "symbology/escapes/escape_faults.h"
#include "symbology/escapes/escape_notation.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/user_language_text.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/bar_type_names.h"
#include "symbology/removed_separators.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/databar/databar_gs1_data.h"
#include "symbology/databar/databar_image.h"
#include "symbology/key_rejection.h"

namespace qlt {

namespace {

constexpr int16_t kRssEncodingMessage = 5;
constexpr int16_t kWrongDataMessage = 122;
constexpr int16_t kEvenDigitsMessage = 123;
constexpr QStringView kFnc1Escape = u"@<FNC1>";
constexpr qsizetype kSsccDigits = 17;  // without the check digit
constexpr int16_t kMod103Only = 1;       // the check option of code set C that appends no digit

// Stands for FNC1 in GS1-128 element strings while they are checked: no data character is it.
constexpr QChar kFnc1Mark(0xFFFF);

BarDataFault Wrong(const QString& reason) { return {kWrongDataMessage, reason}; }

EscapedSymbol EscapedSymbolOf(int16_t type) {
  if (type == BarType::kEan128) return EscapedSymbol::kGs1128;
  return BarTypeHas(type, BarCap::kFullAscii) ? EscapedSymbol::kFullAscii : EscapedSymbol::kCode128;
}

// Escapes and code sets, then for new EAN128 data the element strings the symbol carries.
std::optional<BarDataFault> EscapedDataFault(const PartsRec& part, QStringView data, EscapeJudgement judgement) {
  const std::optional<EscapeFault> fault =
      FindEscapeFault(data, part.iCode128Set, EscapedSymbolOf(part.iBarType), judgement);
  if (fault) return BarDataFault{fault->result == -2 ? kEvenDigitsMessage : kWrongDataMessage, fault->reason};
  if (part.iBarType != BarType::kEan128 || judgement == EscapeJudgement::kStoredData) return std::nullopt;
  QString elements = Gs1ElementText(data, kFnc1Mark);
  // With automatic code sets a last FNC1 is left out of the symbol.
  if (part.iCode128Set == CodeSet::kAuto && elements.endsWith(kFnc1Mark)) elements.chop(1);
  if (const std::optional<Gs1Fault> gs1 = CheckGs1ElementString(elements, kFnc1Mark)) return Wrong(gs1->reason);
  return std::nullopt;
}

std::optional<BarDataFault> DataBarFault(const PartsRec& part, QStringView data, EscapeJudgement judgement) {
  qsizetype i = 0;
  while (i < data.size()) {
    if (data.sliced(i).startsWith(kFnc1Escape)) {
      i += kFnc1Escape.size();
      continue;
    }
    if (data[i] == u'@') {
      return Wrong(UserText(u"%1 文字目の「@」: GS1 DataBar のデータには @<FNC1> のほかのエスケープも「@」も使えません",
                            u"the \"@\" at character %1: GS1 DataBar data holds no escape but @<FNC1>, and no \"@\"")
                       .arg(i + 1));
    }
    ++i;
  }
  const Gs1Pairing pairing = judgement == EscapeJudgement::kNewData ? Gs1Pairing::kJudged : Gs1Pairing::kLeftAside;
  if (const std::optional<Gs1Fault> gs1 = FindDataBarGs1Fault(part.iBarType, data, pairing)) {
    return BarDataFault{kRssEncodingMessage, gs1->reason};
  }
  return std::nullopt;
}

// The characters of the types whose data is plain characters, as their key filter takes them.
std::optional<BarDataFault> PlainDataFault(const PartsRec& part, QStringView data) {
  for (const QChar c : data) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    if (code && IsKeyRejected(PartKind::kBarcode, part.iBarType, *code, 0) == 0) continue;
    return Wrong(UserText(u"「%1」は使えません。%2 で表せない文字です", u"\"%1\" cannot be carried: %2 has no such character")
                     .arg(c)
                     .arg(BarTypeName(part.iBarType, LangFlag)));
  }
  return std::nullopt;
}

// Data beyond the longest the type takes (escapes counting as the characters they stand for)
// makes no symbol, so that a symbol and the work of making it stay bounded whatever a document or
// a client holds. JAN, EAN, UPC and SSCC-18 take fixed numbers of digits, judged with their digits.
std::optional<BarDataFault> LengthFault(int16_t type, QStringView data) {
  const BarTypeDescriptor* info = FindBarType(type);
  if (info == nullptr || info->maxLength <= 0 || data.size() <= info->maxLength) return std::nullopt;
  if (BarTypeHas(type, BarCap::kEanUpc) || type == BarType::kSscc18 || BarTypeHas(type, BarCap::kDataBar)) {
    return std::nullopt;
  }
  qsizetype length = data.size();
  // An escape stands for at most one character.
  if (BarTypeHas(type, BarCap::kEscapes) && length <= info->maxLength * kLongestEscape) {
    length = ResolveEscapes(data).size();
  }
  if (length <= info->maxLength) return std::nullopt;
  return Wrong(UserText(u"データは %1 文字までです（%2 文字あります）", u"the data takes at most %1 characters; %2 given")
                   .arg(info->maxLength)
                   .arg(length));
}

std::optional<BarDataFault> Sscc18Fault(QStringView data) {
  for (const QChar c : data) {
    if (c < u'0' || c > u'9') return Wrong(DigitsOnlyReason(c));
  }
  if (data.size() != kSsccDigits && data.size() != kSsccDigits + 1) {
    return Wrong(UserText(u"データは 17 桁（検査数字を付けて 18 桁）です（%1 桁あります）",
                          u"the data takes 17 digits (18 with the check digit); %1 given")
                     .arg(data.size()));
  }
  const QChar expected = Gs1CheckDigit(data.first(kSsccDigits));
  if (data.size() == kSsccDigits || data.back() == expected) return std::nullopt;
  return Wrong(CheckDigitReason(expected, data.back()));
}

}  // namespace

std::optional<BarDataFault> FindPreparedBarDataFault(const PartsRec& part, QStringView prepared,
                                                     EscapeJudgement judgement) {
  const int16_t type = part.iBarType;
  if (FindBarType(type) == nullptr || type == BarType::kPostalCustomer) return std::nullopt;
  if (std::optional<BarDataFault> fault = LengthFault(type, prepared)) return fault;
  if (BarTypeHas(type, BarCap::kEscapes)) return EscapedDataFault(part, prepared, judgement);
  if (BarTypeHas(type, BarCap::kDataBar)) return DataBarFault(part, prepared, judgement);
  if (BarTypeHas(type, BarCap::kEanUpc)) {
    if (const std::optional<QString> reason = FindEanUpcFault(type, prepared, false)) return Wrong(*reason);
    return std::nullopt;
  }
  if (type == BarType::kSscc18) return Sscc18Fault(prepared);
  return PlainDataFault(part, prepared);
}

std::optional<BarDataFault> FindBarDataFault(const PartsRec& judged, QStringView data, SetCCheckDigit checkDigit) {
  if (data.isEmpty()) return std::nullopt;  // no data prints no symbol
  PartsRec part = judged;
  const int16_t type = part.iBarType;
  if (checkDigit == SetCCheckDigit::kNotCounted && BarTypeHas(type, BarCap::kCodeSets) &&
      part.iCode128Set == CodeSet::kC) {
    part.iCheckOpt = kMod103Only;
  }
  // Numbered digits change on every label: a check digit typed with them would be wrong on the
  // next.
  if (BarTypeHas(type, BarCap::kEanUpc) && part.iNumbering == 1) {
    if (const std::optional<QString> reason = FindEanUpcFault(type, data, true)) return Wrong(*reason);
  }
  if (type == BarType::kSscc18 && part.iNumbering == 1 && data.size() == kSsccDigits + 1) {
    return Wrong(NumberedCheckDigitReason(kSsccDigits));
  }
  // As the drawing gets it: prepared, and linked data without the separators the part removes.
  QString prepared = PrepareBarcodeData(part, data.toString());
  if (part.bDelChar == 1 && part.iDataMode == DataMode::kLinked) prepared = RemoveDelChars(prepared, part.bDelCharKind);
  if (std::optional<BarDataFault> fault = FindPreparedBarDataFault(part, prepared)) return fault;
  if (BarTypeHas(type, BarCap::kDataBar)) {
    if (TestRssData(BarTypeName(type, 1), prepared) == 0) return std::nullopt;
    return BarDataFault{kRssEncodingMessage, UserText(u"このデータは選んだ GS1 DataBar の種類に収まりません",
                                                       u"the data does not fit the chosen GS1 DataBar type")};
  }
  if (BarcodeDataEncodes(part, prepared)) return std::nullopt;
  return Wrong(UserText(u"このデータからはバーコードを作れません", u"no barcode can be made of this data"));
}

}  // namespace qlt
