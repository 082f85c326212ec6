#include "content/barcode_data_faults.h"

#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "symbology/escapes/escape_notation.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/user_language_text.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/databar/databar_image.h"
#include "symbology/key_rejection.h"

namespace qlt {

namespace {

constexpr int16_t kMod103Only = 1;  // the check option of code set C that appends no digit

// The characters of the types whose data is plain characters, as their key filter takes them.
std::optional<BarDataFault> PlainDataFault(const PartsRec& part, QStringView data) {
  for (const QChar c : data) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    if (code && IsKeyRejected(PartKind::kBarcode, part.iBarType, *code, 0) == 0) continue;
    return WrongBarData(
        UserText(u"「%1」は使えません。%2 で表せない文字です", u"\"%1\" cannot be carried: %2 has no such character")
            .arg(c)
            .arg(BarTypeName(part.iBarType, LangFlag)));
  }
  return std::nullopt;
}

// Data beyond the longest the type takes (escapes counting as the characters they stand for)
// makes no symbol, so that a symbol and the work of making it stay bounded whatever a document or
// a client holds. Types of a fixed number of digits are judged by their own rules.
std::optional<BarDataFault> LengthFault(const BarTypeDescriptor& info, QStringView data) {
  if (info.countsOwnDigits || info.maxLength <= 0 || data.size() <= info.maxLength) return std::nullopt;
  qsizetype length = data.size();
  // An escape stands for at most one character.
  if ((info.caps & BarCap::kEscapes) != 0 && length <= info.maxLength * kLongestEscape) {
    length = ResolveEscapes(data).size();
  }
  if (length <= info.maxLength) return std::nullopt;
  return WrongBarData(UserText(u"データは %1 文字までです（%2 文字あります）", u"the data takes at most %1 characters; %2 given")
                   .arg(info.maxLength)
                   .arg(length));
}

}  // namespace

std::optional<BarDataFault> FindPreparedBarDataFault(const PartsRec& part, QStringView prepared,
                                                     EscapeJudgement judgement) {
  const BarTypeDescriptor* info = FindBarType(part.iBarType);
  if (info == nullptr) return std::nullopt;
  if (std::optional<BarDataFault> fault = LengthFault(*info, prepared)) return fault;
  if (info->dataFault != nullptr) return info->dataFault(part, prepared, judgement);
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
  const BarTypeDescriptor* info = FindBarType(type);
  if (info != nullptr && info->numberedFault != nullptr && part.iNumbering == 1) {
    if (std::optional<BarDataFault> fault = info->numberedFault(part, data)) return fault;
  }
  // As the drawing gets it: prepared, and linked data without the separators the part removes.
  const QString prepared = BarcodeSymbolData(part, data.toString());
  if (std::optional<BarDataFault> fault = FindPreparedBarDataFault(part, prepared)) return fault;
  if (BarTypeHas(type, BarCap::kDataBar)) {
    if (TestRssData(BarTypeName(type, 1), prepared) == 0) return std::nullopt;
    return BarDataFault{BarDataFault::kRssEncoding, UserText(u"このデータは選んだ GS1 DataBar の種類に収まりません",
                                                       u"the data does not fit the chosen GS1 DataBar type")};
  }
  if (BarcodeDataEncodes(part, prepared)) return std::nullopt;
  return WrongBarData(UserText(u"このデータからはバーコードを作れません", u"no barcode can be made of this data"));
}

}  // namespace qlt
