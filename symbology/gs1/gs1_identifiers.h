#pragma once
// The GS1 application identifiers and the syntax of their data, as GS1's Barcode Syntax
// Dictionary writes them (gs1_syntax_dictionary.txt, whose header names its source and version),
// read the first time they are asked for: which identifiers exist, how many digits an identifier
// has and whether its data has a length fixed in advance (its first two digits say), of what
// components each one's data is made (digits or characters of one of GS1's sets, of a fixed
// length or up to a most, each with the checks GS1 names for it, gs1_linters.h), and which
// identifiers each one needs beside it or cannot stand with. The whole check of element strings
// is in gs1_element_check.h.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace qlt {

// Which characters a component takes.
enum class Gs1Characters {
  kDigits,  // "N"
  kSet82,   // "X": digits, letters, ! " % & ' ( ) * + , - . / : ; < = > ? _
  kSet39,   // "Y": digits, capital letters, # - /
  kSet64,   // "Z": digits, letters, - _ and = (at the end only, as padding)
};

// The checks GS1 names for a component, by their names in the dictionary.
enum class Gs1Lint {
  kCheckDigit,          // csum: the last digit is the GS1 check digit of the digits before it
  kCheckPair,           // csumalpha: the last two characters check the characters before them
  kCompanyPrefix,       // gcppos1: begins with a GS1 Company Prefix (four digits at least)
  kCompanyPrefixAfter1, // gcppos2: the same from the second character
  kDate,                // yymmdd
  kDateOrMonth,         // yymmd0: the day may be 00
  kFullDate,            // yyyymmdd
  kHourMinute,          // hhmi
  kHour,                // hh
  kMinute,              // mi
  kSecond,              // ss
  kCountry,             // iso3166: an ISO 3166 numeric country code
  kCountryOr999,        // iso3166999
  kCountryAlpha2,       // iso3166alpha2
  kCurrency,            // iso4217: an ISO 4217 numeric currency code
  kIban,                // iban
  kPercentEncoded,      // pcenc: every "%" begins two hexadecimal digits
  kLatitude,            // latitude: 0 to 1800000000
  kLongitude,           // longitude: 0 to 3600000000
  kYesNo,               // yesno: 0 or 1
  kHyphen,              // hyphen: "-"
  kMediaType,           // mediatype: 01 to 10, 80 to 99
  kSex,                 // iso5218: 0, 1, 2 or 9
  kPositionInSequence,  // posinseqslash: "n/m", n not beyond m
  kNonZero,             // nonzero
  kWinding,             // winding: 0, 1 or 9
  kZero,                // zero: "0"
  kPieceOfTotal,        // pieceoftotal: two digits of piece, two of total, the piece not beyond it
  kNoZeroPrefix,        // nozeroprefix: no leading 0 (but "0" itself)
  kHasNonDigit,         // hasnondigit: a character that is not a digit
  kImporterIndex,       // importeridx: one of GS1's 64 file-safe characters but "="
  kPackageType,         // packagetype
  kCouponCode,          // couponcode
  kCouponOffer,         // couponposoffer
};

struct Gs1Component {
  Gs1Characters characters = Gs1Characters::kDigits;
  int fewest = 0;  // as many as `most` for a component of fixed length
  int most = 0;
  bool optional = false;  // may be left out when the data ends before it
  std::vector<Gs1Lint> lints;
};

// Identifiers as GS1's pairing rules write them: digits, and "n" for any digit ("31nn").
using Gs1Pattern = QString;

struct Gs1Identifier {
  QString title;  // GS1's short title ("GTIN")
  std::vector<Gs1Component> components;
  // Every rule must hold: one of its alternatives present, each alternative being identifiers
  // that must all be present ("req=01+21,02" is the rule {{01, 21}, {02}}).
  std::vector<std::vector<std::vector<Gs1Pattern>>> required;
  // None of these may be present beside it (the identifier itself aside).
  std::vector<Gs1Pattern> excluded;
};

// The number of digits of the identifier that begins with these two digits; 0 when no
// identifier begins so (or the text is shorter than two digits).
int Gs1IdentifierLength(QStringView text);

// The length of the data of identifiers beginning with these two digits when GS1 fixes it in
// advance, so that no FNC1 need follow it; 0 for every other identifier.
int Gs1PredefinedDataLength(QStringView identifier);

// The identifier written in these digits, when GS1 knows it; nullptr otherwise.
const Gs1Identifier* FindGs1Identifier(QStringView identifier);

// Whether the identifier matches the pattern of a pairing rule.
bool Gs1PatternMatches(QStringView pattern, QStringView identifier);

// Every identifier of the table, in its order ("00", "01", ..., "3100", ..., "99").
QStringList Gs1IdentifierNumbers();

// The lines of the table that could not be read, each with why; none for GS1's own file.
QStringList Gs1TableFaults();

}  // namespace qlt
