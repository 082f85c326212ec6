/*
 * Parses the embedded syntax dictionary text once, on the first lookup, into a table of entries
 * indexed by every identifier number, and answers questions about identifiers from it. Table()
 * runs ReadEntry on each non-comment line. ReadEntry splits a line into its identifier or range,
 * its components (ReadComponent), its pairing rules (ReadRule) and its exclusions. A line it
 * cannot read goes to faults instead of the table. Identifier and fixed-data lengths come from
 * fixed prefix ranges, not from the table.
 */
#include "symbology/gs1/gs1_identifiers.h"

#include <QHash>
#include <map>

#include "symbology/gs1/gs1_table_texts.h"

namespace qlt {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Returns -1 for anything but two leading digits; both length functions turn that into 0.
int TwoDigits(QStringView text) {
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return -1;
  return (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
}

// Maps each check name as the dictionary writes it to its enum. A name missing here makes the
// whole entry a fault line.
const std::map<QString, Gs1Lint>& LintNames() {
  static const std::map<QString, Gs1Lint> names = {
      {QStringLiteral("csum"), Gs1Lint::kCheckDigit},
      {QStringLiteral("csumalpha"), Gs1Lint::kCheckPair},
      {QStringLiteral("gcppos1"), Gs1Lint::kCompanyPrefix},
      {QStringLiteral("gcppos2"), Gs1Lint::kCompanyPrefixAfter1},
      {QStringLiteral("yymmdd"), Gs1Lint::kDate},
      {QStringLiteral("yymmd0"), Gs1Lint::kDateOrMonth},
      {QStringLiteral("yyyymmdd"), Gs1Lint::kFullDate},
      {QStringLiteral("hhmi"), Gs1Lint::kHourMinute},
      {QStringLiteral("hh"), Gs1Lint::kHour},
      {QStringLiteral("mi"), Gs1Lint::kMinute},
      {QStringLiteral("ss"), Gs1Lint::kSecond},
      {QStringLiteral("iso3166"), Gs1Lint::kCountry},
      {QStringLiteral("iso3166999"), Gs1Lint::kCountryOr999},
      {QStringLiteral("iso3166alpha2"), Gs1Lint::kCountryAlpha2},
      {QStringLiteral("iso4217"), Gs1Lint::kCurrency},
      {QStringLiteral("iban"), Gs1Lint::kIban},
      {QStringLiteral("pcenc"), Gs1Lint::kPercentEncoded},
      {QStringLiteral("latitude"), Gs1Lint::kLatitude},
      {QStringLiteral("longitude"), Gs1Lint::kLongitude},
      {QStringLiteral("yesno"), Gs1Lint::kYesNo},
      {QStringLiteral("hyphen"), Gs1Lint::kHyphen},
      {QStringLiteral("mediatype"), Gs1Lint::kMediaType},
      {QStringLiteral("iso5218"), Gs1Lint::kSex},
      {QStringLiteral("posinseqslash"), Gs1Lint::kPositionInSequence},
      {QStringLiteral("nonzero"), Gs1Lint::kNonZero},
      {QStringLiteral("winding"), Gs1Lint::kWinding},
      {QStringLiteral("zero"), Gs1Lint::kZero},
      {QStringLiteral("pieceoftotal"), Gs1Lint::kPieceOfTotal},
      {QStringLiteral("nozeroprefix"), Gs1Lint::kNoZeroPrefix},
      {QStringLiteral("hasnondigit"), Gs1Lint::kHasNonDigit},
      {QStringLiteral("importeridx"), Gs1Lint::kImporterIndex},
      {QStringLiteral("packagetype"), Gs1Lint::kPackageType},
      {QStringLiteral("couponcode"), Gs1Lint::kCouponCode},
      {QStringLiteral("couponposoffer"), Gs1Lint::kCouponOffer},
  };
  return names;
}

// The table as read: the identifiers by their digits, in the table's order, and what could not
// be read.
struct Gs1Table {
  std::vector<Gs1Identifier> identifiers;
  // Every number of a range maps to the same index into identifiers, so "3100-3105" gives six keys
  // for one entry.
  QHash<QString, std::size_t> byNumber;
  // Every key again, in table order, for Gs1IdentifierNumbers.
  QStringList numbers;
  QStringList faults;
};

// "N18", "X..20", "[N3]" with the checks that follow it ("csum", "gcppos2").
bool ReadComponent(QStringView written, Gs1Component& component, QString& fault) {
  // split always yields at least one piece, so pieces[0] exists; any pieces after it are check
  // names.
  const QList<QStringView> pieces = written.split(u',');
  QStringView type = pieces[0];
  component.optional = type.startsWith(u'[') && type.endsWith(u']');
  if (component.optional) type = type.mid(1, type.size() - 2);
  if (type.isEmpty()) {
    fault = QStringLiteral("a component without a type");
    return false;
  }
  switch (type[0].unicode()) {
    case u'N': component.characters = Gs1Characters::kDigits; break;
    case u'X': component.characters = Gs1Characters::kSet82; break;
    case u'Y': component.characters = Gs1Characters::kSet39; break;
    case u'Z': component.characters = Gs1Characters::kSet64; break;
    default: fault = QStringLiteral("the type %1 is not N, X, Y or Z").arg(type); return false;
  }
  // "X..20" is variable, with fewest 1 and most 20. "N18" is fixed, with fewest and most both 18.
  // A length that is missing, unreadable or below 1 is a fault.
  const bool variable = type.mid(1).startsWith(u"..");
  bool read = false;
  component.most = type.mid(variable ? 3 : 1).toInt(&read);
  component.fewest = variable ? 1 : component.most;
  if (!read || component.most < 1) {
    fault = QStringLiteral("the length of %1 is not a number").arg(type);
    return false;
  }
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    const auto lint = LintNames().find(pieces[i].toString());
    if (lint == LintNames().end()) {
      fault = QStringLiteral("the check %1 is not known").arg(pieces[i]);
      return false;
    }
    component.lints.push_back(lint->second);
  }
  return true;
}

// "req=01+21,02": the rule {{01, 21}, {02}}.
std::vector<std::vector<Gs1Pattern>> ReadRule(QStringView alternatives) {
  std::vector<std::vector<Gs1Pattern>> rule;
  for (const QStringView alternative : alternatives.split(u',')) {
    std::vector<Gs1Pattern> together;
    for (const QStringView pattern : alternative.split(u'+')) together.push_back(pattern.toString());
    rule.push_back(together);
  }
  return rule;
}

// One entry: "AIs [Flags] Components [Attributes...] [# Title]", the components being the data's form.
void ReadEntry(QStringView line, Gs1Table& table) {
  const qsizetype hash = line.indexOf(u'#');
  const QStringView fields = hash < 0 ? line : line.left(hash);
  Gs1Identifier identifier;
  if (hash >= 0) identifier.title = line.mid(hash + 1).trimmed().toString();
  const QList<QStringView> words = fields.split(u' ', Qt::SkipEmptyParts);
  QString fault;
  // Word 0 is the identifier or range, read after the loop; the loop stops at the first fault.
  for (qsizetype i = 1; i < words.size() && fault.isEmpty(); ++i) {
    const QStringView word = words[i];
    if (word.startsWith(u"req=")) {
      identifier.required.push_back(ReadRule(word.mid(4)));
    } else if (word.startsWith(u"ex=")) {
      for (const QStringView pattern : word.mid(3).split(u',')) identifier.excluded.push_back(pattern.toString());
    } else if (word.startsWith(u"dlpkey")) {
      // Where the identifier stands in GS1 Digital Link addresses: nothing a symbol holds.
    } else if (word[0].isLetter() || word[0] == u'[') {
      Gs1Component component;
      if (ReadComponent(word, component, fault)) identifier.components.push_back(component);
    } else if (i != 1) {
      fault = QStringLiteral("%1 is neither a component nor an attribute").arg(word);
    }
  }
  // "3100-3105" reads as 3100 to 3105. Both ends must be numbers of equal width, in order, and
  // there may be at most two parts.
  const QList<QStringView> range = words.value(0).split(u'-');
  const QStringView first = range[0];
  const QStringView last = range.size() == 2 ? range[1] : first;
  bool firstRead = false;
  bool lastRead = false;
  const int from = first.toInt(&firstRead);
  const int to = last.toInt(&lastRead);
  if (!firstRead || !lastRead || first.size() != last.size() || from > to || range.size() > 2) {
    fault = QStringLiteral("%1 is not an identifier or a range of them").arg(words.value(0));
  }
  if (fault.isEmpty() && identifier.components.empty()) fault = QStringLiteral("no component");
  if (!fault.isEmpty()) {
    table.faults << QStringLiteral("%1: %2").arg(line.trimmed(), fault);
    return;
  }
  for (int number = from; number <= to; ++number) {
    // Padding to the written width keeps leading zeros: an entry "00" reads as 0 and is stored as
    // "00", not "0".
    const QString digits = QString::number(number).rightJustified(first.size(), u'0');
    // The index is taken before the push below, so it points at this entry.
    table.byNumber.insert(digits, table.identifiers.size());
    table.numbers << digits;
  }
  table.identifiers.push_back(identifier);
}

const Gs1Table& Table() {
  // A function-local static is initialised once, on the first call from any lookup, even when
  // first calls run concurrently, and lives for the rest of the run.
  static const Gs1Table table = [] {
    Gs1Table read;
    const QString text = QString::fromUtf8(kGs1SyntaxDictionaryText);
    for (const QStringView line : QStringView(text).split(u'\n')) {
      // Only a "#" in the first column marks a comment line; a "#" later in an entry begins its
      // title.
      if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
      ReadEntry(line, read);
    }
    return read;
  }();
  return table;
}

}  // namespace

