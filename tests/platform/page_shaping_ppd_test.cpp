// What of a raster driver's PPD the CUPS library is given to make the driver's page: the
// drivers of this machine (cups-filters' and cups-pdf's PPD files, and every driver of the
// scheduler's samples, written by ppdc) give the same page header for their defaults and for each
// of their paper sizes and resolutions chosen, cut as given whole; a driver grown by a hundred
// thousand options that set nothing is cut back to its own; one whose hundred thousand options
// each set the page, or of thousands of paper sizes, is refused with words naming what it holds
// too much of.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <cups/cups.h>
#include <cups/raster.h>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

#include "platform/page_shaping_ppd.h"
#include "tests/support/many_options_driver.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

struct Read {
  std::optional<cups_page_header2_t> header;
  QList<std::pair<QByteArray, QByteArray>> choices;  // of PageSize and Resolution
};

// The page header the CUPS library makes of `ppd` with its option `name` set to `value` (none when
// `name` is empty), and the paper sizes and resolutions it lists.
Read LibraryRead(const QByteArray& ppd, const QByteArray& name = {}, const QByteArray& value = {}) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"driver.ppd"_s);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(ppd) != ppd.size()) return {};
  file.close();
  ppd_file_t* driver = ppdOpenFile(QFile::encodeName(path).constData());
  if (driver == nullptr) return {};
  Read read;
  for (const char* keyword : {"PageSize", "Resolution"}) {
    if (ppd_option_t* option = ppdFindOption(driver, keyword)) {
      for (int i = 0; i < option->num_choices; ++i) read.choices.append({keyword, option->choices[i].choice});
    }
  }
  ppdMarkDefaults(driver);
  // Marked by the driver's own keyword: marking a job's media option makes libcups build a cache
  // of the driver that it never wholly frees, a leak of the library's that would fail the test.
  if (!name.isEmpty()) ppdMarkOption(driver, name.constData(), value.constData());
  cups_page_header2_t header;
  std::memset(&header, 0, sizeof header);
  if (cupsRasterInterpretPPD(&header, driver, 0, nullptr, nullptr) == 0) read.header = header;
  ppdClose(driver);
  return read;
}

bool SameHeader(const std::optional<cups_page_header2_t>& a, const std::optional<cups_page_header2_t>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof *a) == 0;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The drivers of this machine: the PPD files installed and the scheduler's sample drivers.
QStringList MachineDrivers(const QTemporaryDir& samples) {
  QStringList drivers;
  QDirIterator installed(u"/usr/share/ppd"_s, {u"*.ppd"_s}, QDir::Files, QDirIterator::Subdirectories);
  while (installed.hasNext()) drivers << installed.next();
  QProcess ppdc;
  ppdc.start(u"ppdc"_s, {u"-d"_s, samples.path(), u"/usr/share/cups/drv/sample.drv"_s});
  ppdc.waitForFinished(60000);
  for (const QString& name : QDir(samples.path()).entryList({u"*.ppd"_s}, QDir::Files)) {
    drivers << samples.filePath(name);
  }
  return drivers;
}

TEST(PageShapingPpd, EveryDriverOfTheMachineGivesTheSamePageCut) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"ppdc"_s}));
  const QTemporaryDir samples;
  const QStringList drivers = MachineDrivers(samples);
  ASSERT_GE(drivers.size(), 14) << "the scheduler's 14 sample drivers at least";
  for (const QString& path : drivers) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray whole = FileBytes(path);
    const PageShapingDriver cut = PageShapingPpd(whole);
    EXPECT_TRUE(PageShapingDriverRefusal(cut, u"Q"_s).isEmpty());
    EXPECT_LE(cut.ppd.size(), whole.size());
    // A driver of PDF may describe no raster page: then the cut one describes none either.
    const Read read = LibraryRead(whole);
    EXPECT_TRUE(SameHeader(LibraryRead(cut.ppd).header, read.header));
    for (const auto& [keyword, choice] : read.choices) {
      EXPECT_TRUE(SameHeader(LibraryRead(cut.ppd, keyword, choice).header, LibraryRead(whole, keyword, choice).header))
          << keyword.constData() << " " << choice.constData();
    }
  }
}

