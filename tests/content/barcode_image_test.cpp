// What a barcode part's picture asks for is measured on the data it is drawn from: a linked
// part's data without the separators the part removes.

#include <gtest/gtest.h>

#include "content/barcode_image.h"
#include "core/bar_types.h"
#include "core/parts_rec.h"
#include "tests/content/barcode_part_fixture.h"

namespace qlt {
namespace {

using BarcodeImageTest = test::EnglishBarcodePartTest;

TEST_F(BarcodeImageTest, PixelsAreMeasuredOnTheDataThePictureIsDrawnFrom) {
  struct Row {
    int number;
    int16_t type;
    int kind;  // the separator removed: 0 brackets, 1 "-", 2 blank
    int16_t checkOpt;
    const char* linked;
    const char* drawn;  // the same symbol's data as typed
  };
  const Row rows[] = {
      {1, BarType::kItf, 1, 0, "12-34-56", "123456"},
      {2, BarType::kCode39, 2, 0, "AB 12 CD", "AB12CD"},
      // The check digit of set C is worked out on the digits alone.
      {3, BarType::kCode128, 1, 2, "12-34", "1234"},
      // GS1 DataBar reads the data without the brackets around its element strings.
      {4, BarType::kDataBarExpanded, 0, 0, "(01)04912345678904", "0104912345678904"},
  };
  constexpr int kDpi = 300;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    PartsRec typed = test::BarPart(doc_, row.type, QString::fromLatin1(row.drawn));
    typed.iCheckOpt = row.checkOpt;
    test::SetDataBarModules(typed);
    PartsRec linked = typed;
    linked.iDataMode = DataMode::kLinked;
    linked.bDelChar = 1;
    linked.bDelCharKind[static_cast<std::size_t>(row.kind)] = 1;
    const QString data = QString::fromLatin1(row.linked);
    const QImage picture = MakeBarcodePicture(linked, data, kDpi);
    ASSERT_FALSE(picture.isNull());
    const int64_t pixels = BarcodePartPicturePixels(linked, data, kDpi);
    EXPECT_GE(pixels, int64_t{picture.width()} * picture.height());
    EXPECT_EQ(pixels, BarcodePartPicturePixels(typed, QString::fromLatin1(row.drawn), kDpi));
  }
}

}  // namespace
}  // namespace qlt
