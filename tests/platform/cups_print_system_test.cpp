// The printers of a private CUPS server (tests/support/private_cupsd.h): papers, state and
// queue. When cupsd cannot start here, the test ends and says why (required_tools.h).

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

const QString kQueue = QStringLiteral("QuilletTest");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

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

  ASSERT_TRUE(server.run("lpadmin", {"-p", kQueue, "-v", "cups-pdf:/", "-E", "-P", kPdfDriver}))
      << server.lastOutput().toStdString();
  ASSERT_TRUE(server.run("lpadmin", {"-d", kQueue})) << server.lastOutput().toStdString();

  CupsPrintSystem cups(server.socket());
  EXPECT_EQ(cups.printerNames(), QStringList{kQueue});
  EXPECT_EQ(cups.defaultPrinterName(), kQueue);

  std::optional<PrinterState> state = cups.printerState(kQueue);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->port, QStringLiteral("cups-pdf:/"));
  EXPECT_TRUE(state->driverName.contains(QStringLiteral("CUPS-PDF"))) << state->driverName.toStdString();
  EXPECT_FALSE(state->offline);
  EXPECT_FALSE(cups.printerState(QStringLiteral("NoSuchQueue")).has_value());

  const std::optional<PrinterCapabilities> capabilities = cups.capabilities(kQueue);
  ASSERT_TRUE(capabilities.has_value());
  EXPECT_EQ(capabilities->dpi, 300);
  const QList<PaperDescription>& papers = capabilities->papers;
  const PaperDescription* a4 = FindNumber(papers, 9);
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->name, QStringLiteral("A4"));
  EXPECT_NEAR(a4->width, 21000, 100);
  ASSERT_NE(FindNumber(papers, 1), nullptr);
  EXPECT_EQ(FindNumber(papers, 1)->name, QStringLiteral("Letter"));
  ASSERT_FALSE(papers.isEmpty());
  EXPECT_EQ(papers.back().number, kUserPaperNumber);  // the driver takes custom sizes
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
  EXPECT_GT(others, 0);
  // Asked again, every medium has the same number.
  const std::optional<PrinterCapabilities> again = cups.capabilities(kQueue);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->papers, papers);

  // A held job waits in the queue.
  EXPECT_EQ(cups.jobs(kQueue), QList<PrintJob>());
  const QString document = server.folder() + QStringLiteral("/job.txt");
  QFile file(document);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("held\n");
  file.close();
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

}  // namespace
}  // namespace qlt
