// The print object on a private CUPS server: a queue of a label driver that the shipped
// driver table maps takes a client's job with the printer-model settings under the driver's own
// options, and the label printed reads back from the document the queue holds; on a queue whose
// papers have margins, the server's page is the print window's.

#include <gtest/gtest.h>

#include <QMap>
#include <optional>

#include "core/document_printer.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "server/server_job.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "core/page_edit.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

class ServerCupsPrintTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s, u"pdftotext"_s, u"qpdf"_s}));
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    scope_.reset();
    ServerFixture::TearDown();
  }

  // A stopped queue `name` of the sample driver `ppd`, which keeps its jobs and their documents
  // for the test to read; the private server becomes the print system of the test.
  CupsPrintSystem& stoppedQueue(const QString& name, const QString& ppd) {
    EXPECT_TRUE(cupsd_.addSampleQueue(name, ppd, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
    EXPECT_TRUE(cupsd_.run(u"cupsdisable"_s, {name})) << cupsd_.lastOutput().toStdString();
    cupsd_.becomeDefaultServer();
    cups_.emplace(cupsd_.socket());
    scope_.emplace(&*cups_);
    return *cups_;
  }

  PrivateCupsd cupsd_;
  std::optional<CupsPrintSystem> cups_;
  std::optional<PrintSystemScope> scope_;
};

TEST_F(ServerCupsPrintTest, AMappedLabelDriverPassesTheChecksAndGetsItsOwnOptions) {
  CupsPrintSystem& cups = stoppedQueue(u"ZPL"_s, u"zebra.ppd"_s);

  // One label of 2 x 1 inches, the printer-model functions on: speed 3 (75 mm/s) and density 50 %.
  PrintOnQueue(document().document, u"ZPL"_s, u"Labels"_s, kUserPaperNumber, 1, 1, 2880, 1440);
  EditPageInfo(document().document, [&](PageInfo& page) {
    page.bFunction = 1;
    page.bFunctionNo = 0;
    page.bPrintSpeed = page.bPrintDensity = 1;
    page.iPrintSpeed = 3;
    page.iPrintDensity = 50;
  });
  loadParts({Code128Part(u"BARS"_s, 0, 144, 144, u"QLT-2026"_s, 2)});

  int16_t result = 99;
  ASSERT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, 0) << "neither the driver (-6) nor a control font (-7) is refused";

  const std::optional<QList<PrintJob>> jobs = cups.jobs(u"ZPL"_s);
  ASSERT_TRUE(jobs && jobs->size() == 1);
  const std::optional<QMap<QString, QString>> attributes = cupsd_.jobAttributes(jobs->front().id);
  ASSERT_TRUE(attributes.has_value());
  EXPECT_EQ(attributes->value(u"zePrintRate"_s), u"3"_s) << "3 inches a second";
  EXPECT_EQ(attributes->value(u"Darkness"_s), u"15"_s);

  // A raster driver's queue gets the page as CUPS raster at its own resolution.
  const std::vector<CupsRasterPage> pages = ReadCupsRaster(cupsd_.spooledDocument(jobs->front().id));
  ASSERT_EQ(pages.size(), 1u);
  const QImage label = pages.front().dots;
  ASSERT_FALSE(label.isNull());
  label.save(u"server-zpl-label.png"_s);
  const std::optional<DecodedSymbol> read = ReadWithZxing(label, u"Code128"_s);
  ASSERT_TRUE(read.has_value()) << "server-zpl-label.png";
  EXPECT_EQ(read->text, u"QLT-2026"_s);
}

// The server's job and the print window's run of the same document on a label printer's queue
// whose papers have unprintable margins (the DYMO sample driver): the same paper, and the label
// at the printable area's corner on both pages, which are the same page.
TEST_F(ServerCupsPrintTest, TheServersPageIsThePrintWindowsOnAQueueWithMargins) {
  CupsPrintSystem& cups = stoppedQueue(u"DYMO"_s, u"dymo.ppd"_s);

  // A label of 2 x 1 inches, a size the queue has no paper of, with a box at its corner.
  PrintOnQueue(document().document, u"DYMO"_s, u"Margins"_s, kUserPaperNumber, 1, 1, 2880, 1440);
  loadParts({FilledBox(u"Corner"_s, 0, 0, 0, 720, 360), Code128Part(u"BARS"_s, 1, 144, 500, u"QLT-7"_s, 2)});

  ScriptedRun window;
  window.count = u"1"_s;
  EXPECT_TRUE(RunOnInstalledPrinter(document().document, window).empty());
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, 0);

  const std::optional<QList<PrintJob>> jobs = cups.jobs(u"DYMO"_s);
  ASSERT_TRUE(jobs && jobs->size() == 2);
  const int windowJob = std::min(jobs->at(0).id, jobs->at(1).id);
  const int serverJob = std::max(jobs->at(0).id, jobs->at(1).id);
  const std::optional<QMap<QString, QString>> windowAttributes = cupsd_.jobAttributes(windowJob);
  const std::optional<QMap<QString, QString>> serverAttributes = cupsd_.jobAttributes(serverJob);
  ASSERT_TRUE(windowAttributes && serverAttributes);
  EXPECT_EQ(serverAttributes->value(u"media"_s), windowAttributes->value(u"media"_s));
  EXPECT_FALSE(serverAttributes->value(u"media"_s).isEmpty());

  // The queue's raster driver gets each page as CUPS raster of the printable area.
  const std::vector<CupsRasterPage> windowPages = ReadCupsRaster(cupsd_.spooledDocument(windowJob));
  const std::vector<CupsRasterPage> serverPages = ReadCupsRaster(cupsd_.spooledDocument(serverJob));
  ASSERT_EQ(windowPages.size(), 1u);
  ASSERT_EQ(serverPages.size(), 1u);
  EXPECT_EQ(serverPages.front().paper, windowPages.front().paper);
  EXPECT_EQ(serverPages.front().printable, windowPages.front().printable);
  const QImage& byWindow = windowPages.front().dots;
  const QImage& byServer = serverPages.front().dots;
  ASSERT_FALSE(byWindow.isNull());
  byServer.save(u"server-dymo-label.png"_s);
  EXPECT_EQ(byServer.size(), byWindow.size());
  EXPECT_EQ(DarkBox(byServer), DarkBox(byWindow));
  EXPECT_TRUE(byServer == byWindow) << "the same page (server-dymo-label.png)";

  EXPECT_GT(PrinterMargins(DocumentPrinter(document().document)).top(), 100)
      << "the queue's paper has a margin at its top";
  const int dpi = serverPages.front().dpi;
  const QPointF printable = serverPages.front().printable.topLeft() * dpi / 72;
  // Placed from the paper's corner: the box there is cut by the margins, its far side where the
  // document puts it.
  const QRect ink = DarkBox(byServer);
  EXPECT_EQ(ink.topLeft(), QPoint(0, 0));
  int boxRight = -1;
  for (int x = 0; x < byServer.width(); ++x) {
    if (qGray(byServer.pixel(x, 0)) < 128) boxRight = x;
  }
  // Its right line, a dot wide, is centred on its edge.
  EXPECT_NEAR(boxRight + 1, 720.0 * dpi / 1440 + 0.5 - printable.x(), 1) << "from the paper's corner, not the printable one";
  const std::optional<DecodedSymbol> read = ReadWithZxing(byServer, u"Code128"_s);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, u"QLT-7"_s);
}

}  // namespace
}  // namespace qlt::test