int Gs1IdentifierLength(QStringView text) {
  const int prefix = TwoDigits(text);
  if (prefix < 0) return 0;
  // The first two digits fix the length: "01" gives 2, "23" (as in 235) gives 3, and "31" (as in
  // 3103) gives 4. A prefix in no range, such as 26, gives 0.
  if ((prefix >= 0 && prefix <= 4) || (prefix >= 10 && prefix <= 22) || prefix == 30 || prefix == 37 ||
      prefix >= 90) {
    return 2;
  }
  if ((prefix >= 23 && prefix <= 25) || (prefix >= 40 && prefix <= 42) || prefix == 71) return 3;
  if ((prefix >= 31 && prefix <= 36) || prefix == 39 || prefix == 43 || prefix == 70 ||
      (prefix >= 72 && prefix <= 89)) {
    return 4;
  }
  return 0;
}

int Gs1PredefinedDataLength(QStringView identifier) {
  const int prefix = TwoDigits(identifier);
  // "00" gives 18 data digits, "01" 14, "11" 6, "20" 2 and "41" 13. Only the first two digits
  // count, so "410" and "414" both give 13.
  switch (prefix) {
    case 0: return 18;
    case 1:
    case 2:
    case 3: return 14;
    case 4: return 16;
    case 20: return 2;
    case 41: return 13;
    default: break;
  }
  if ((prefix >= 11 && prefix <= 19) || (prefix >= 31 && prefix <= 36)) return 6;
  return 0;
}

const Gs1Identifier* FindGs1Identifier(QStringView identifier) {
  const Gs1Table& table = Table();
  const auto found = table.byNumber.constFind(identifier.toString());
  // The pointer refers into the static table and stays valid for the rest of the run.
  return found == table.byNumber.constEnd() ? nullptr : &table.identifiers[*found];
}

bool Gs1PatternMatches(QStringView pattern, QStringView identifier) {
  if (pattern.size() != identifier.size()) return false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // "n" matches any digit, and every other character matches only itself: "31nn" matches "3103"
    // but not "310" or "3203".
    if (pattern[i] == u'n' ? !IsDigit(identifier[i]) : pattern[i] != identifier[i]) return false;
  }
  return true;
}

QStringList Gs1IdentifierNumbers() { return Table().numbers; }

QStringList Gs1TableFaults() { return Table().faults; }

}  // namespace qlt
