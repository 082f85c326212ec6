// UPC-E numbers: each UPC-A number with enough zeros has one UPC-E form, and a UPC-E number of
// another form is refused, as an independent encoder (libzint) refuses it; number system 1 is
// made as well as 0.

#include <gtest/gtest.h>
#include <zint.h>

#include "symbology/ean_upc/ean_upc_encoder.h"
#include "symbology/ean_upc/upc_e_numbers.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// libzint's answer for a UPC-E number (number system and six digits): its digits with the check
// digit, or nothing when it refuses the number.
std::optional<QString> ZintUpcE(const QString& number) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = BARCODE_UPCE;
  const QByteArray bytes = number.toLatin1();
  const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     static_cast<int>(bytes.size()));
  std::optional<QString> digits;
  if (result < ZINT_ERROR) digits = QString::fromLatin1(reinterpret_cast<const char*>(symbol->text));
  ZBarcode_Delete(symbol);
  return digits;
}

TEST(UpcENumbers, ExpandedAndCompressedAsTheFormsSay) {
  struct Case {
    QString upcE;  // number system and six digits
    QString upcA;  // eleven digits without the check digit
    bool own;      // the UPC-A number's own UPC-E form
  };
  const Case cases[] = {
      {u"0123450"_s, u"01200000345"_s, true},   // last digit 0-2: maker x x d 0 0, item 0 0 d d d
      {u"0123453"_s, u"01230000045"_s, true},   // 3: maker x x x 0 0, item 0 0 0 d d
      {u"0123454"_s, u"01234000005"_s, true},   // 4: maker x x x x 0, item 0 0 0 0 d
      {u"0123456"_s, u"01234500006"_s, true},   // 5-9: item 0 0 0 0 d
      {u"1123456"_s, u"11234500006"_s, true},   // number system 1
      {u"0210507"_s, u"02105000007"_s, false},  // maker 21050 takes form 4: 210574
      {u"0210574"_s, u"02105000007"_s, true},
      {u"0120053"_s, u"01200000005"_s, false},  // maker 12000 takes form 0: 120050
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandUpcE(c.upcE), c.upcA) << c.upcE.toStdString();
    EXPECT_EQ(CompressToUpcE(c.upcA) == c.upcE, c.own) << c.upcE.toStdString();
  }
  EXPECT_EQ(CompressToUpcE(u"02105000007"_s), u"0210574"_s);
  EXPECT_EQ(CompressToUpcE(u"01234567890"_s), QString());  // too few zeros for any form
  EXPECT_EQ(CompressToUpcE(u"21200000345"_s), QString());  // number system 2 has no UPC-E
}

TEST(UpcENumbers, TheEncoderTakesExactlyTheNumbersLibzintTakes) {
  // Every number of six digits from 0, 1, 2, 3, 4 and 9 (every form, zeros in every place), in
  // number systems 0 and 1.
  const QString digits = u"012349"_s;
  int taken = 0;
  int refused = 0;
  for (const QChar system : {u'0', u'1'}) {
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6 * 6; ++n) {
      QString number(system);
      for (int place = 0, rest = n; place < 6; ++place, rest /= 6) number += digits[rest % 6];
      const std::optional<EanUpcSymbol> ours = EncodeEanUpc(EanUpcKind::UpcE, number, {}, true);
      const std::optional<QString> zint = ZintUpcE(number);
      ASSERT_EQ(ours.has_value(), zint.has_value()) << number.toStdString();
      if (ours) {
        EXPECT_EQ(ours->digits, *zint) << number.toStdString();
        ++taken;
      } else {
        ++refused;
      }
    }
  }
  EXPECT_GT(taken, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace qlt
