// GS1's table of application identifiers as the check reads it, and the check over it: every
// identifier of the table with a sound element string (taken) and one whose data lies outside
// its character set (refused naming it); then each check GS1 names for a component and each of
// its pairing rules, with the strings GS1's syntax rules refuse.

#include <gtest/gtest.h>

#include "core/globals.h"
#include "symbology/gs1/gs1_element_check.h"
#include "symbology/gs1/gs1_identifiers.h"
#include "tests/symbology/gs1/gs1_sample_strings.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr QChar kFnc1(u'\x1D');

// Every rule of the table over one element string: those of the symbol, then the pairing, which
// a label judges over all its symbols.
std::optional<Gs1Fault> AllRules(QStringView elements) {
  const Gs1Reading reading = CheckGs1ElementString(elements, kFnc1);
  if (reading.fault) return reading.fault;
  return CheckGs1Pairing(reading.elements);
}

class Gs1SyntaxTable : public testing::Test {
 protected:
  void SetUp() override { LangFlag = 1; }
  void TearDown() override { LangFlag = 0; }
};

TEST_F(Gs1SyntaxTable, TheWholeTableIsRead) {
  EXPECT_EQ(Gs1TableFaults(), QStringList());
  const QStringList numbers = Gs1IdentifierNumbers();
  EXPECT_EQ(numbers.size(), 541);
  // Identifiers of today's table that an older one lacked.
  for (const char* ai : {"03", "716", "717", "7041", "8014", "8040", "8041", "8042", "8043", "4330", "4333", "7011",
                         "7241", "7242", "7250", "7259", "8030", "3105", "3695", "91", "99"}) {
    EXPECT_TRUE(numbers.contains(QString::fromLatin1(ai))) << ai;
  }
  for (const char* ai : {"04", "19", "3106", "3696", "7260", "8044", "89"}) {
    EXPECT_EQ(FindGs1Identifier(QString::fromLatin1(ai)), nullptr) << ai;
  }
  // An identifier's form as GS1 writes it: "N14,csum,gcppos2", "X..20", "[X..17]".
  const Gs1Identifier* gdti = FindGs1Identifier(u"253");
  ASSERT_NE(gdti, nullptr);
  ASSERT_EQ(gdti->components.size(), 2u);
  EXPECT_EQ(gdti->components[0].most, 13);
  EXPECT_EQ(gdti->components[0].lints.front(), Gs1Lint::kCheckDigit);
  EXPECT_TRUE(gdti->components[1].optional);
  EXPECT_EQ(gdti->components[1].most, 17);
  const Gs1Identifier* count = FindGs1Identifier(u"37");
  ASSERT_EQ(count->required.size(), 1u);
  EXPECT_EQ(count->required[0].size(), 2u);  // (00) with (02), or (00) with (8026)
}

// Every identifier of the table, in a sound element string with the identifiers it needs, is
// taken; with a character outside its set it is refused, naming it.
TEST_F(Gs1SyntaxTable, EveryIdentifierTakesItsDataAndRefusesOtherCharacters) {
  for (const QString& ai : Gs1IdentifierNumbers()) {
    SCOPED_TRACE(ai.toStdString());
    const QStringList identifiers = test::WithCompanions(ai);
    const QString sound = test::ElementStrings(identifiers, kFnc1);
    const std::optional<Gs1Fault> fault = AllRules(sound);
    EXPECT_FALSE(fault.has_value()) << sound.toStdString() << ": " << (fault ? fault->reason.toStdString() : "");
    const QString wrong = test::ElementStrings(identifiers, kFnc1, test::DataOutsideItsSet(ai));
    const std::optional<Gs1Fault> refused = AllRules(wrong);
    ASSERT_TRUE(refused.has_value()) << wrong.toStdString();
    EXPECT_EQ(refused->identifier, ai) << refused->reason.toStdString();
  }
}

struct Case {
  QString elements;  // FNC1 written "~"
  QString identifier;
  QString reason;  // the beginning of the reason; empty: taken
};

void Check(const Case& c) {
  SCOPED_TRACE(c.elements.toStdString());
  const std::optional<Gs1Fault> fault = AllRules(QString(c.elements).replace(u'~', kFnc1));
  if (c.reason.isEmpty()) {
    EXPECT_FALSE(fault.has_value()) << fault->reason.toStdString();
    return;
  }
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->identifier, c.identifier);
  EXPECT_TRUE(fault->reason.startsWith(c.reason)) << fault->reason.toStdString();
}

