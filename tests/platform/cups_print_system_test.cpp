// The printers of a private CUPS server (tests/support/private_cupsd.h): papers, state and
// queue. When cupsd cannot start here, the test ends and says why (required_tools.h).

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QSet>

#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

// Queue name that both tests create with lpadmin and then ask the print system about.
const QString kQueue = QStringLiteral("QuilletTest");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Linear search that returns the first paper with `number`, or nullptr if none has it; the pointer
// points into `papers`, so it is only valid while that list lives unchanged.
const PaperDescription* FindNumber(const QList<PaperDescription>& papers, int16_t number) {
  for (const PaperDescription& paper : papers) {
    if (paper.number == number) return &paper;
  }
  return nullptr;
}

TEST(CupsPrintSystem, PrivateServerQueueWithPapersStateAndJobs) {
  test::PrivateFolders folders;  // the numbers of other media are kept in private settings
  test::PrivateCupsd server;
  QUILLET_REQUIRE_TOOL(server.failure());
  QUILLET_REQUIRE_TOOL(test::MissingFile(kPdfDriver, QStringLiteral("cups-pdf")));

  // lpadmin makes the queue on the private server: -v sets its device, -E enables it and lets it
  // accept jobs, and -P gives it the cups-pdf driver file.
  ASSERT_TRUE(server.run("lpadmin", {"-p", kQueue, "-v", "cups-pdf:/", "-E", "-P", kPdfDriver}))
      << server.lastOutput().toStdString();
  // Makes the queue the server's default, which defaultPrinterName must then report.
  ASSERT_TRUE(server.run("lpadmin", {"-d", kQueue})) << server.lastOutput().toStdString();

  CupsPrintSystem cups(server.socket());
  EXPECT_EQ(cups.printerNames(), QStringList{kQueue});
  EXPECT_EQ(cups.defaultPrinterName(), kQueue);

  std::optional<PrinterState> state = cups.printerState(kQueue);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->port, QStringLiteral("cups-pdf:/"));
  EXPECT_TRUE(state->driverName.contains(QStringLiteral("CUPS-PDF"))) << state->driverName.toStdString();
  EXPECT_FALSE(state->offline);
  // An unknown queue gives no state at all rather than an empty or default one.
  EXPECT_FALSE(cups.printerState(QStringLiteral("NoSuchQueue")).has_value());

  const std::optional<PrinterCapabilities> capabilities = cups.capabilities(kQueue);
  ASSERT_TRUE(capabilities.has_value());
  EXPECT_EQ(capabilities->dpi, 300);
  const QList<PaperDescription>& papers = capabilities->papers;
  // The test expects number 9 to be A4 and number 1 to be Letter.
  const PaperDescription* a4 = FindNumber(papers, 9);
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->name, QStringLiteral("A4"));
  // Widths are in hundredths of a millimetre (2540 to the inch, as the next test converts), so
  // 21000 is 210 mm, allowed to differ by 1 mm.
  EXPECT_NEAR(a4->width, 21000, 100);
  ASSERT_NE(FindNumber(papers, 1), nullptr);
  EXPECT_EQ(FindNumber(papers, 1)->name, QStringLiteral("Letter"));
  ASSERT_FALSE(papers.isEmpty());
  EXPECT_EQ(papers.back().number, kUserPaperNumber);  // the driver takes custom sizes
  // No two papers may share a number, and each medium numbered from kFirstMediaNumber up must keep
  // its medium name as its shown name.
  QSet<int16_t> numbers;
  int others = 0;
  for (const PaperDescription& paper : papers) {
    EXPECT_FALSE(numbers.contains(paper.number)) << paper.number;
    numbers.insert(paper.number);
    if (paper.number >= kFirstMediaNumber) {
      ++others;
      EXPECT_EQ(paper.name, paper.mediaName);
    }
  }
  // There must be at least one such medium, or the uniqueness check above proves little about
  // them.
  EXPECT_GT(others, 0);
  // Asked again, every medium has the same number.
  const std::optional<PrinterCapabilities> again = cups.capabilities(kQueue);
  ASSERT_TRUE(again.has_value());
  // Asking a second time must give an equal list, so the numbers given to media are kept from one
  // call to the next.
  EXPECT_EQ(again->papers, papers);

  // A held job waits in the queue.
  EXPECT_EQ(cups.jobs(kQueue), QList<PrintJob>());
  const QString document = server.folder() + QStringLiteral("/job.txt");
  QFile file(document);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("held\n");
  file.close();
  // The -H hold option keeps the job in the queue, so it is still there, unprinted, when jobs() is
  // asked.
  ASSERT_TRUE(server.run("lp", {"-d", kQueue, "-H", "hold", document})) << server.lastOutput().toStdString();
  const std::optional<QList<PrintJob>> jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs.has_value());
  ASSERT_EQ(jobs->size(), 1);
  EXPECT_FALSE(jobs->front().printed);

  // A disabled queue is off line.
  ASSERT_TRUE(server.run("cupsdisable", {kQueue})) << server.lastOutput().toStdString();
  state = cups.printerState(kQueue);
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->offline);
}

