// Paper numbers: standard sizes by their Windows numbers, every other medium by its size (and
// whether it is borderless) as well as its names, one number per medium for the whole run, and
// kept in the settings only when a document or page-setting file is written with it.

#include <gtest/gtest.h>

#include <iterator>

#include "platform/paper_numbers.h"
#include "platform/print_system.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"
#include "tests/support/recorded_warnings.h"

namespace qlt {
namespace {

// A new run of the programs: nothing numbered yet, the settings as they are.
void NewRun() { RunResetsWithGlobals(); }

class PaperNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { NewRun(); }
  void TearDown() override { NewRun(); }

  test::PrivateFolders folders_;
};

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

TEST_F(PaperNumbersTest, NumbersHoldForTheRunAndALaterRunFindsThoseAFileKept) {
  int16_t roll = 0;
  int16_t label = 0;
  {
    MediaNumbers numbers;
    EXPECT_EQ(numbers.numberFor(QStringLiteral("iso_a4_210x297mm"), 21000, 29700), 9);
    roll = numbers.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000);
    EXPECT_EQ(roll, kFirstMediaNumber);
    label = numbers.numberFor(QStringLiteral("oe_label_2x1in"), 5080, 2540);
    EXPECT_EQ(label, kFirstMediaNumber + 1);
    EXPECT_EQ(numbers.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000), roll);
  }
  // Another list of the same run finds the same numbers, and nothing was written.
  MediaNumbers later;
  EXPECT_EQ(later.numberFor(QStringLiteral("oe_label_2x1in"), 5080, 2540), label);
  EXPECT_EQ(later.numberFor(QStringLiteral("roll_max_50x100mm"), 5000, 10000), roll);
  EXPECT_TRUE(SettingsStore::valueNames(QStringLiteral("PaperNumbers")).isEmpty());

  // A document written with the label keeps its number; standard numbers and the user size need
  // no keeping.
  EXPECT_EQ(KeepPaperNumber(label), label);
  EXPECT_EQ(KeepPaperNumber(9), 9);
  EXPECT_EQ(KeepPaperNumber(kUserPaperNumber), kUserPaperNumber);
  EXPECT_EQ(SettingsStore::read(QStringLiteral("PaperNumbers"), QStringLiteral("oe_label_2x1in")),
            QStringLiteral("258 5080x2540"));
  EXPECT_EQ(SettingsStore::valueNames(QStringLiteral("PaperNumbers")).size(), 1);

  NewRun();
  MediaNumbers third;
  EXPECT_EQ(third.numberFor(QStringLiteral("oe_label_2x1in"), 5080, 2540), label);
  // The roll was never kept: its number is free again.
  EXPECT_EQ(third.numberFor(QStringLiteral("custom_3x3in"), 7620, 7620), kFirstMediaNumber);

  // A stored value that is no number from 257 on is ignored.
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), QStringLiteral("broken"), QStringLiteral("9")));
  MediaNumbers fourth;
  EXPECT_EQ(fourth.numberFor(QStringLiteral("broken"), 100, 100), kFirstMediaNumber + 2);
}

