/*
 * Splits GS1 data into identifier and data pairs and checks each pair against its identifier's
 * form: first the total length, then each component's length, characters and lints.
 * ReadGs1ElementStrings stops at the first fault and keeps the elements read before it.
 * CheckGs1Repeats and CheckGs1Pairing work on those elements. CheckGs1ElementString chains the
 * reading with the repeat check only. Gs1LengthFault measures the whole escaped data against a
 * symbol's capacity, counting each "@<FNC1>" as one character.
 */
#include "symbology/gs1/gs1_element_check.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include "core/user_language_text.h"
#include "symbology/escapes/fnc1_escape.h"
#include "symbology/gs1/gs1_identifiers.h"
#include "symbology/gs1/gs1_linters.h"

namespace qlt {

namespace {

// This many characters at most of unreadable text are quoted in a fault, cut earlier at an FNC1.
constexpr qsizetype kShownCharacters = 6;
constexpr qsizetype kMostPadding = 2;  // "=" at the end of base64 data

Gs1Fault Fault(QStringView identifier, const QString& reason) { return {identifier.toString(), reason}; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// kSet82 takes letters of either case, digits and the listed punctuation. kSet39 takes upper-case
// letters, digits and "#-/". kSet64 takes letters, digits and "-_=".
bool InSet(QChar c, Gs1Characters set) {
  switch (set) {
    case Gs1Characters::kDigits: return IsDigit(c);
    case Gs1Characters::kSet82: return IsDigit(c) || IsLetter(c) || QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
    case Gs1Characters::kSet39: return IsDigit(c) || (c >= u'A' && c <= u'Z') || QStringView(u"#-/").contains(c);
    case Gs1Characters::kSet64: return IsDigit(c) || IsLetter(c) || QStringView(u"-_=").contains(c);
  }
  return false;
}

// "(01)".
QString Bracketed(QStringView identifier) { return u'(' + identifier.toString() + u')'; }

// This chooses whether a length message speaks of "digits" or "characters".
bool AllDigits(const Gs1Identifier& identifier) {
  for (const Gs1Component& component : identifier.components) {
    if (component.characters != Gs1Characters::kDigits) return false;
  }
  return true;
}

// Why data of `given` characters does not fit fewest to most, of what `shown` names.
QString LengthReason(const QString& shown, bool digits, int fewest, int most, qsizetype given) {
  const QString count = QString::number(given);
  if (fewest == most) {
    return (digits ? UserText(u"%1 のデータは %2 桁です（%3 桁あります）", u"%1 takes %2 digits; %3 given")
                   : UserText(u"%1 のデータは %2 文字です（%3 文字あります）", u"%1 takes %2 characters; %3 given"))
        .arg(shown, QString::number(most), count);
  }
  if (given > most) {
    return (digits ? UserText(u"%1 のデータは %2 桁までです（%3 桁あります）", u"%1 takes at most %2 digits; %3 given")
                   : UserText(u"%1 のデータは %2 文字までです（%3 文字あります）",
                              u"%1 takes at most %2 characters; %3 given"))
        .arg(shown, QString::number(most), count);
  }
  return (digits ? UserText(u"%1 のデータは %2 桁以上です（%3 桁あります）", u"%1 takes at least %2 digits; %3 given")
                 : UserText(u"%1 のデータは %2 文字以上です（%3 文字あります）",
                            u"%1 takes at least %2 characters; %3 given"))
      .arg(shown, QString::number(fewest), count);
}

std::optional<Gs1Fault> LengthFault(QStringView identifier, const Gs1Identifier& form, qsizetype given) {
  int fewest = 0;
  int most = 0;
  for (const Gs1Component& component : form.components) {
    // Optional components add only to the most. For example, a required 4-to-4 component and an
    // optional 1-to-6 one give fewest 4 and most 10.
    if (!component.optional) fewest += component.fewest;
    most += component.most;
  }
  if (given >= fewest && given <= most) return std::nullopt;
  return Fault(identifier, LengthReason(Bracketed(identifier), AllDigits(form), fewest, most, given));
}

std::optional<Gs1Fault> CharacterFault(QStringView identifier, const Gs1Component& component, QStringView data) {
  const QString ai = Bracketed(identifier);
  for (qsizetype i = 0; i < data.size(); ++i) {
    const QChar c = data[i];
    // The first character outside the component's set is reported. The message for digits-only
    // parts differs from the general one.
    if (!InSet(c, component.characters)) {
      if (component.characters == Gs1Characters::kDigits) {
        return Fault(identifier, UserText(u"%1: 数字だけの部分に「%2」があります", u"%1: \"%2\" stands where only digits go")
                                     .arg(ai, QString(c)));
      }
      return Fault(identifier, UserText(u"%1: 「%2」は GS1 のデータに使えない文字です",
                                     u"%1: \"%2\" is not a character GS1 data can hold")
                                   .arg(ai, QString(c)));
    }
    // Base64 data is padded with "=" at its end only.
    if (c == u'=' && component.characters == Gs1Characters::kSet64) {
      // Padding runs from the first "=" to the end, must be at most two characters, and must all
      // be "=". "QUJD=" passes; "QU=JD" fails because 3 is more than 2; "QUJ=D" fails because "=D"
      // holds only one "=".
      const qsizetype padding = data.size() - i;
      if (padding > kMostPadding || data.mid(i).count(u'=') != padding) {
        return Fault(identifier, UserText(u"%1: %2 文字目の「=」はデータの途中にあります。「=」は最後に 2 つまでです",
                                       u"%1: the \"=\" at character %2 stands inside the data: at most two end it")
                                     .arg(ai)
                                     .arg(i + 1));
      }
    }
  }
  return std::nullopt;
}

// The data of one identifier against its form: its length, then component by component.
std::optional<Gs1Fault> DataFault(QStringView identifier, const Gs1Identifier& form, QStringView data) {
  // The total length is checked first, so the component walk below only sees data whose total is
  // within range.
  if (std::optional<Gs1Fault> fault = LengthFault(identifier, form, data.size())) return fault;
  qsizetype at = 0;
  for (const Gs1Component& component : form.components) {
    // Each component takes as many characters as it can, up to its most, in order. With 7
    // characters and components of most 4 and 6, the first takes 4 and the second takes 3.
    const qsizetype length = qMin<qsizetype>(component.most, data.size() - at);
    if (length == 0) break;  // only optional components are left (the length passed)
    const QStringView part = data.mid(at, length);
    // A last piece shorter than its component's fewest fails here. For example, 3 characters
    // against a fewest of 4 is reported as the identifier's last part.
    if (length < component.fewest) {
      return Fault(identifier, LengthReason(Bracketed(identifier) + UserText(u" の最後の部分", u"'s last part"),
                                            component.characters == Gs1Characters::kDigits, component.fewest,
                                            component.most, length));
    }
    if (std::optional<Gs1Fault> fault = CharacterFault(identifier, component, part)) return fault;
    // Lints run only on data whose characters passed, and the first lint that objects ends the
    // check.
    for (const Gs1Lint lint : component.lints) {
      if (std::optional<QString> reason = Gs1LintFault(lint, Bracketed(identifier), part)) return Fault(identifier, *reason);
    }
    at += length;
  }
  return std::nullopt;
}

QString Shown(QStringView text, QChar fnc1) {
  // The quote stops at the next FNC1 or after six characters, whichever comes first.
  const qsizetype end = text.indexOf(fnc1);
  return text.left(qMin(end < 0 ? text.size() : end, kShownCharacters)).toString();
}

// "(01) with (21)" for the identifiers of one alternative of a rule.
QString AlternativeText(const std::vector<Gs1Pattern>& together) {
  QStringList shown;
  for (const Gs1Pattern& pattern : together) shown << Bracketed(pattern);
  return shown.join(UserText(u" と ", u" with "));
}

// Each identifier once, in the order it first stands: what the pairing rules are judged over, so
// that an identifier repeated costs nothing more.
std::vector<const Gs1Element*> Distinct(const std::vector<Gs1Element>& elements) {
  QSet<QString> seen;
  std::vector<const Gs1Element*> distinct;
  for (const Gs1Element& element : elements) {
    // Only the first element with each identifier is kept, so an identifier that repeats is judged
    // once.
    if (!seen.contains(element.identifier)) {
      seen.insert(element.identifier);
      distinct.push_back(&element);
    }
  }
  return distinct;
}

bool Present(const std::vector<const Gs1Element*>& distinct, QStringView pattern, QStringView besides) {
  for (const Gs1Element* element : distinct) {
    // The element being judged is skipped, so a pattern that matches its own identifier needs
    // another identifier to be met.
    if (element->identifier != besides && Gs1PatternMatches(pattern, element->identifier)) return true;
  }
  return false;
}

}  // namespace

Gs1Reading ReadGs1ElementStrings(QStringView text, QChar fnc1) {
  Gs1Reading reading;
  if (text.isEmpty()) {
    reading.fault = Fault({}, UserText(u"GS1 のデータがありません", u"there is no GS1 data"));
    return reading;
  }
  // A leading FNC1 gets its own message instead of the "no identifier" one below.
  if (text[0] == fnc1) {
    reading.fault =
        Fault({}, UserText(u"データの先頭に @<FNC1> があります。@<FNC1> はデータと次のアプリケーション識別子の間にだけ置けます",
                           u"the data begins with @<FNC1>: it goes only between data and the next identifier"));
    return reading;
  }
  qsizetype i = 0;
  // The next FNC1 from i on, found once for all the fields of fixed length before it.
  qsizetype nextFnc1 = -1;
  while (i < text.size()) {
    const QStringView rest = text.mid(i);
    const int length = Gs1IdentifierLength(rest);
    // If no known identifier prefix is found but two digits lead, those two are taken as the
    // identifier, so the next check can name them as unknown.
    if (length == 0 && !(rest.size() >= 2 && IsDigit(rest[0]) && IsDigit(rest[1]))) {
      reading.fault = Fault({}, UserText(u"「%1」はアプリケーション識別子で始まっていません。GS1 のデータは (01) や (10) などの識別子とそのデータの並びです",
                                         u"\"%1\" does not begin with an application identifier: GS1 data is identifiers such as "
                                         u"(01) or (10), each followed by its data")
                                    .arg(Shown(rest, fnc1)));
      return reading;
    }
    const QStringView identifier = rest.left(length == 0 ? 2 : length);
    const Gs1Identifier* form = FindGs1Identifier(identifier);
    // left() stops at the end of the text, so an identifier cut short by the end of the data is
    // shorter than length and is refused.
    if (form == nullptr || identifier.size() < length) {
      reading.fault = Fault(identifier, UserText(u"%1 は GS1 のアプリケーション識別子ではありません",
                                                 u"%1 is not a GS1 application identifier")
                                            .arg(Bracketed(identifier)));
      return reading;
    }
    i += identifier.size();
    // Data of a length fixed in advance ends there; any other runs up to the next FNC1.
    const int predefined = Gs1PredefinedDataLength(identifier);
    // The next FNC1 is searched for again only once i has passed the last one found. Fixed-length
    // fields before the same FNC1 reuse the search result.
    if (nextFnc1 < i) {
      nextFnc1 = text.indexOf(fnc1, i);
      if (nextFnc1 < 0) nextFnc1 = text.size();
    }
    qsizetype end = nextFnc1;
    // Fixed-length data ends after its predefined length or at an earlier FNC1. In the second case
    // it is shorter than its form, and DataFault reports the length.
    if (predefined > 0) end = qMin<qsizetype>(end, i + predefined);
    const QStringView data = text.mid(i, end - i);
    if (std::optional<Gs1Fault> fault = DataFault(identifier, *form, data)) {
      reading.fault = fault;
      return reading;
    }
    reading.elements.push_back({identifier.toString(), data.toString()});
    i = end;
    // One FNC1 after the data is consumed. If another FNC1 or the end of the text follows it, no
    // identifier comes after it and reading fails.
    if (i < text.size() && text[i] == fnc1) {
      ++i;
      if (i == text.size() || text[i] == fnc1) {
        reading.fault = Fault(identifier, UserText(u"%1 のあとの @<FNC1> のあとにアプリケーション識別子がありません",
                                                   u"the @<FNC1> after %1 separates nothing: no identifier follows it")
                                              .arg(Bracketed(identifier)));
        return reading;
      }
    }
  }
  return reading;
}

std::optional<Gs1Fault> CheckGs1Repeats(const std::vector<Gs1Element>& elements) {
  QHash<QString, const Gs1Element*> first;
  for (const Gs1Element& element : elements) {
    // The same identifier repeated with the same data passes. With other data, the fault quotes
    // the first data and the new data.
    const auto found = first.constFind(element.identifier);
    if (found == first.constEnd()) {
      first.insert(element.identifier, &element);
    } else if ((*found)->data != element.data) {
      return Fault(element.identifier,
                   UserText(u"%1 が違うデータで 2 度あります（%2 と %3）", u"%1 appears twice with other data (%2 and %3)")
                       .arg(Bracketed(element.identifier), (*found)->data, element.data));
    }
  }
  return std::nullopt;
}

std::optional<Gs1Fault> CheckGs1Pairing(const std::vector<Gs1Element>& elements) {
  const std::vector<const Gs1Element*> distinct = Distinct(elements);
  for (const Gs1Element* element : distinct) {
    const Gs1Identifier* form = FindGs1Identifier(element->identifier);
    if (form == nullptr) continue;
    // Each rule is a list of alternatives and is met when all the patterns of any one alternative
    // match other identifiers present. An unmet rule reports every alternative joined with "or".
    for (const std::vector<std::vector<Gs1Pattern>>& rule : form->required) {
      bool met = false;
      QStringList alternatives;
      for (const std::vector<Gs1Pattern>& together : rule) {
        bool all = true;
        // Once a pattern is missing, the && skips the Present calls for the rest of that
        // alternative.
        for (const Gs1Pattern& pattern : together) all = all && Present(distinct, pattern, element->identifier);
        met = met || all;
        // The text for every alternative is built even after one is met; it is used only in the
        // fault message.
        alternatives << AlternativeText(together);
      }
      if (met) continue;
      return Fault(element->identifier,
                   UserText(u"%1 には %2 が必要です", u"%1 needs %2 beside it")
                       .arg(Bracketed(element->identifier), alternatives.join(UserText(u"、または ", u" or "))));
    }
    // Any other identifier present that matches an excluded pattern is reported together with the
    // element. Faults come in the order in which identifiers first appear.
    for (const Gs1Pattern& pattern : form->excluded) {
      for (const Gs1Element* other : distinct) {
        if (other->identifier == element->identifier || !Gs1PatternMatches(pattern, other->identifier)) continue;
        return Fault(element->identifier, UserText(u"%1 と %2 は同じデータに置けません", u"%1 cannot stand with %2")
                                              .arg(Bracketed(element->identifier), Bracketed(other->identifier)));
      }
    }
  }
  return std::nullopt;
}

Gs1Reading CheckGs1ElementString(QStringView text, QChar fnc1) {
  Gs1Reading reading = ReadGs1ElementStrings(text, fnc1);
  // Repeats are checked only when reading succeeded. The pairing rules are not checked here.
  if (!reading.fault) reading.fault = CheckGs1Repeats(reading.elements);
  return reading;
}

std::optional<Gs1Fault> Gs1LengthFault(QStringView data, qsizetype most) {
  // An FNC1 that begins the data is the symbol's own, which every symbol begins with: no data.
  if (data.startsWith(kFnc1Escape)) data = data.sliced(kFnc1Escape.size());
  // Data longer than the most even were every character an escape is not read any further.
  const qsizetype given = data.size() > most * kFnc1Escape.size()
                              ? data.size()
                              : data.size() - data.count(kFnc1Escape) * (kFnc1Escape.size() - 1);
  if (given <= most) return std::nullopt;
  return Fault({}, UserText(u"GS1 のデータは、このシンボルでは %1 文字までです（%2 文字あります）",
                            u"this symbol carries at most %1 characters of GS1 data; %2 given")
                       .arg(most)
                       .arg(given));
}

// The fault names no identifier, matching the other faults about the data as a whole.
Gs1Fault DoubledLeadingFnc1Fault() {
  return Fault({}, UserText(u"データの先頭に @<FNC1> が 2 つあります。シンボルは自分の FNC1 で始まるので、先頭の @<FNC1> は 1 つだけです",
                            u"the data begins with @<FNC1> twice: the symbol begins with an FNC1 of its own, so one at "
                            u"the start is all it takes"));
}

}  // namespace qlt
