/*
 * Implements the named GS1 checks on one component's data, and the check pair. Gs1LintFault is the
 * entry point: it handles the check digit itself, since that message names the identifier. Every
 * other check goes to LintReason, which dispatches to a helper returning a reason text or nothing;
 * the reason is then prefixed with the shown identifier. The helpers read fixed positions of the
 * data and convert digits with plain number conversion.
 */
#include "symbology/gs1/gs1_linters.h"

#include "core/user_language_text.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/gs1/gs1_coupons.h"
#include "symbology/gs1/gs1_iso_codes.h"
#include "symbology/gs1/gs1_package_types.h"

namespace qlt {

namespace {

// GS1's set of 82 characters in the order of their values for the check pair, and the 32
// characters a check pair is written in.
constexpr QStringView kSet82 = u"!\"%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
// Thirty-two characters, so any value below 1021 splits into two positions: value / 32 and value %
// 32.
constexpr QStringView kPairCharacters = u"23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// The weights of the check pair, from the character nearest to it.
constexpr int kPairWeights[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
constexpr int kPairModulus = 1021;
constexpr qsizetype kCompanyPrefixDigits = 4;
constexpr qsizetype kShortestIban = 5;
constexpr int kIbanModulus = 97;
constexpr qlonglong kMostLatitude = 1800000000;
constexpr qlonglong kMostLongitude = 3600000000;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool IsHexDigit(QChar c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

bool AllDigits(QStringView text) {
  for (const QChar c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// toInt gives 0 for text that is not a number, so such text reads as 0 in every range test below.
int Number(QStringView digits) { return digits.toInt(); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Whether the day exists in the month of that year (a day 0 never does).
bool IsDay(int year, int month, int day) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  // February 29 counts only when IsLeapYear holds for the year given.
  return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// GS1 reads a two-digit year within fifty years of today; round about now that makes YY 00 a
// year 2000, and a year a leap year every fourth year.
constexpr int kCenturyOfTwoDigitYears = 2000;

std::optional<QString> NotADate(QStringView data, const char16_t* form) {
  return UserText(u"%1 は日付（%2）ではありません", u"%1 is not a date (%2)").arg(data.toString(), QString::fromUtf16(form));
}

std::optional<QString> NotATime(QStringView data, const char16_t* form) {
  return UserText(u"%1 は時刻（%2）ではありません", u"%1 is not a time (%2)").arg(data.toString(), QString::fromUtf16(form));
}

bool IsTwoDigitYearDay(QStringView data) {
  return IsDay(kCenturyOfTwoDigitYears + Number(data.left(2)), Number(data.mid(2, 2)), Number(data.mid(4, 2)));
}

std::optional<QString> TwoDigitDate(QStringView data, bool dayMayBeZero) {
  const int month = Number(data.mid(2, 2));
  // When the day may be 00, any month from 01 to 12 is enough for the date to be accepted.
  if (IsTwoDigitYearDay(data) || (dayMayBeZero && Number(data.mid(4, 2)) == 0 && month >= 1 && month <= 12)) {
    return std::nullopt;
  }
  return NotADate(data, u"YYMMDD");
}

std::optional<QString> Unknown(QStringView data, const char16_t* japanese, const char16_t* english) {
  return UserText(japanese, english).arg(data.toString());
}

std::optional<QString> Iban(QStringView data) {
  bool sound = data.size() >= kShortestIban && IsCapital(data[0]) && IsCapital(data[1]) && IsDigit(data[2]) &&
               IsDigit(data[3]);
  // Every character must be a capital or a digit. The size test comes first, so data[0] to data[3]
  // exist.
  for (const QChar c : data) sound = sound && (IsDigit(c) || IsCapital(c));
  if (!sound) {
    return UserText(u"%1 は IBAN の形（国コード 2 文字、検査数字 2 桁、英大文字と数字）ではありません",
                    u"%1 is not of the form of an IBAN (country code, two check digits, capitals and digits)")
        .arg(data.toString());
  }
  if (!IsIsoCountryAlpha2(data.left(2))) {
    return Unknown(data.left(2), u"IBAN の国コード %1 は ISO 3166 の国コードではありません",
                   u"the IBAN's country %1 is not an ISO 3166 country code");
  }
  // The check digits make the number of the rearranged IBAN, letters counting 10 to 35, leave 1.
  const QString rearranged = data.mid(4).toString() + data.left(4).toString();
  // Mod 97 is taken one character at a time so the long number never overflows: a digit shifts one
  // place, and a letter, worth 10 to 35, shifts two. For "A1", the remainder is 10, then 10*10+1 =
  // 101, and 101 mod 97 = 4.
  int remainder = 0;
  for (const QChar c : rearranged) {
    const int value = IsDigit(c) ? c.unicode() - u'0' : c.unicode() - u'A' + 10;
    remainder = (remainder * (value >= 10 ? 100 : 10) + value) % kIbanModulus;
  }
  if (remainder == 1) return std::nullopt;
  return UserText(u"IBAN %1 の検査数字 %2 が合いません", u"the check digits %2 of the IBAN %1 do not match it")
      .arg(data.toString(), data.mid(2, 2).toString());
}

std::optional<QString> PercentEscapes(QStringView data) {
  for (qsizetype i = 0; i < data.size(); ++i) {
    if (data[i] != u'%') continue;
    // Both hex digits must lie inside the data: "ab%4" fails at character 3, while "%41" passes
    // and the loop moves past its digits.
    if (i + 2 < data.size() && IsHexDigit(data[i + 1]) && IsHexDigit(data[i + 2])) {
      i += 2;
      continue;
    }
    return UserText(u"%1 文字目の「%」のあとに 16 進数字が 2 つありません",
                    u"the \"%\" at character %1 is not followed by two hexadecimal digits")
        .arg(i + 1);
  }
  return std::nullopt;
}

std::optional<QString> AtMost(QStringView data, qlonglong most, const char16_t* japanese, const char16_t* english) {
  // toLongLong is used because the bounds, such as 3600000000, are beyond the range of int.
  if (data.toLongLong() <= most) return std::nullopt;
  return UserText(japanese, english).arg(data.toString()).arg(most);
}

std::optional<QString> OneOf(QStringView data, QStringView allowed) {
  // Passes on exactly one character found in allowed; the message lists the allowed characters,
  // comma-separated.
  if (data.size() == 1 && allowed.contains(data[0])) return std::nullopt;
  QStringList shown;
  for (const QChar c : allowed) shown << QString(c);
  return UserText(u"「%1」のところは %2 のどれかです", u"\"%1\" must be one of %2").arg(data.toString(), shown.join(u", "));
}

std::optional<QString> PositionInSequence(QStringView data) {
  // One digit from 1 to 9 on each side of a slash: "2/3" passes, while "3/2" and "0/3" fail.
  const bool form = data.size() == 3 && data[1] == u'/' && data[0] >= u'1' && data[0] <= u'9' && data[2] >= u'1' &&
                    data[2] <= u'9';
  if (form && data[0] <= data[2]) return std::nullopt;
  return UserText(u"%1 は「何番目/全体の数」（1 から 9、全体を超えない）ではありません",
                  u"%1 is not a position of its total (\"n/m\", 1 to 9, n not beyond m)")
      .arg(data.toString());
}

std::optional<QString> PieceOfTotal(QStringView data) {
  const int piece = Number(data.left(2));
  const int total = Number(data.mid(2, 2));
  // "0203" is piece 2 of 3 and passes; "0302" and "0003" fail.
  if (piece >= 1 && total >= 1 && piece <= total) return std::nullopt;
  return UserText(u"%1 は全 %3 個のうちの %2 個目になりません", u"%1 is not piece %2 of a total of %3")
      .arg(data.toString())
      .arg(piece)
      .arg(total);
}

std::optional<QString> CompanyPrefix(QStringView data, qsizetype from) {
  const QStringView prefix = data.mid(from, kCompanyPrefixDigits);
  // Only the four characters from `from` are looked at; gcppos2 starts at the second character.
  if (prefix.size() == kCompanyPrefixDigits && AllDigits(prefix)) return std::nullopt;
  return UserText(u"%1 は GS1 事業者コード（4 桁以上の数字）で始まっていません",
                  u"%1 does not begin with a GS1 Company Prefix (four digits at least)")
      .arg(from == 0 ? data.toString() : data.mid(from).toString());
}

std::optional<QString> CheckPair(QStringView data) {
  if (data.size() < 3) {
    return UserText(u"%1 には検査文字 2 文字の前にデータがありません", u"%1 holds no data before its two check characters")
        .arg(data.toString());
  }
  // The pair is computed only when every character is in the 82 set, since each character's
  // position in it is its value.
  for (const QChar c : data.chopped(2)) {
    if (!kSet82.contains(c)) return std::nullopt;  // the character set's own check says why
  }
  const QString expected = Gs1CheckPairOf(data.chopped(2));
  if (data.right(2) == expected) return std::nullopt;
  return UserText(u"検査文字は %1 です（%2 になっています）", u"the check characters should be %1, not %2")
      .arg(expected, data.right(2).toString());
}

std::optional<QString> LintReason(Gs1Lint lint, QStringView data) {
  switch (lint) {
    // The check digit never arrives here, because Gs1LintFault handles it first.
    case Gs1Lint::kCheckDigit: return std::nullopt;  // with the identifier's own words above
    case Gs1Lint::kCheckPair: return CheckPair(data);
    case Gs1Lint::kCompanyPrefix: return CompanyPrefix(data, 0);
    case Gs1Lint::kCompanyPrefixAfter1: return CompanyPrefix(data, 1);
    case Gs1Lint::kDate: return TwoDigitDate(data, false);
    case Gs1Lint::kDateOrMonth: return TwoDigitDate(data, true);
    case Gs1Lint::kFullDate:
      // A four-digit year, so leap years follow IsLeapYear in full.
      if (IsDay(Number(data.left(4)), Number(data.mid(4, 2)), Number(data.mid(6, 2)))) return std::nullopt;
      return NotADate(data, u"YYYYMMDD");
    case Gs1Lint::kHourMinute:
      // Bounded only from above: hours 00 to 23 and minutes 00 to 59.
      if (Number(data.left(2)) <= 23 && Number(data.mid(2, 2)) <= 59) return std::nullopt;
      return NotATime(data, u"HHMM");
    case Gs1Lint::kHour:
      if (Number(data) <= 23) return std::nullopt;
      return NotATime(data, u"HH");
    case Gs1Lint::kMinute:
      if (Number(data) <= 59) return std::nullopt;
      return NotATime(data, u"MM");
    case Gs1Lint::kSecond:
      if (Number(data) <= 59) return std::nullopt;
      return NotATime(data, u"SS");
    case Gs1Lint::kCountry:
      if (IsIsoCountryNumber(data)) return std::nullopt;
      return Unknown(data, u"%1 は ISO 3166 の国番号ではありません", u"%1 is not an ISO 3166 country code");
    case Gs1Lint::kCountryOr999:
      if (data == u"999" || IsIsoCountryNumber(data)) return std::nullopt;
      return Unknown(data, u"%1 は ISO 3166 の国番号でも 999 でもありません",
                     u"%1 is neither an ISO 3166 country code nor 999");
    case Gs1Lint::kCountryAlpha2:
      if (IsIsoCountryAlpha2(data)) return std::nullopt;
      return Unknown(data, u"%1 は ISO 3166 の国コード（英字 2 文字）ではありません",
                     u"%1 is not an ISO 3166 two-letter country code");
    case Gs1Lint::kCurrency:
      if (IsIsoCurrencyNumber(data)) return std::nullopt;
      return Unknown(data, u"%1 は ISO 4217 の通貨番号ではありません", u"%1 is not an ISO 4217 currency code");
    case Gs1Lint::kIban: return Iban(data);
    case Gs1Lint::kPercentEncoded: return PercentEscapes(data);
    case Gs1Lint::kLatitude:
      return AtMost(data, kMostLatitude, u"緯度 %1 は %2 を超えています", u"the latitude %1 is beyond %2");
    case Gs1Lint::kLongitude:
      return AtMost(data, kMostLongitude, u"経度 %1 は %2 を超えています", u"the longitude %1 is beyond %2");
    case Gs1Lint::kYesNo: return OneOf(data, u"01");
    case Gs1Lint::kHyphen: return OneOf(data, u"-");
    case Gs1Lint::kMediaType: {
      const int type = Number(data);
      if ((type >= 1 && type <= 10) || (type >= 80 && type <= 99)) return std::nullopt;
      return Unknown(data, u"%1 は媒体の種類（01 から 10、80 から 99）ではありません",
                     u"%1 is not a media type (01 to 10, 80 to 99)");
    }
    case Gs1Lint::kSex: return OneOf(data, u"0129");
    case Gs1Lint::kPositionInSequence: return PositionInSequence(data);
    case Gs1Lint::kNonZero:
      // Any nonzero number passes, and "000" fails just as "0" does.
      if (data.toLongLong() != 0) return std::nullopt;
      return Unknown(data, u"%1 は 0 であってはなりません", u"%1 must not be zero");
    case Gs1Lint::kWinding: return OneOf(data, u"019");
    case Gs1Lint::kZero: return OneOf(data, u"0");
    case Gs1Lint::kPieceOfTotal: return PieceOfTotal(data);
    case Gs1Lint::kNoZeroPrefix:
      // "0" alone passes, but "05" fails.
      if (data.size() == 1 || !data.startsWith(u'0')) return std::nullopt;
      return Unknown(data, u"%1 は 0 で始まってはなりません", u"%1 must not begin with 0");
    case Gs1Lint::kHasNonDigit:
      // Fails only when every character is a digit.
      if (!AllDigits(data)) return std::nullopt;
      return Unknown(data, u"%1 には数字でない文字が必要です", u"%1 must hold a character that is not a digit");
    case Gs1Lint::kImporterIndex:
      if (data.size() == 1 && (IsDigit(data[0]) || data[0].isLetter() || data[0] == u'-' || data[0] == u'_')) {
        return std::nullopt;
      }
      return Unknown(data, u"「%1」は輸入者の番号（英数字、-、_）ではありません",
                     u"\"%1\" is not an importer index (a letter, a digit, - or _)");
    case Gs1Lint::kPackageType:
      if (IsGs1PackageType(data)) return std::nullopt;
      return Unknown(data, u"%1 は荷姿コード（UN/ECE 勧告 21 と GS1 のコード）ではありません",
                     u"%1 is not a package type code (of UN/ECE Recommendation 21 or GS1's own)");
    case Gs1Lint::kCouponCode: return CouponCodeFault(data);
    case Gs1Lint::kCouponOffer: return CouponOfferFault(data);
  }
  // Reached only for a value outside the enum, because every case returns.
  return std::nullopt;
}

}  // namespace

// Unlike kDateOrMonth, a day of 00 is never accepted here.
bool IsGs1TwoDigitDate(QStringView yymmdd) {
  constexpr qsizetype kDigits = 6;
  return yymmdd.size() == kDigits && AllDigits(yymmdd) && IsTwoDigitYearDay(yymmdd);
}

QString Gs1CheckPairOf(QStringView characters) {
  int sum = 0;
  const qsizetype n = characters.size();
  for (qsizetype i = 0; i < n; ++i) {
    // Weights count from the last character, which gets 2; the one before it gets 3, and
    // characters more than 25 from the end get no weight. For "1", whose value in the 82 set is
    // 14, the sum is 28, giving "2W".
    const qsizetype weight = n - 1 - i;
    if (weight >= static_cast<qsizetype>(std::size(kPairWeights))) continue;
    sum += static_cast<int>(kSet82.indexOf(characters[i])) * kPairWeights[weight];
  }
  // The result is below 1021, so sum / 32 is at most 31, and both indexes fit the 32 pair
  // characters.
  sum %= kPairModulus;
  return QString(kPairCharacters[sum / 32]) + kPairCharacters[sum % 32];
}

std::optional<QString> Gs1LintFault(Gs1Lint lint, const QString& shown, QStringView data) {
  if (lint == Gs1Lint::kCheckDigit) {
    // The expected digit is computed over every character but the last, and that last character is
    // the one compared.
    const QChar expected = Gs1CheckDigit(data.chopped(1));
    if (data.back() == expected) return std::nullopt;
    return UserText(u"%1 の検査数字は %2 です（%3 になっています）", u"%1: the check digit should be %2, not %3")
        .arg(shown, QString(expected), QString(data.back()));
  }
  const std::optional<QString> reason = LintReason(lint, data);
  if (!reason) return std::nullopt;
  // The reason is prefixed with `shown` and a colon.
  return shown + QStringLiteral(": ") + *reason;
}

}  // namespace qlt