// A label listed by a driver's queue, by the printer a queue forwards to and by a driver that
// names it in points is one medium: one number. Sizes a quarter millimetre apart are one medium,
// sizes further apart are not; on one printer, a size listed with margins and without is two.
TEST_F(PaperNumbersTest, OneMediumHasOneNumberWhateverItsName) {
  MediaNumbers driver;
  const int16_t twoByOne =
      driver.numberFor(QStringLiteral("custom_2x1in_2x1in_borderless"), 5080, 2540, /*borderless=*/true);
  const int16_t withMargins = driver.numberFor(QStringLiteral("2x1 Label"), 5080, 2540, false);
  EXPECT_NE(withMargins, twoByOne) << "two papers of one printer";
  struct Row {
    int number;
    const char* name;
    int32_t width;
    int32_t length;
    std::optional<bool> borderless;
    int16_t expected;  // 0: a number of its own
  };
  const Row rows[] = {
      {1, "custom_2x1in_2x1in", 5080, 2540, std::nullopt, twoByOne},
      {2, "custom_2x1in_2x1in", 5080, 2540, true, twoByOne},
      {3, "w144h72", 5080, 2540, true, twoByOne},
      {4, "Label 2 x 1", 5105, 2515, true, twoByOne},
      {5, "custom_2x1in_2x1in", 5080, 2540, false, withMargins},
      {6, "Label 51 x 26", 5106, 2540, true, 0},
      {7, "custom_2x1.25in_2x1.25in", 5080, 3175, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    MediaNumbers far;  // each row another printer's list
    const int16_t number = far.numberFor(QString::fromLatin1(row.name), row.width, row.length, row.borderless);
    if (row.expected != 0) {
      EXPECT_EQ(number, row.expected);
    } else {
      EXPECT_NE(number, twoByOne);
      EXPECT_NE(number, withMargins);
      EXPECT_GE(number, kFirstMediaNumber);
    }
  }
  // Only the other margins of one size in one list take a number of their own: a printer that
  // lists the label once, with margins, prints it as the one number the machine knows.
  NewRun();
  MediaNumbers first;
  const int16_t label = first.numberFor(QStringLiteral("custom_2x1in_2x1in_borderless"), 5080, 2540, true);
  MediaNumbers second;
  EXPECT_EQ(second.numberFor(QStringLiteral("custom_2x1in_2x1in"), 5080, 2540, false), label);
  const std::optional<Medium> medium = MediumOfNumber(label);
  ASSERT_TRUE(medium.has_value());
  EXPECT_EQ(medium->width, 5080);
  EXPECT_EQ(medium->length, 2540);
}

// What another run kept: its numbers hold for the media they name (by name, the size an old
// entry's name tells, or the size kept with it); a medium this run numbered that another run kept
// first is written under the kept number, and one whose number another run gave another medium
// takes a new number.
TEST_F(PaperNumbersTest, AFileIsWrittenWithTheNumberEveryRunKnowsTheMediumBy) {
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"),
                                   {{QStringLiteral("custom_2x1in_2x1in"), QStringLiteral("266")},
                                    {QStringLiteral("Roll 62"), QStringLiteral("270 6200x2900 borderless")}}));
  MediaNumbers numbers;
  EXPECT_EQ(numbers.numberFor(QStringLiteral("custom_2x1in_2x1in_borderless"), 5080, 2540, true), 266);
  EXPECT_EQ(numbers.numberFor(QStringLiteral("oe_62x29mm-roll_62x29mm"), 6200, 2900, true), 270);
  const int16_t fourBySix = numbers.numberFor(QStringLiteral("custom_4x6in_4x6in"), 10160, 15240, true);
  const int16_t threeByThree = numbers.numberFor(QStringLiteral("custom_3x3in_3x3in"), 7620, 7620, true);
  EXPECT_EQ(fourBySix, kFirstMediaNumber);
  EXPECT_EQ(threeByThree, kFirstMediaNumber + 1);

  // Meanwhile another run kept the 4 x 6 label under a number of its own, and another medium
  // under this run's number for the 3 x 3 label.
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"),
                                   {{QStringLiteral("custom_4x6in_4x6in"), QStringLiteral("300 10160x15240 borderless")},
                                    {QStringLiteral("custom_5x5in_5x5in"),
                                     QStringLiteral("%1 12700x12700 borderless").arg(threeByThree)}}));
  EXPECT_EQ(KeepPaperNumber(fourBySix), 300);
  const int16_t kept = KeepPaperNumber(threeByThree);
  EXPECT_NE(kept, threeByThree);
  EXPECT_GE(kept, kFirstMediaNumber);
  EXPECT_EQ(SettingsStore::read(QStringLiteral("PaperNumbers"), QStringLiteral("custom_3x3in_3x3in")),
            QStringLiteral("%1 7620x7620 borderless").arg(kept));
  // This run goes on knowing the 3 x 3 label by the number it gave it too.
  EXPECT_EQ(MediumOfNumber(threeByThree)->name, QStringLiteral("custom_3x3in_3x3in"));
}

// The settings keep at most kMostKeptMedia media: beyond them a number holds for its run only.
TEST_F(PaperNumbersTest, TheKeptMediaAreBounded) {
  QList<std::pair<QString, QString>> many;
  for (int i = 0; i < kMostKeptMedia; ++i) {
    many.append({QStringLiteral("kept_%1").arg(i), QString::number(kFirstMediaNumber + i)});
  }
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), many));
  MediaNumbers numbers;
  const int16_t label = numbers.numberFor(QStringLiteral("custom_2x1in_2x1in"), 5080, 2540, true);
  EXPECT_EQ(label, kFirstMediaNumber + kMostKeptMedia);
  EXPECT_EQ(KeepPaperNumber(label), label);
  EXPECT_FALSE(SettingsStore::read(QStringLiteral("PaperNumbers"), QStringLiteral("custom_2x1in_2x1in")).has_value());
}

// Kept media of sizes no label printer or page has (below 1 mm or above 5 m a side, told by their
// kept size or by their names) are left out of the settings read, each named in the program's
// log; those at the bounds are taken.
TEST_F(PaperNumbersTest, KeptMediaOfSizesNoPrinterHasAreLeftOutNamingThem) {
  struct Row {
    const char* name;
    const char* value;
    bool taken;
  };
  const Row rows[] = {
      {"huge_kept", "300 2147483647x2147483647", false},
      {"tiny_kept", "301 1x1", false},
      {"custom_huge_21474836.47x21474836.47mm", "302", false},
      {"wide_kept", "303 500001x2540", false},
      {"short_kept", "304 5080x99", false},
      {"smallest_kept", "305 100x100", true},
      {"largest_kept", "306 500000x500000", true},
      {"custom_2x1in_2x1in", "307", true},
  };
  QList<std::pair<QString, QString>> kept;
  for (const Row& row : rows) kept.append({QString::fromLatin1(row.name), QString::fromLatin1(row.value)});
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"), kept));

  test::RecordedWarnings warnings;
  QStringList offered;
  for (const PaperDescription& paper : KeptMediaPapers()) offered.append(paper.mediaName);
  EXPECT_EQ(offered, QStringList({QStringLiteral("smallest_kept"), QStringLiteral("largest_kept"),
                                  QStringLiteral("custom_2x1in_2x1in")}));
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MediumOfNumber(static_cast<int16_t>(300 + i)).has_value(), row.taken);
    const QStringList told = warnings.containing(QStringLiteral("\"%1\"").arg(QLatin1String(row.name)));
    if (row.taken) {
      EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    } else {
      ASSERT_EQ(told.size(), 1);
      EXPECT_TRUE(told[0].contains(QStringLiteral("[PaperNumbers]")) &&
                  told[0].contains(QStringLiteral("outside 1 mm to 5 m a side")))
          << told[0].toStdString();
    }
  }
}

}  // namespace
}  // namespace qlt
