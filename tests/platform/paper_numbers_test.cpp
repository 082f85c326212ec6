#include <gtest/gtest.h>

#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(PaperNumbers, StandardSizesKeepTheirWindowsNumbers) {
  struct Case {
    int32_t width;
    int32_t length;
    int16_t number;
  };
  const Case cases[] = {
      {21000, 29700, 9},   // A4
      {20990, 29704, 9},   // A4 as a printer rounds it from points
      {21590, 27940, 1},   // Letter
      {27940, 43180, 3},   // Tabloid
      {43180, 27940, 4},   // the same size across is Ledger
      {14852, 20990, 11},  // A5 from points
      {18274, 25647, 13},  // B5 (JIS) from points
      {10000, 14800, 43},  // Japanese postcard
  };
  for (const Case& c : cases) {
    const StandardPaper* paper = FindStandardPaper(c.width, c.length);
    ASSERT_NE(paper, nullptr) << c.width << " x " << c.length;
    EXPECT_EQ(paper->number, c.number) << c.width << " x " << c.length;
  }
  EXPECT_EQ(FindStandardPaper(21000, 29850), nullptr);  // 1.5 mm longer than A4
  EXPECT_EQ(FindStandardPaper(5000, 3000), nullptr);
  EXPECT_STREQ(FindStandardPaper(int16_t{9})->name, "A4");
  EXPECT_EQ(FindStandardPaper(int16_t{256}), nullptr);
}

TEST(PaperNumbers, OtherMediaKeepTheirNumbersFromRunToRun) {
  test::PrivateFolders folders;
  int16_t roll = 0;
  {
    MediaNumbers numbers;
    EXPECT_EQ(numbers.numberFor(QStringLiteral("iso_a4_210x297mm"), 21000, 29700), 9);
    roll = numbers.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000);
    EXPECT_EQ(roll, kFirstMediaNumber);
    EXPECT_EQ(numbers.numberFor(QStringLiteral("oe_label_2x1in"), 5080, 2540), kFirstMediaNumber + 1);
    EXPECT_EQ(numbers.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000), roll);
  }
  // A later run (a fresh object) finds the same numbers and goes on after them.
  MediaNumbers later;
  EXPECT_EQ(later.numberFor(QStringLiteral("oe_label_2x1in"), 5080, 2540), kFirstMediaNumber + 1);
  EXPECT_EQ(later.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000), roll);
  EXPECT_EQ(later.numberFor(QStringLiteral("custom_3x3in"), 7620, 7620), kFirstMediaNumber + 2);
  later.keepNewNumbers();

  // A stored value that is no number from 257 on is ignored.
  SettingsStore::write(QStringLiteral("PaperNumbers"), QStringLiteral("broken"), QStringLiteral("9"));
  MediaNumbers third;
  EXPECT_EQ(third.numberFor(QStringLiteral("broken"), 100, 100), kFirstMediaNumber + 3);
}

}  // namespace
}  // namespace qlt