// A local driver that lists more media than a paper list shows: the queue offers every one of
// them (what a document on the last of them prints on), the paper list being bounded apart.
TEST(CupsPrintSystem, ALocalDriverOffersEveryMediumItLists) {
  test::PrivateFolders folders;
  test::PrivateCupsd server;
  QUILLET_REQUIRE_TOOL(server.failure());
  // Fifty media more than the paper-list bound, so any cut at that bound leaves some media out and
  // the count below catches it.
  constexpr int kMedia = kMostMediaOfAPrinter + 50;
  QByteArray sizes;
  QByteArray regions;
  QByteArray areas;
  QByteArray dimensions;
  // Medium n is 100 + n points wide and 72 points long, with matching PageSize, PageRegion,
  // ImageableArea and PaperDimension lines.
  for (int n = 1; n <= kMedia; ++n) {
    // One inch long, each a point wider than the last: no standard size, no two alike.
    const QByteArray name = "Label" + QByteArray::number(n);
    const QByteArray width = QByteArray::number(100 + n);
    const QByteArray size = "[" + width + " 72]";
    sizes += "*PageSize " + name + ": \"<</PageSize" + size + ">>setpagedevice\"\n";
    regions += "*PageRegion " + name + ": \"<</PageSize" + size + ">>setpagedevice\"\n";
    areas += "*ImageableArea " + name + ": \"0 0 " + width + " 72\"\n";
    dimensions += "*PaperDimension " + name + ": \"" + width + " 72\"\n";
  }
  // Smallest PPD header that lpadmin accepts, followed by the generated option lines for every
  // medium.
  const QByteArray driver = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                            "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"QLTMANY.PPD\"\n"
                            "*Manufacturer: \"Quillet Test\"\n*Product: \"(Many Media)\"\n"
                            "*ModelName: \"Quillet Test Many Media\"\n*ShortNickName: \"Quillet Test Many Media\"\n"
                            "*NickName: \"Quillet Test Many Media\"\n*PSVersion: \"(3010.000) 0\"\n"
                            "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                            "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                            "*TTRasterizer: Type42\n*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 -\"\n"
                            "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
                            "*DefaultPageSize: Label1\n" +
                            sizes +
                            "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n"
                            "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: Label1\n" +
                            regions + "*CloseUI: *PageRegion\n*DefaultImageableArea: Label1\n" + areas +
                            "*DefaultPaperDimension: Label1\n" + dimensions;
  const QString ppd = server.folder() + QStringLiteral("/many.ppd");
  QFile file(ppd);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(driver), driver.size());
  file.close();
  // The device is /dev/null, so the queue has somewhere to send jobs while printing nothing.
  ASSERT_TRUE(server.run("lpadmin", {"-p", kQueue, "-v", "file:///dev/null", "-E", "-P", ppd}))
      << server.lastOutput().toStdString();

  CupsPrintSystem cups(server.socket());
  const std::optional<PrinterCapabilities> capabilities = cups.capabilities(kQueue);
  ASSERT_TRUE(capabilities.has_value());
  int found = 0;
  for (int n = 1; n <= kMedia; ++n) {
    // Known by its size: the library names a driver's sizes as it likes.
    const int32_t width = (100 + n) * 2540 / 72;
    const bool listed = std::any_of(capabilities->papers.begin(), capabilities->papers.end(), [&](const PaperDescription& paper) {
      return SameMediumSize(paper.width, paper.length, width, 2540);
    });
    if (listed) ++found;
  }
  // Every generated medium must be found by its size, including those past kMostMediaOfAPrinter;
  // the message shows how many papers came back.
  EXPECT_EQ(found, kMedia) << capabilities->papers.size() << " papers";
}

}  // namespace
}  // namespace qlt
