#pragma once
// Element strings for every identifier of GS1's table, made from the table itself: a sound one
// (data of each mandatory component made to pass the component's checks, with the identifiers
// GS1 requires beside it, none it excludes) and one whose first character of data lies outside
// its character set.

#include <QString>
#include <QStringList>
#include <vector>

#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/gs1/gs1_identifiers.h"
#include "symbology/gs1/gs1_linters.h"

namespace qlt::test {

// Characters of each kind, taken from the front as a component needs them.
inline QString Filled(const Gs1Component& component, int length) {
  static const QString kDigits = QStringLiteral("1234567890123456789012345678901234567890");
  static const QString kSet82 = QStringLiteral("QUILLET-42.A/b(c)d*e+f,g:h;i<j=k>l?m_n!o\"p%q&r'sABCDEFGHIJKLMNOPQRSTUVWXYZ");
  static const QString kSet39 = QStringLiteral("1234AB-C/DEF#GHIJ0123456789KLMNOPQRSTUVWXYZ");
  static const QString kSet64 = QStringLiteral("QuILLeT-42_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  switch (component.characters) {
    case Gs1Characters::kDigits: return kDigits.left(length);
    case Gs1Characters::kSet82: return kSet82.left(length);
    case Gs1Characters::kSet39: return kSet39.left(length);
    case Gs1Characters::kSet64: return kSet64.left(length);
  }
  return {};
}

inline bool Has(const Gs1Component& component, Gs1Lint lint) {
  for (const Gs1Lint l : component.lints) {
    if (l == lint) return true;
  }
  return false;
}

// Data of one component that passes its checks.
inline QString SampleComponent(const Gs1Component& c) {
  const int length = c.fewest == c.most ? c.most : std::min(c.most, 6);
  if (Has(c, Gs1Lint::kCheckDigit)) {
    const QString body = QStringLiteral("4912345678901234567890").left(length - 1);
    return body + Gs1CheckDigit(body);
  }
  if (Has(c, Gs1Lint::kCheckPair)) {
    const QString body = QStringLiteral("1987654Ad4X4bL5ttr2310c");
    return body + Gs1CheckPairOf(body);
  }
  if (Has(c, Gs1Lint::kCompanyPrefix) && c.characters != Gs1Characters::kDigits) {
    return QStringLiteral("4912") + Filled(c, c.fewest == c.most ? c.most - 4 : 2);
  }
  for (const Gs1Lint lint : c.lints) {
    switch (lint) {
      case Gs1Lint::kDate:
      case Gs1Lint::kDateOrMonth: return QStringLiteral("250131");
      case Gs1Lint::kFullDate: return QStringLiteral("20240229");
      case Gs1Lint::kHourMinute: return QStringLiteral("2359");
      case Gs1Lint::kHour: return QStringLiteral("23");
      case Gs1Lint::kMinute: return QStringLiteral("59");
      case Gs1Lint::kSecond: return QStringLiteral("59");
      case Gs1Lint::kCountry: return QStringLiteral("392");
      case Gs1Lint::kCountryOr999: return QStringLiteral("999");
      case Gs1Lint::kCountryAlpha2: return QStringLiteral("JP");
      case Gs1Lint::kCurrency: return QStringLiteral("978");
      case Gs1Lint::kIban: return QStringLiteral("GB82WEST12345698765432");
      case Gs1Lint::kPercentEncoded: return QStringLiteral("A%20B");
      case Gs1Lint::kLatitude: return QStringLiteral("1800000000");
      case Gs1Lint::kLongitude: return QStringLiteral("3600000000");
      case Gs1Lint::kYesNo: return QStringLiteral("1");
      case Gs1Lint::kHyphen: return QStringLiteral("-");
      case Gs1Lint::kMediaType: return QStringLiteral("10");
      case Gs1Lint::kSex: return QStringLiteral("9");
      case Gs1Lint::kPositionInSequence: return QStringLiteral("2/3");
      case Gs1Lint::kNonZero: return QString(length - 1, u'0') + u'7';
      case Gs1Lint::kWinding: return QStringLiteral("9");
      case Gs1Lint::kZero: return QStringLiteral("0");
      case Gs1Lint::kPieceOfTotal: return QStringLiteral("0303");
      case Gs1Lint::kNoZeroPrefix: return QStringLiteral("107");
      case Gs1Lint::kImporterIndex: return QStringLiteral("_");
      case Gs1Lint::kPackageType: return QStringLiteral("BX");
      // A coupon of company prefix 0123456, offer 123456, save value 1, purchase 1 of family 123.
      case Gs1Lint::kCouponCode: return QStringLiteral("012345612345611110123");
      // Format 0, funder 123456, offer 123456, serial number 123456.
      case Gs1Lint::kCouponOffer: return QStringLiteral("001234561234560123456");
      default: break;
    }
  }
  return Filled(c, length);
}

// The data of an identifier: its mandatory components.
inline QString SampleData(const Gs1Identifier& identifier) {
  QString data;
  for (const Gs1Component& component : identifier.components) {
    if (!component.optional) data += SampleComponent(component);
  }
  return data;
}

// The identifier a pattern of a pairing rule stands for here: "31nn" as 3100.
inline QString Concrete(const Gs1Pattern& pattern) { return QString(pattern).replace(u'n', u'0'); }

inline bool Excludes(const QString& identifier, const QString& other) {
  const Gs1Identifier* form = FindGs1Identifier(identifier);
  if (form == nullptr || identifier == other) return false;
  for (const Gs1Pattern& pattern : form->excluded) {
    if (Gs1PatternMatches(pattern, other)) return true;
  }
  return false;
}

inline bool Satisfied(const std::vector<std::vector<Gs1Pattern>>& rule, const QStringList& present, const QString& self) {
  for (const std::vector<Gs1Pattern>& together : rule) {
    bool all = true;
    for (const Gs1Pattern& pattern : together) {
      bool found = false;
      for (const QString& ai : present) found = found || (ai != self && Gs1PatternMatches(pattern, ai));
      all = all && found;
    }
    if (all) return true;
  }
  return false;
}

// The identifier and those GS1 requires beside it, each rule met by its first alternative that
// excludes nothing present (and that nothing present excludes).
inline QStringList WithCompanions(const QString& identifier) {
  QStringList present{identifier};
  for (bool added = true; added;) {
    added = false;
    for (qsizetype i = 0; i < present.size() && !added; ++i) {
      const Gs1Identifier* form = FindGs1Identifier(present[i]);
      for (const auto& rule : form->required) {
        if (Satisfied(rule, present, present[i])) continue;
        for (const std::vector<Gs1Pattern>& together : rule) {
          bool clash = false;
          for (const Gs1Pattern& pattern : together) {
            for (const QString& ai : present) clash = clash || Excludes(ai, Concrete(pattern)) || Excludes(Concrete(pattern), ai);
          }
          if (clash) continue;
          for (const Gs1Pattern& pattern : together) {
            if (!present.contains(Concrete(pattern))) present << Concrete(pattern);
          }
          added = true;
          break;
        }
        if (added) break;
      }
    }
  }
  return present;
}

// The element strings of the identifiers with their sample data, `fnc1` after every field whose
// length GS1 does not fix in advance but the last; `first` replaces the data of the first.
inline QString ElementStrings(const QStringList& identifiers, QChar fnc1, const QString& first = {}) {
  QString text;
  for (qsizetype i = 0; i < identifiers.size(); ++i) {
    const QString& ai = identifiers[i];
    text += ai + (i == 0 && !first.isEmpty() ? first : SampleData(*FindGs1Identifier(ai)));
    if (i + 1 < identifiers.size() && Gs1PredefinedDataLength(ai) == 0) text += fnc1;
  }
  return text;
}

// The sample data of the identifier with its first character outside its first component's set.
inline QString DataOutsideItsSet(const QString& identifier) {
  const Gs1Identifier& form = *FindGs1Identifier(identifier);
  QString data = SampleData(form);
  data[0] = form.components.front().characters == Gs1Characters::kDigits ? u'A' : u'~';
  return data;
}

}  // namespace qlt::test
