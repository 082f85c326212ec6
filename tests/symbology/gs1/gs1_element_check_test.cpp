// GS1 element strings: sound ones taken, every kind of fault refused naming the identifier at
// fault, in both languages. FNC1 is written "~" in the cases; any character stands for it.

#include <gtest/gtest.h>

#include "core/globals.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr QChar kFnc1(u'~');

TEST(Gs1ElementString, SoundElementStringsAreTaken) {
  // Each case holds the identifiers GS1 requires beside the ones it shows, (01) mostly.
  const QString cases[] = {
      u"0104912345678904"_s,
      u"0104912345678904" "10ABC123"_s,                  // no FNC1 after a length fixed in advance
      u"0104912345678904~10ABC123"_s,                    // nor is one wrong there
      u"10ABC~0104912345678904"_s,
      u"0104912345678904" "10ABC~21XYZ~17251231"_s,
      u"00340123451234567895"_s,                         // SSCC
      u"0104912345678904" "17251200"_s,                  // the month alone: day 00
      u"0104912345678904" "11240229"_s,                  // a leap day
      u"0104912345678904" "3103000123" "15251231"_s,
      u"0104912345678904" "70032512312359"_s,            // a date and a time
      u"2534901234567894"_s,                             // GDTI without its optional serial
      u"2534901234567894ABC-123"_s,
      u"4104901234567894" "4154901234567894" "8020REF-1"_s,
      u"0104912345678904" "10" "ABCDEFGHIJKLMNOPQRST"_s,  // 20 characters, the most
      u"91!\"%&'()*+,-./:;<=>?_az"_s,                     // every mark of the set of 82
      u"80101234#-/AZ09"_s,                              // the set of 39, after a company prefix
      u"8006049123456789040102"_s,
      u"0104912345678904" "10A~10A"_s,                   // a repeat of the same data
  };
  for (const QString& elements : cases) {
    const std::optional<Gs1Fault> fault = CheckGs1ElementString(elements, kFnc1).fault;
    EXPECT_FALSE(fault.has_value()) << elements.toStdString() << ": " << (fault ? fault->reason.toStdString() : "");
  }
}

TEST(Gs1ElementString, EachFaultIsRefusedNamingItsIdentifier) {
  LangFlag = 1;
  struct Case {
    QString elements;
    QString identifier;
    QString reason;
  };
  const Case cases[] = {
      {u"0104912345678905"_s, u"01"_s, u"(01): the check digit should be 4, not 5"_s},
      {u"00340123451234567896"_s, u"00"_s, u"(00): the check digit should be 5, not 6"_s},
      {u"4104901234567895"_s, u"410"_s, u"(410): the check digit should be 4, not 5"_s},
      {u"23ABC"_s, u"23A"_s, u"(23A) is not a GS1 application identifier"_s},
      {u"05123"_s, u"05"_s, u"(05) is not a GS1 application identifier"_s},
      {u"00" "34012345123456789"_s, u"00"_s, u"(00) takes 18 digits; 17 given"_s},
      {u"01" "049123456789"_s, u"01"_s, u"(01) takes 14 digits; 12 given"_s},
      {u"0104912345678~10A"_s, u"01"_s, u"(01) takes 14 digits; 11 given"_s},
      {u"10" "ABCDEFGHIJKLMNOPQRSTU"_s, u"10"_s, u"(10) takes at most 20 characters; 21 given"_s},
      {u"7001123456789012"_s, u"7001"_s, u"(7001) takes 13 digits; 12 given"_s},
      {u"3910123"_s, u"3910"_s, u"(3910) takes at least 4 digits; 3 given"_s},
      {u"17252501"_s, u"17"_s, u"(17): 252501 is not a date (YYMMDD)"_s},
      {u"17250230"_s, u"17"_s, u"(17): 250230 is not a date (YYMMDD)"_s},
      {u"11250229"_s, u"11"_s, u"(11): 250229 is not a date (YYMMDD)"_s},
      {u"7006250100"_s, u"7006"_s, u"(7006): 250100 is not a date (YYMMDD)"_s},
      {u"70032512312460"_s, u"7003"_s, u"(7003): 2460 is not a time (HHMM)"_s},
      {u"10AB#C"_s, u"10"_s, u"(10): \"#\" is not a character GS1 data can hold"_s},
      {u"10AB@C"_s, u"10"_s, u"(10): \"@\" is not a character GS1 data can hold"_s},
      {u"8010abc"_s, u"8010"_s, u"(8010): \"a\" is not a character GS1 data can hold"_s},
      {u"01049123456789X4"_s, u"01"_s, u"(01): \"X\" stands where only digits go"_s},
      {u"ABC"_s, QString(), u"\"ABC\" does not begin with an application identifier"_s},
      {u"0104912345678904(10)ABC"_s, QString(), u"\"(10)AB\" does not begin with an application identifier"_s},
      {u"~10ABC"_s, QString(), u"the data begins with @<FNC1>"_s},
      {u"10ABC~"_s, u"10"_s, u"the @<FNC1> after (10) separates nothing"_s},
      {u"10ABC~~21X"_s, u"10"_s, u"the @<FNC1> after (10) separates nothing"_s},
      {QString(), QString(), u"there is no GS1 data"_s},
  };
  for (const Case& c : cases) {
    const std::optional<Gs1Fault> fault = CheckGs1ElementString(c.elements, kFnc1).fault;
    ASSERT_TRUE(fault.has_value()) << c.elements.toStdString();
    EXPECT_EQ(fault->identifier, c.identifier) << c.elements.toStdString();
    EXPECT_TRUE(fault->reason.startsWith(c.reason)) << c.elements.toStdString() << ": " << fault->reason.toStdString();
  }
  LangFlag = 0;
}

TEST(Gs1ElementString, TheReasonIsInTheUsersLanguage) {
  LangFlag = 0;
  const std::optional<Gs1Fault> fault = CheckGs1ElementString(u"0104912345678905", kFnc1).fault;
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->reason, u"(01) の検査数字は 4 です（5 になっています）");
}

}  // namespace
}  // namespace qlt
