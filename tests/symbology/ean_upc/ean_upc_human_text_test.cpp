// The line and guards of JAN, EAN and UPC symbols, and the add-on a type must have whole.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "symbology/linear/linear_symbol.h"
#include "tests/support/barcode_decoders.h"
#include "tests/symbology/linear/made_pictures.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::BarStyle;
using test::DarkInColumn;
using test::IsDark;
using test::MadePicture;

TEST(EanUpcHumanText, JanGuardsCheckDigitAndShortAddOn) {
  const auto jan = [](int kind, int addOnDigits, const QString& data, bool evenBars, bool showCheck,
                      int* result = nullptr) {
    LinearStyle style = BarStyle(2, 2, 0, 60);
    style.humanMode = 1;
    style.showCheck = showCheck;
    style.evenBars = evenBars;
    style.fontHeight = -24;
    const LinearType type{.symbology = LinearSymbology::EanUpc, .variant = kind, .addOnDigits = addOnDigits};
    return MadePicture(type, data, style, result);
  };
  // With the line below, guard bars reach into it unless all bars are to be one height.
  const QImage guards = jan(8, 0, u"4901234"_s, false, true);
  const QImage level = jan(8, 0, u"4901234"_s, true, true);
  int guardX = 0;  // the first bar: the left guard
  while (guardX < guards.width() - 1 && !IsDark(guards.pixel(guardX, 0))) ++guardX;
  EXPECT_GT(DarkInColumn(guards, guardX), 60);
  EXPECT_LE(DarkInColumn(level, guardX), 60 + 2);  // the bar, maybe touched by a digit
  // UPC-A without its check digit in the line loses the digit right of the bars.
  EXPECT_LT(jan(13, 0, u"01234567890"_s, false, false).width(), jan(13, 0, u"01234567890"_s, false, true).width());
  // An add-on of another size than the type's is no add-on of the type: JAN-13 + 5 whose data
  // is three digits short, or one digit long, makes no symbol (a 2-digit add-on would read as
  // another product's code).
  for (const QString& data : {u"49012345678912"_s, u"490123456789123456"_s}) {
    int result = kBarDrawn;
    EXPECT_TRUE(jan(12, 5, data, false, true, &result).isNull()) << data.toStdString();
    EXPECT_EQ(result, kBarNotEncodable);
  }
  // The whole of it makes the symbol with its add-on.
  QImage page(jan(12, 5, u"49012345678912345"_s, false, true));
  ASSERT_FALSE(page.isNull());
  QImage framed(page.size() + QSize(80, 80), QImage::Format_RGB32);
  framed.fill(Qt::white);
  QPainter(&framed).drawImage(40, 40, page);
  const auto read = test::ReadWithZxing(framed, u"EAN-13"_s);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, u"4901234567894 12345");
}

}  // namespace
}  // namespace qlt
