#include "symbology/gs1/gs1_element_check.h"

#include "core/user_language_text.h"
#include "symbology/check_characters.h"
#include "symbology/gs1/gs1_identifiers.h"

namespace qlt {

namespace {

constexpr qsizetype kShownCharacters = 6;
constexpr int16_t kGs1Weights = 1;  // weight 3 on the last digit, as GS1 check digits have it

Gs1Fault Fault(QStringView identifier, const QString& reason) { return {identifier.toString(), reason}; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool InSet(QChar c, Gs1Characters set) {
  switch (set) {
    case Gs1Characters::kDigits: return IsDigit(c);
    case Gs1Characters::kSet82: return IsDigit(c) || IsLetter(c) || QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
    case Gs1Characters::kSet39: return IsDigit(c) || (c >= u'A' && c <= u'Z') || QStringView(u"#-/").contains(c);
    case Gs1Characters::kSet64: return IsDigit(c) || IsLetter(c) || QStringView(u"-_=").contains(c);
  }
  return false;
}

int Number(QStringView digits) { return digits.toInt(); }

bool IsDate(QStringView yymmdd, bool dayMayBeZero) {
  const int year = Number(yymmdd.left(2));
  const int month = Number(yymmdd.mid(2, 2));
  const int day = Number(yymmdd.mid(4, 2));
  if (month < 1 || month > 12) return false;
  if (day == 0) return dayMayBeZero;
  // GS1 puts a two-digit year within a century round today: every fourth year is a leap year.
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= (month == 2 && year % 4 != 0 ? 28 : kDays[month - 1]);
}

bool IsTime(QStringView hhmm) { return Number(hhmm.left(2)) <= 23 && Number(hhmm.mid(2, 2)) <= 59; }

// "(01)".
QString Bracketed(QStringView identifier) { return u'(' + identifier.toString() + u')'; }

bool AllDigits(const Gs1Identifier& identifier) {
  for (const Gs1DataPart& part : identifier.parts) {
    if (part.characters != Gs1Characters::kDigits) return false;
  }
  return true;
}

std::optional<Gs1Fault> LengthFault(QStringView identifier, const Gs1Identifier& form, qsizetype given) {
  int fewest = 0;
  int most = 0;
  for (const Gs1DataPart& part : form.parts) {
    if (!part.optional) fewest += part.fewest;
    most += part.most;
  }
  if (given >= fewest && given <= most) return std::nullopt;
  const bool digits = AllDigits(form);
  const QString ai = Bracketed(identifier);
  const QString count = QString::number(given);
  if (fewest == most) {
    return Fault(identifier, (digits ? UserText(u"%1 のデータは %2 桁です（%3 桁あります）", u"%1 takes %2 digits; %3 given")
                                     : UserText(u"%1 のデータは %2 文字です（%3 文字あります）",
                                             u"%1 takes %2 characters; %3 given"))
                                 .arg(ai)
                                 .arg(most)
                                 .arg(count));
  }
  if (given > most) {
    return Fault(identifier, (digits ? UserText(u"%1 のデータは %2 桁までです（%3 桁あります）",
                                             u"%1 takes at most %2 digits; %3 given")
                                     : UserText(u"%1 のデータは %2 文字までです（%3 文字あります）",
                                             u"%1 takes at most %2 characters; %3 given"))
                                 .arg(ai)
                                 .arg(most)
                                 .arg(count));
  }
  return Fault(identifier, (digits ? UserText(u"%1 のデータは %2 桁以上です（%3 桁あります）",
                                           u"%1 takes at least %2 digits; %3 given")
                                   : UserText(u"%1 のデータは %2 文字以上です（%3 文字あります）",
                                           u"%1 takes at least %2 characters; %3 given"))
                               .arg(ai)
                               .arg(fewest)
                               .arg(count));
}

std::optional<Gs1Fault> PartFault(QStringView identifier, const Gs1DataPart& part, QStringView data) {
  const QString ai = Bracketed(identifier);
  for (const QChar c : data) {
    if (InSet(c, part.characters)) continue;
    if (part.characters == Gs1Characters::kDigits) {
      return Fault(identifier, UserText(u"%1: 数字だけの部分に「%2」があります", u"%1: \"%2\" stands where only digits go")
                                   .arg(ai, QString(c)));
    }
    return Fault(identifier, UserText(u"%1: 「%2」は GS1 のデータに使えない文字です",
                                   u"%1: \"%2\" is not a character GS1 data can hold")
                                 .arg(ai, QString(c)));
  }
  switch (part.meaning) {
    case Gs1Meaning::kCheckDigit: {
      const QString expected = QString::number(Mod10WeightCheck(data.chopped(1), kGs1Weights));
      if (data.right(1) == expected) break;
      return Fault(identifier, UserText(u"%1 の検査数字は %2 です（%3 になっています）",
                                     u"%1: the check digit should be %2, not %3")
                                   .arg(ai, expected, data.right(1).toString()));
    }
    case Gs1Meaning::kDate:
    case Gs1Meaning::kDateOrMonth:
      if (IsDate(data, part.meaning == Gs1Meaning::kDateOrMonth)) break;
      return Fault(identifier, UserText(u"%1: %2 は日付（YYMMDD）ではありません", u"%1: %2 is not a date (YYMMDD)")
                                   .arg(ai, data.toString()));
    case Gs1Meaning::kTime:
      if (IsTime(data)) break;
      return Fault(identifier, UserText(u"%1: %2 は時刻（HHMM）ではありません", u"%1: %2 is not a time (HHMM)")
                                   .arg(ai, data.toString()));
    case Gs1Meaning::kNone:
      break;
  }
  return std::nullopt;
}

// The data of one identifier against its form: its length, then part by part.
std::optional<Gs1Fault> DataFault(QStringView identifier, const Gs1Identifier& form, QStringView data) {
  if (std::optional<Gs1Fault> fault = LengthFault(identifier, form, data.size())) return fault;
  qsizetype at = 0;
  for (const Gs1DataPart& part : form.parts) {
    const qsizetype length = qMin<qsizetype>(part.most, data.size() - at);
    if (length == 0) break;  // only optional parts are left (the length passed)
    if (std::optional<Gs1Fault> fault = PartFault(identifier, part, data.mid(at, length))) return fault;
    at += length;
  }
  return std::nullopt;
}

QString Shown(QStringView text, QChar fnc1) {
  const qsizetype end = text.indexOf(fnc1);
  return text.left(qMin(end < 0 ? text.size() : end, kShownCharacters)).toString();
}

}  // namespace

std::optional<Gs1Fault> CheckGs1ElementString(QStringView text, QChar fnc1) {
  if (text.isEmpty()) return Fault({}, UserText(u"GS1 のデータがありません", u"there is no GS1 data"));
  if (text[0] == fnc1) {
    return Fault({}, UserText(u"データの先頭に @<FNC1> があります。@<FNC1> はデータと次のアプリケーション識別子の間にだけ置けます",
                           u"the data begins with @<FNC1>: it goes only between data and the next identifier"));
  }
  qsizetype i = 0;
  while (i < text.size()) {
    const QStringView rest = text.mid(i);
    const int length = Gs1IdentifierLength(rest);
    if (length == 0 && !(rest.size() >= 2 && IsDigit(rest[0]) && IsDigit(rest[1]))) {
      return Fault({}, UserText(u"「%1」はアプリケーション識別子で始まっていません。GS1 のデータは (01) や (10) などの識別子とそのデータの並びです",
                             u"\"%1\" does not begin with an application identifier: GS1 data is identifiers such as "
                             u"(01) or (10), each followed by its data")
                           .arg(Shown(rest, fnc1)));
    }
    const QStringView identifier = rest.left(length == 0 ? 2 : length);
    const std::optional<Gs1Identifier> form = FindGs1Identifier(identifier);
    if (!form || identifier.size() < length) {
      return Fault(identifier, UserText(u"%1 は GS1 のアプリケーション識別子ではありません",
                                     u"%1 is not a GS1 application identifier")
                                   .arg(Bracketed(identifier)));
    }
    i += identifier.size();
    // Data of a length fixed in advance ends there; any other runs up to the next FNC1.
    const int predefined = Gs1PredefinedDataLength(identifier);
    qsizetype end = text.indexOf(fnc1, i);
    if (end < 0) end = text.size();
    if (predefined > 0) end = qMin<qsizetype>(end, i + predefined);
    if (std::optional<Gs1Fault> fault = DataFault(identifier, *form, text.mid(i, end - i))) return fault;
    i = end;
    if (i < text.size() && text[i] == fnc1) {
      ++i;
      if (i == text.size() || text[i] == fnc1) {
        return Fault(identifier, UserText(u"%1 のあとの @<FNC1> のあとにアプリケーション識別子がありません",
                                       u"the @<FNC1> after %1 separates nothing: no identifier follows it")
                                     .arg(Bracketed(identifier)));
      }
    }
  }
  return std::nullopt;
}

}  // namespace qlt
