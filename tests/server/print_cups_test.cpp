// The print object on a private CUPS server: a queue of a label driver that the shipped
// driver table maps takes a client's job with the printer-model settings under the driver's own
// options, and the label printed reads back from the document the queue holds.

#include <gtest/gtest.h>

#include <QMap>

#include "core/page_info.h"
#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "server/server_job.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

class ServerCupsPrintTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s}));
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    ServerFixture::TearDown();
  }

  PrivateCupsd cupsd_;
};

TEST_F(ServerCupsPrintTest, AMappedLabelDriverPassesTheChecksAndGetsItsOwnOptions) {
  // A stopped queue keeps the job and its document for the test to read.
  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s))
      << cupsd_.lastOutput().toStdString();
  ASSERT_TRUE(cupsd_.run(u"cupsdisable"_s, {u"ZPL"_s})) << cupsd_.lastOutput().toStdString();
  cupsd_.becomeDefaultServer();
  CupsPrintSystem cups(cupsd_.socket());
  PrintSystemScope scope(&cups);

  // One label of 2 x 1 inches, the printer-model functions on: speed 3 (75 mm/s) and density 50 %.
  PageInfo& page = PrintOnQueue(u"ZPL"_s, u"Labels"_s, kUserPaperNumber, 1, 1, 2880, 1440);
  page.bFunction = 1;
  page.bFunctionNo = 0;
  page.bPrintSpeed = page.bPrintDensity = 1;
  page.iPrintSpeed = 3;
  page.iPrintDensity = 50;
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

  const QImage label = PdfPage(cupsd_.spooledDocument(jobs->front().id), 1, 300);
  ASSERT_FALSE(label.isNull());
  label.save(u"server-zpl-label.png"_s);
  const std::optional<DecodedSymbol> read = ReadWithZxing(label, u"Code128"_s);
  ASSERT_TRUE(read.has_value()) << "server-zpl-label.png";
  EXPECT_EQ(read->text, u"QLT-2026"_s);
}

}  // namespace
}  // namespace qlt::test