TEST_F(Gs1SyntaxTable, EachCheckOfAComponentRefusesWhatGs1Refuses) {
  const QString gtin = u"0104912345678904"_s;
  const Case cases[] = {
      // Check digits and the alphanumeric check pair.
      {u"00340123451234567896"_s, u"00"_s, u"(00): the check digit should be 5, not 6"_s},
      {u"8013" "1987654Ad4X4bL5ttr2310c2K"_s, {}, {}},
      {u"8013" "1987654Ad4X4bL5ttr2310c2J"_s, u"8013"_s, u"(8013): the check characters should be 2K, not 2J"_s},
      {gtin + u"8014" "1987654Ad4X4bL5ttr2310c2K"_s, {}, {}},
      {gtin + u"8014" "1234567890123434"_s, u"8014"_s, u"(8014): the check characters should be"_s},
      // A GS1 Company Prefix begins a key.
      {u"80101234AB-/"_s, {}, {}},
      {u"8010" "12AB#"_s, u"8010"_s, u"(8010): 12AB# does not begin with a GS1 Company Prefix"_s},
      {u"8004" "ABC123"_s, u"8004"_s, u"(8004): ABC123 does not begin with a GS1 Company Prefix"_s},
      {u"401123"_s, u"401"_s, u"(401): 123 does not begin with a GS1 Company Prefix"_s},
      // Dates and times.
      {gtin + u"17240229"_s, {}, {}},
      {gtin + u"17250229"_s, u"17"_s, u"(17): 250229 is not a date (YYMMDD)"_s},
      {gtin + u"15251300"_s, u"15"_s, u"(15): 251300 is not a date (YYMMDD)"_s},
      {gtin + u"15251200"_s, {}, {}},
      {gtin + u"7006251200"_s, u"7006"_s, u"(7006): 251200 is not a date (YYMMDD)"_s},
      {u"8018049123456789012342~725019000229"_s, u"7250"_s, u"(7250): 19000229 is not a date (YYYYMMDD)"_s},
      {u"8018049123456789012342~725020000229"_s, {}, {}},
      {u"8018049123456789012342~7251200002291260"_s, u"7251"_s, u"(7251): 1260 is not a time (HHMM)"_s},
      {gtin + u"8008" "2501312400"_s, u"8008"_s, u"(8008): 24 is not a time (HH)"_s},
      {gtin + u"8008" "250131236"_s, u"8008"_s, u"(8008)'s last part takes 2 digits; 1 given"_s},
      {gtin + u"8008" "25013123596"_s, u"8008"_s, u"(8008)'s last part takes 2 digits; 1 given"_s},
      {gtin + u"8008" "2501312360"_s, u"8008"_s, u"(8008): 60 is not a time (MM)"_s},
      {gtin + u"8008" "250131235960"_s, u"8008"_s, u"(8008): 60 is not a time (SS)"_s},
      {gtin + u"8008" "250131235959"_s, {}, {}},
      {u"00340123451234567895" "4324" "2512002400"_s, u"4324"_s, u"(4324): 2400 is not a time (HHMM)"_s},
      // ISO country and currency codes.
      {gtin + u"422392"_s, {}, {}},
      {gtin + u"422999"_s, u"422"_s, u"(422): 999 is not an ISO 3166 country code"_s},
      {gtin + u"7030999ABC"_s, {}, {}},
      {gtin + u"7030000ABC"_s, u"7030"_s, u"(7030): 000 is neither an ISO 3166 country code nor 999"_s},
      {gtin + u"423392276"_s, {}, {}},
      {gtin + u"423392277"_s, u"423"_s, u"(423): 277 is not an ISO 3166 country code"_s},
      {gtin + u"4233922"_s, u"423"_s, u"(423)'s last part takes 3 digits; 1 given"_s},
      {u"00340123451234567895" "4307JP"_s, {}, {}},
      {u"00340123451234567895" "4307ZZ"_s, u"4307"_s, u"(4307): ZZ is not an ISO 3166 two-letter country code"_s},
      {u"3911" "392" "100~8020REF~4154912345678904"_s, {}, {}},
      {u"3911" "000" "100~8020REF~4154912345678904"_s, u"3911"_s, u"(3911): 000 is not an ISO 4217 currency code"_s},
      {u"3911" "924" "100~8020REF~4154912345678904"_s, {}, {}},  // ZWG, of 2024
      // IBAN.
      {u"8007GB82WEST12345698765432~4154912345678904" "8020REF"_s, {}, {}},
      {u"8007GB82WEST12345698765433~4154912345678904" "8020REF"_s, u"8007"_s,
       u"(8007): the check digits 82 of the IBAN GB82WEST12345698765433 do not match it"_s},
      {u"8007ZZ82WEST12345698765432~4154912345678904" "8020REF"_s, u"8007"_s,
       u"(8007): the IBAN's country ZZ is not an ISO 3166 country code"_s},
      {u"8007GB8WEST12345698765432~4154912345678904" "8020REF"_s, u"8007"_s, u"(8007): GB8WEST12345698765432 is not of the form"_s},
      // Percent escapes.
      {u"00340123451234567895" "4300A%2FB"_s, {}, {}},
      {u"00340123451234567895" "4300A%2"_s, u"4300"_s, u"(4300): the \"%\" at character 2 is not followed by two hexadecimal digits"_s},
      {u"00340123451234567895" "4300A%G0"_s, u"4300"_s, u"(4300): the \"%\" at character 2"_s},
      // Coordinates.
      {u"00340123451234567895" "4309" "1800000000" "3600000000"_s, {}, {}},
      {u"00340123451234567895" "4309" "1800000001" "3600000000"_s, u"4309"_s,
       u"(4309): the latitude 1800000001 is beyond 1800000000"_s},
      {u"00340123451234567895" "4309" "1800000000" "3600000001"_s, u"4309"_s,
       u"(4309): the longitude 3600000001 is beyond 3600000000"_s},
      // A piece of its total, a position in its sequence.
      {u"8006049123456789040203"_s, {}, {}},
      {u"8006049123456789040302"_s, u"8006"_s, u"(8006): 0302 is not piece 3 of a total of 2"_s},
      {u"8006049123456789040001"_s, u"8006"_s, u"(8006): 0001 is not piece 0 of a total of 1"_s},
      {u"8018049123456789012342~72591~7258" "2/2"_s, {}, {}},
      {u"8018049123456789012342~72591~7258" "3/2"_s, u"7258"_s, u"(7258): 3/2 is not a position of its total"_s},
      // Single characters and numbers of a kind.
      {u"00340123451234567895" "43212"_s, u"4321"_s, u"(4321): \"2\" must be one of 0, 1"_s},
      {u"00340123451234567895" "4330" "001234-"_s, {}, {}},
      {u"00340123451234567895" "4330" "001234+"_s, u"4330"_s, u"(4330): \"+\" must be one of -"_s},
      {u"8017049123456789012342~724111"_s, u"7241"_s, u"(7241): 11 is not a media type"_s},
      {u"8017049123456789012342~724180"_s, {}, {}},
      {u"8018049123456789012342~72523"_s, u"7252"_s, u"(7252): \"3\" must be one of 0, 1, 2, 9"_s},
      {gtin + u"8001" "0000" "00010" "001" "1" "1"_s, u"8001"_s, u"(8001): 0000 must not be zero"_s},
      {gtin + u"8001" "0010" "00010" "001" "2" "1"_s, u"8001"_s, u"(8001): \"2\" must be one of 0, 1, 9"_s},
      {u"8003" "1" "4912345678907" "A"_s, u"8003"_s, u"(8003): \"1\" must be one of 0"_s},
      {u"8010" "1234~8011" "0123"_s, u"8011"_s, u"(8011): 0123 must not begin with 0"_s},
      {u"8010" "1234~8011" "0"_s, {}, {}},
      {gtin + u"8014" "4912000000000893"_s, u"8014"_s, u"(8014): 4912000000000893 must hold a character"_s},
      {u"7040" "1AB*"_s, u"7040"_s, u"(7040): \"*\" is not an importer index"_s},
      {u"7040" "1AB-"_s, {}, {}},
      {u"00340123451234567895" "7041" "a1"_s, u"7041"_s, u"(7041): a1 is not a package type code"_s},
      {u"00340123451234567895" "7041" "QQQ"_s, u"7041"_s, u"(7041): QQQ is not a package type code"_s},
      // Base 64 data of (8030) is padded with "=" at its end only.
      {u"00340123451234567895" "8030" "ABC-_xyz=="_s, {}, {}},
      {u"00340123451234567895" "8030" "ABC=xyz"_s, u"8030"_s, u"(8030): the \"=\" at character 4 stands inside the data"_s},
      {u"00340123451234567895" "8030" "ABC==="_s, u"8030"_s, u"(8030): the \"=\" at character 4"_s},
  };
  for (const Case& c : cases) Check(c);
}

