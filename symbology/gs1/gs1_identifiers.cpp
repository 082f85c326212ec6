#include "symbology/gs1/gs1_identifiers.h"

#include <QString>
#include <QStringList>
#include <array>

namespace qlt {

namespace {

// One row: the identifiers from `first` to `last` (the same number of digits) and the form of
// their data, written as GS1 writes it: parts separated by blanks, "N" digits, "X" the set of 82,
// "Y" the set of 39, "Z" the set of 64, a length ("N18") or a most ("X..20"), a meaning after a
// comma ("csum" check digit, "yymmdd" date, "yymmd0" date whose day may be 00, "hhmm" time), and
// brackets round a part that may be left out.
struct Row {
  const char16_t* first;
  const char16_t* last;
  const char16_t* form;
};

constexpr Row kRows[] = {
    {u"00", u"00", u"N18,csum"},
    {u"01", u"02", u"N14,csum"},
    {u"10", u"10", u"X..20"},
    {u"11", u"13", u"N6,yymmd0"},
    {u"15", u"17", u"N6,yymmd0"},
    {u"20", u"20", u"N2"},
    {u"21", u"22", u"X..20"},
    {u"30", u"30", u"N..8"},
    {u"37", u"37", u"N..8"},
    {u"90", u"90", u"X..30"},
    {u"91", u"99", u"X..90"},
    {u"235", u"235", u"X..28"},
    {u"240", u"241", u"X..30"},
    {u"242", u"242", u"N..6"},
    {u"243", u"243", u"X..20"},
    {u"250", u"251", u"X..30"},
    {u"253", u"253", u"N13,csum [X..17]"},
    {u"254", u"254", u"X..20"},
    {u"255", u"255", u"N13,csum [N..12]"},
    {u"400", u"401", u"X..30"},
    {u"402", u"402", u"N17,csum"},
    {u"403", u"403", u"X..30"},
    {u"410", u"417", u"N13,csum"},
    {u"420", u"420", u"X..20"},
    {u"421", u"421", u"N3 X..9"},
    {u"422", u"422", u"N3"},
    {u"423", u"423", u"N3 [N..12]"},
    {u"424", u"424", u"N3"},
    {u"425", u"425", u"N3 [N..12]"},
    {u"426", u"426", u"N3"},
    {u"427", u"427", u"X..3"},
    {u"710", u"715", u"X..20"},
    {u"3900", u"3909", u"N..15"},
    {u"3910", u"3919", u"N3 N..15"},
    {u"3920", u"3929", u"N..15"},
    {u"3930", u"3939", u"N3 N..15"},
    {u"3940", u"3943", u"N4"},
    {u"3950", u"3955", u"N6"},
    {u"4300", u"4301", u"X..35"},
    {u"4302", u"4306", u"X..70"},
    {u"4307", u"4307", u"X2"},
    {u"4308", u"4308", u"X..30"},
    {u"4309", u"4309", u"N20"},
    {u"4310", u"4311", u"X..35"},
    {u"4312", u"4316", u"X..70"},
    {u"4317", u"4317", u"X2"},
    {u"4318", u"4318", u"X..20"},
    {u"4319", u"4319", u"X..30"},
    {u"4320", u"4320", u"X..35"},
    {u"4321", u"4323", u"N1"},
    {u"4324", u"4325", u"N6,yymmd0 N4,hhmm"},
    {u"4326", u"4326", u"N6,yymmdd"},
    {u"4330", u"4333", u"N6 [X1]"},
    {u"7001", u"7001", u"N13"},
    {u"7002", u"7002", u"X..30"},
    {u"7003", u"7003", u"N6,yymmdd N4,hhmm"},
    {u"7004", u"7004", u"N..4"},
    {u"7005", u"7005", u"X..12"},
    {u"7006", u"7006", u"N6,yymmdd"},
    {u"7007", u"7007", u"N6,yymmdd [N6,yymmdd]"},
    {u"7008", u"7008", u"X..3"},
    {u"7009", u"7009", u"X..10"},
    {u"7010", u"7010", u"X..2"},
    {u"7011", u"7011", u"N6,yymmdd [N4,hhmm]"},
    {u"7020", u"7022", u"X..20"},
    {u"7023", u"7023", u"X..30"},
    {u"7030", u"7039", u"N3 X..27"},
    {u"7040", u"7040", u"N1 X3"},
    {u"7230", u"7239", u"X2 X..28"},
    {u"7240", u"7240", u"X..20"},
    {u"7241", u"7241", u"N2"},
    {u"7242", u"7242", u"X..25"},
    {u"7250", u"7250", u"N8"},
    {u"7251", u"7251", u"N12"},
    {u"7252", u"7252", u"N1"},
    {u"7253", u"7254", u"X..40"},
    {u"7255", u"7255", u"X..10"},
    {u"7256", u"7256", u"X..90"},
    {u"7257", u"7257", u"X..70"},
    {u"7258", u"7258", u"X3"},
    {u"7259", u"7259", u"X..40"},
    {u"8001", u"8001", u"N14"},
    {u"8002", u"8002", u"X..20"},
    {u"8003", u"8003", u"N14,csum [X..16]"},
    {u"8004", u"8004", u"X..30"},
    {u"8005", u"8005", u"N6"},
    {u"8006", u"8006", u"N14,csum N4"},
    {u"8007", u"8007", u"X..34"},
    {u"8008", u"8008", u"N8 [N..4]"},
    {u"8009", u"8009", u"X..50"},
    {u"8010", u"8010", u"Y..30"},
    {u"8011", u"8011", u"N..12"},
    {u"8012", u"8012", u"X..20"},
    {u"8013", u"8013", u"X..25"},
    {u"8017", u"8018", u"N18,csum"},
    {u"8019", u"8019", u"N..10"},
    {u"8020", u"8020", u"X..25"},
    {u"8026", u"8026", u"N14,csum N4"},
    {u"8030", u"8030", u"Z..90"},
    {u"8110", u"8110", u"X..70"},
    {u"8111", u"8111", u"N4"},
    {u"8112", u"8112", u"X..70"},
    {u"8200", u"8200", u"X..70"},
};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Measures: the identifiers of three digits from `first` to `last`, each followed by a fourth
// digit from 0 to 5 that places the decimal point in their six digits of data.
struct MeasureRow {
  int first;
  int last;
};

constexpr MeasureRow kMeasureRows[] = {{310, 316}, {320, 329}, {330, 337}, {340, 349}, {350, 357}, {360, 369}};
constexpr int kLastDecimalPlace = 5;

bool IsMeasure(QStringView identifier) {
  if (identifier.size() != 4 || identifier[3] > QChar(u'0' + kLastDecimalPlace)) return false;
  const int stem = identifier.left(3).toInt();
  for (const MeasureRow& row : kMeasureRows) {
    if (stem >= row.first && stem <= row.last) return true;
  }
  return false;
}

int TwoDigits(QStringView text) {
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return -1;
  return (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
}

Gs1Meaning MeaningOf(QStringView word) {
  if (word == u"csum") return Gs1Meaning::kCheckDigit;
  if (word == u"yymmdd") return Gs1Meaning::kDate;
  if (word == u"yymmd0") return Gs1Meaning::kDateOrMonth;
  if (word == u"hhmm") return Gs1Meaning::kTime;
  return Gs1Meaning::kNone;
}

Gs1Characters CharactersOf(QChar letter) {
  switch (letter.unicode()) {
    case u'X': return Gs1Characters::kSet82;
    case u'Y': return Gs1Characters::kSet39;
    case u'Z': return Gs1Characters::kSet64;
    default: return Gs1Characters::kDigits;
  }
}

// "N13,csum", "X..20", "[N..12]" as a part.
Gs1DataPart PartOf(QStringView written) {
  Gs1DataPart part;
  part.optional = written.startsWith(u'[');
  if (part.optional) written = written.mid(1, written.size() - 2);
  const qsizetype comma = written.indexOf(u',');
  if (comma >= 0) part.meaning = MeaningOf(written.mid(comma + 1));
  const QStringView length = comma >= 0 ? written.mid(1, comma - 1) : written.mid(1);
  part.characters = CharactersOf(written[0]);
  part.most = length.startsWith(u"..") ? length.mid(2).toInt() : length.toInt();
  part.fewest = length.startsWith(u"..") ? 1 : part.most;
  return part;
}

Gs1Identifier IdentifierOf(const Row& row) {
  Gs1Identifier identifier;
  for (const QString& written : QString::fromUtf16(row.form).split(u' ')) identifier.parts.push_back(PartOf(written));
  return identifier;
}

}  // namespace

int Gs1IdentifierLength(QStringView text) {
  const int prefix = TwoDigits(text);
  if (prefix < 0) return 0;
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

std::optional<Gs1Identifier> FindGs1Identifier(QStringView identifier) {
  if (identifier.isEmpty()) return std::nullopt;
  for (const QChar c : identifier) {
    if (!IsDigit(c)) return std::nullopt;
  }
  if (IsMeasure(identifier)) return IdentifierOf(Row{u"", u"", u"N6"});
  for (const Row& row : kRows) {
    const QStringView first(row.first);
    if (first.size() != identifier.size()) continue;
    // Digits of one length compare in the order of their numbers.
    if (identifier.compare(first) >= 0 && identifier.compare(QStringView(row.last)) <= 0) return IdentifierOf(row);
  }
  return std::nullopt;
}

}  // namespace qlt
