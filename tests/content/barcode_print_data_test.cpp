// The data a barcode is drawn from: ITF's leading zero and the extra check digit of Code 128
// and EAN-128 in code set C.

#include <gtest/gtest.h>

#include "content/barcode_print_data.h"
#include "core/bar_types.h"

namespace qlt {
namespace {

TEST(PrepareBarcodeData, ItfLeadingZeroAndSetCCheckDigits) {
  struct Case {
    int16_t type;
    int16_t codeSet;
    int16_t checkOpt;
    const char16_t* data;
    const char16_t* prepared;
  };
  const Case cases[] = {
      {BarType::kItf, CodeSet::kAuto, 0, u"12345", u"012345"},  // odd without a check digit
      {BarType::kItf, CodeSet::kAuto, 1, u"12345", u"12345"},   // the check digit makes it even
      {BarType::kItf, CodeSet::kAuto, 1, u"1234", u"01234"},
      {BarType::kItf, CodeSet::kAuto, 0, u"1234", u"1234"},
      {BarType::kItf, CodeSet::kAuto, 2, u"", u"0"},
      // Set C: even data changes to set A or B before the digit; odd data keeps set C.
      {BarType::kCode128, CodeSet::kC, 1, u"1234", u"1234"},
      {BarType::kCode128, CodeSet::kC, 2, u"1234", u"1234@<A>4"},     // weight 2: 8+3+4+1 = 16
      {BarType::kCode128, CodeSet::kC, 2, u"12345", u"123456"},       // 10+4+6+2+2 = 24
      {BarType::kCode128, CodeSet::kC, 3, u"5678", u"5678@<B>0"},     // 16+7+12+5 = 40
      {BarType::kEan128, CodeSet::kC, 4, u"5678", u"5678@<A>8"},    // Luhn: 7+7+3+5 = 22
      {BarType::kEan128, CodeSet::kC, 5, u"56789", u"567891"},      // 9+8+5+6+1 = 29
      {BarType::kCode128, CodeSet::kC, 6, u"5678", u"5678@<A>6"},     // weight 3: 24+7+18+5 = 54
      {BarType::kCode128, CodeSet::kC, 7, u"56789", u"567893"},       // 27+8+21+6+15 = 77
      {BarType::kEan128, CodeSet::kC, 7, u"5678", u"5678@<B>6"},
      {BarType::kCode128, CodeSet::kC, 0, u"1234", u"1234"},
      {BarType::kCode128, CodeSet::kC, 8, u"1234", u"1234"},
      {BarType::kCode128, CodeSet::kB, 2, u"1234", u"1234"},  // not set C
      {BarType::kEan128, CodeSet::kAuto, 2, u"1234", u"1234"},
      {BarType::kCode39, CodeSet::kC, 2, u"1234", u"1234"},  // not Code 128
  };
  for (const Case& c : cases) {
    PartsRec part;
    part.iBarType = c.type;
    part.iCode128Set = c.codeSet;
    part.iCheckOpt = c.checkOpt;
    EXPECT_EQ(PrepareBarcodeData(part, QString::fromUtf16(c.data)), QString::fromUtf16(c.prepared))
        << "type " << c.type << " set " << c.codeSet << " check " << c.checkOpt;
  }
}

}  // namespace
}  // namespace qlt