// The code lists GS1 checks data against: package types of (7041) as GS1 lists them, currencies
// of ISO 4217 with the withdrawn ones GS1 still takes, and the coupon codes of (8110) and (8112)
// field by field.
TEST_F(Gs1SyntaxTable, CodeListsAndCouponsAreHeldToGs1sRules) {
  const QString sscc = u"00340123451234567895"_s;
  const QString amount = u"~8020REF~4154912345678904"_s;
  const Case cases[] = {
      // 1 to 3: package types of the list, of one to three characters; 4 to 6: codes it lacks.
      {sscc + u"7041" "BX"_s, {}, {}},
      {sscc + u"7041" "8"_s, {}, {}},
      {sscc + u"7041" "APE"_s, {}, {}},
      {sscc + u"7041" "ZZZ"_s, u"7041"_s, u"(7041): ZZZ is not a package type code"_s},
      {sscc + u"7041" "0"_s, u"7041"_s, u"(7041): 0 is not a package type code"_s},
      {sscc + u"7041" "1A2"_s, u"7041"_s, u"(7041): 1A2 is not a package type code"_s},
      // 7 to 12: currencies withdrawn that GS1 still takes, and current ones; 13: no code; 14: 999,
      // the code of transactions in no currency.
      {u"3911" "191" "100"_s + amount, {}, {}},
      {u"3911" "694" "100"_s + amount, {}, {}},
      {u"3911" "931" "100"_s + amount, {}, {}},
      {u"3911" "932" "100"_s + amount, {}, {}},
      {u"3911" "925" "100"_s + amount, {}, {}},
      {u"3911" "926" "100"_s + amount, {}, {}},
      {u"3911" "396" "100"_s + amount, u"3911"_s, u"(3911): 396 is not an ISO 4217 currency code"_s},
      {u"3911" "999" "100"_s + amount, {}, {}},
      // 15 to 19: coupon codes of (8110), with their optional fields in order.
      {u"8110" "012345612345611110123"_s, {}, {}},
      {u"8110" "012345612345611110123" "1" "1" "11" "0" "123" "0" "123456"_s, {}, {}},
      {u"8110" "012345612345611110123" "3" "251231" "4" "250101"_s, {}, {}},
      {u"8110" "012345612345611110123" "5" "0" "123456" "6" "1" "1234567" "9" "0" "0" "1" "0"_s, {}, {}},
      {u"8110" "012345612345611110123" "1" "1" "11" "0" "123" "9"_s, {}, {}},  // no second company prefix
      // 20 to 29: what a coupon code cannot be.
      {u"8110" "011111"_s, u"8110"_s, u"(8110): the coupon code's company prefix falls short of its 6 digits"_s},
      {u"8110" "71234567890123"_s, u"8110"_s, u"(8110): the coupon code's length of the company prefix is one of"_s},
      {u"8110" "0123456123456"_s, u"8110"_s, u"(8110): the coupon code has no length of the save value"_s},
      {u"8110" "01234561234560"_s, u"8110"_s, u"(8110): the coupon code's length of the save value is one of 1, 2, 3, 4, 5, not 0"_s},
      {u"8110" "012345612345611115123"_s, u"8110"_s,
       u"(8110): the coupon code's first purchase requirement code is one of 0, 1, 2, 3, 4, 9, not 5"_s},
      {u"8110" "012345612345611110123" "3" "251332"_s, u"8110"_s,
       u"(8110): the coupon code's expiration date 251332 is not a date (YYMMDD)"_s},
      {u"8110" "012345612345611110123" "3" "250101" "4" "251231"_s, u"8110"_s,
       u"(8110): the coupon code's expiration date 250101 comes before its start date 251231"_s},
      {u"8110" "012345612345611110123" "7"_s, u"8110"_s, u"(8110): the coupon code holds more than its fields from character 22"_s},
      {u"8110" "012345612345611110123" "1" "1" "11" "0" "123" "7" "1234567890123"_s, u"8110"_s,
       u"(8110): the coupon code's length of the second purchase company prefix is one of 0, 1, 2, 3, 4, 5, 6, 9, not 7"_s},
      {u"8110" "0123456123456111101A3"_s, u"8110"_s, u"(8110): a coupon code is made of digits only (character 20 is \"A\")"_s},
      // 30 to 34: positive offer file coupon codes of (8112).
      {u"8112" "001234561234560123456"_s, {}, {}},
      {u"8112" "061234567890121234569123456789012345"_s, {}, {}},
      {u"8112" "201234561234560123456"_s, u"8112"_s, u"(8112): the coupon code's format code is one of 0, 1, not 2"_s},
      {u"8112" "0012345612345601234567"_s, u"8112"_s, u"(8112): the coupon code holds more than its fields from character 22"_s},
      {u"8112" "001234561234561123456"_s, u"8112"_s, u"(8112): the coupon code's serial number falls short of its 7 digits"_s},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    Check(cases[i]);
  }
}