TEST(PageShapingPpd, OptionsThatSetNothingAreCutAndTooManyThatSetThePageRefused) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"ppdc"_s}));
  const QTemporaryDir samples;
  MachineDrivers(samples);
  const QByteArray zebra = FileBytes(samples.filePath(u"zebra.ppd"_s));
  ASSERT_FALSE(zebra.isEmpty());
  const PageShapingDriver own = PageShapingPpd(zebra);

  const PageShapingDriver idle = PageShapingPpd(test::WithManyOptions(zebra, 100000, test::OptionCode::kNone));
  EXPECT_EQ(idle.options, own.options);
  EXPECT_EQ(idle.statements, own.statements);
  EXPECT_TRUE(PageShapingDriverRefusal(idle, u"ZPL"_s).isEmpty());
  EXPECT_TRUE(SameHeader(LibraryRead(idle.ppd).header, LibraryRead(zebra).header));

  // Each option of code is read to make the page: so many are refused before they are read.
  const PageShapingDriver busy = PageShapingPpd(test::WithManyOptions(zebra, 100000, test::OptionCode::kSetsThePage));
  EXPECT_EQ(busy.options, own.options + 100000);
  EXPECT_EQ(PageShapingDriverRefusal(busy, u"ZPL"_s),
            u"The driver of the printer \"ZPL\" holds %1 options that set its page, more than the 1000 this program "
            u"reads of a printer's driver: it is not read, and nothing is printed."_s.arg(own.options + 100000));
  const PageShapingDriver most =
      PageShapingPpd(test::WithManyOptions(zebra, static_cast<int>(kMostPageShapingOptions - own.options),
                                           test::OptionCode::kSetsThePage));
  EXPECT_TRUE(PageShapingDriverRefusal(most, u"ZPL"_s).isEmpty());
  EXPECT_TRUE(LibraryRead(most.ppd).header.has_value());

  // Paper sizes the driver lists, each with its dimensions.
  QByteArray sizes;
  QByteArray dimensions;
  for (int i = 0; i <= kMostDriverPaperSizes; ++i) {
    const QByteArray name = "Many" + QByteArray::number(i);
    const QByteArray size = QByteArray::number(100 + i) + " 72";
    sizes += "*PageSize " + name + ": \"<</PageSize[" + size + "]>>setpagedevice\"\n";
    dimensions += "*PaperDimension " + name + ": \"" + size + "\"\n";
  }
  const QByteArray manySizes = QByteArray(zebra).replace("*CloseUI: *PageSize", sizes + "*CloseUI: *PageSize");
  EXPECT_TRUE(PageShapingDriverRefusal(PageShapingPpd(manySizes + dimensions), u"ZPL"_s)
                  .contains(u"paper sizes, more than the 2000"_s));
}

TEST(PageShapingPpd, ADriverOfOptionsOutOfOrderIsGivenWhole) {
  const QByteArray unclosed = "*PPD-Adobe: \"4.3\"\n*OpenUI *A: PickOne\n*DefaultA: X\n*A X: \"\"\n";
  const QByteArray nested = "*PPD-Adobe: \"4.3\"\n*OpenUI *A: PickOne\n*OpenUI *B: PickOne\n*CloseUI: *B\n*CloseUI: *A\n";
  for (const QByteArray& ppd : {unclosed, nested}) {
    const PageShapingDriver driver = PageShapingPpd(ppd);
    EXPECT_EQ(driver.ppd, ppd);
    EXPECT_TRUE(PageShapingDriverRefusal(driver, u"Q"_s).isEmpty());
  }
}

}  // namespace
}  // namespace qlt

#pragma GCC diagnostic pop
