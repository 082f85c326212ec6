#pragma once
// The GS1 application identifiers and the form of their data, as GS1 publishes them: how many
// digits an identifier has (its first two digits say), which identifiers are known, and of what
// parts each one's data is made: digits or characters of one of GS1's character sets, of a fixed
// length or up to a most, some carrying a check digit, a date or a time. The checks of the data
// in these forms are in gs1_element_check.h.

#include <QStringView>
#include <optional>
#include <vector>

namespace qlt {

// Which characters a part of the data takes.
enum class Gs1Characters {
  kDigits,
  kSet82,  // GS1's set of 82 characters: digits, letters, ! " % & ' ( ) * + , - . / : ; < = > ? _
  kSet39,  // digits, capital letters, # - /
  kSet64,  // digits, letters, - _ =
};

// What a part of the data must be beyond its characters.
enum class Gs1Meaning {
  kNone,
  kCheckDigit,  // its last digit is the GS1 check digit of the digits before it
  kDate,        // YYMMDD
  kDateOrMonth, // YYMMDD, where the day may be 00 (the month alone)
  kTime,        // HHMM
};

struct Gs1DataPart {
  Gs1Characters characters = Gs1Characters::kDigits;
  int fewest = 0;  // the fewest characters; as many as `most` for a part of fixed length
  int most = 0;
  Gs1Meaning meaning = Gs1Meaning::kNone;
  bool optional = false;  // may be left out; only the last parts of an identifier are
};

struct Gs1Identifier {
  std::vector<Gs1DataPart> parts;
};

// The number of digits of the identifier that begins with these two digits; 0 when no
// identifier begins so (or the text is shorter than two digits).
int Gs1IdentifierLength(QStringView text);

// The length of the data of identifiers beginning with these two digits when GS1 fixes it in
// advance, so that no FNC1 need follow it; 0 for every other identifier.
int Gs1PredefinedDataLength(QStringView identifier);

// The identifier written in these digits, when GS1 knows it.
std::optional<Gs1Identifier> FindGs1Identifier(QStringView identifier);

}  // namespace qlt