TEST_F(Gs1SyntaxTable, IdentifiersArePairedAsGs1PairsThem) {
  const QString gtin = u"0104912345678904"_s;
  const QString sscc = u"00340123451234567895"_s;
  const Case cases[] = {
      // Required companions: one of the alternatives, each whole.
      {u"10LOT"_s, u"10"_s, u"(10) needs (01) or (02) or (03) or (8006) or (8026) beside it"_s},
      {u"10LOT~"_s + gtin, {}, {}},
      {u"0304912345678904" "21SER"_s, {}, {}},                       // (21) with the new (03)
      {gtin + u"250SEC"_s, u"250"_s, u"(250) needs (01) with (21)"_s},  // "req=01+21,03+21,8006+21"
      {gtin + u"21SER~250SEC"_s, {}, {}},
      {sscc + u"37" "12"_s, u"37"_s, u"(37) needs (00) with (02) or (00) with (8026) beside it"_s},
      {sscc + u"0204912345678904" "37" "12"_s, {}, {}},
      {gtin + u"3922" "1234~30" "5"_s, {}, {}},                        // (3922) needs (01) with (30)
      {gtin + u"3922" "1234"_s, u"3922"_s, u"(3922) needs (01) with (30) or (01) with (31nn)"_s},
      {u"8040123456789012345"_s, u"8040"_s, u"(8040) needs (01) with (21) beside it"_s},
      {gtin + u"21SER~8040123456789012345"_s, {}, {}},
      {sscc + u"8030" "ABC"_s, {}, {}},
      {gtin + u"8030" "ABC"_s, u"8030"_s, u"(8030) needs (00) or (01) with (21)"_s},
      // Identifiers that exclude each other.
      {gtin + u"0204912345678904~37" "1"_s, u"01"_s, u"(01) cannot stand with (37)"_s},
      {gtin + u"3103000123" "3102001230"_s, u"3103"_s, u"(3103) cannot stand with (3102)"_s},
      {sscc + u"4330" "001234~4331" "001234"_s, u"4330"_s, u"(4330) cannot stand with (4331)"_s},
      {u"8018049123456789012342~7250" "20000229~7251" "200002291200"_s, u"7250"_s, u"(7250) cannot stand with (7251)"_s},
      {u"0304912345678904" "0104912345678904"_s, u"03"_s, u"(03) cannot stand with (01)"_s},
      // An identifier repeated with other data; the same data again is no fault.
      {gtin + u"10A~10B"_s, u"10"_s, u"(10) appears twice with other data (A and B)"_s},
      {gtin + u"10A~10A"_s, {}, {}},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(Gs1SyntaxTable, ReasonsAreInTheUsersLanguage) {
  LangFlag = 0;
  const std::optional<Gs1Fault> fault = AllRules(u"10LOT");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->reason, u"(10) には (01)、または (02)、または (03)、または (8006)、または (8026) が必要です");
}

}  // namespace
}  // namespace qlt
