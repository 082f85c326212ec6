// A queue whose driver file (PPD) holds a hundred thousand options, served by a front
// (tests/support/scheduler_front.h) before a private scheduler whose queue "Corpus" has the
// driver without them (a scheduler takes minutes to set a queue up with such a file). The stored
// corpus document c128_numbered (a Code 128 numbered from SN-0098) is loaded by the library's
// FileName and one label printed by Start: on a queue that gets PDF and on a label printer's
// queue that gets CUPS raster, options that set nothing print the label; options that each set
// the driver's page are too many to read, and the job is refused with words naming them. The
// queues are stopped, so that their jobs stay to be read.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include <cups/cups.h>

#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/settings_store.h"
#include "server/server_job.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/many_options_driver.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/scheduler_front.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

const QString kQueue = u"Corpus"_s;
constexpr int kOptions = 100000;

enum class Driver { kPdf, kRaster };

class DriverOptionsTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s, u"pdfinfo"_s}));
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Timeout"_s, u"5"_s));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS) + u"/c128_numbered.qlt"_s, document_));
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    scope_.reset();
    cupsSetServer(nullptr);
    ServerFixture::TearDown();
  }

  // A stopped queue "Corpus" of the driver on the scheduler; its driver file.
  QByteArray addQueue(PrivateCupsd& cupsd, Driver driver) {
    const bool added =
        driver == Driver::kPdf
            ? cupsd.run(u"lpadmin"_s, {u"-p"_s, kQueue, u"-v"_s, u"file:///dev/null"_s, u"-E"_s, u"-P"_s,
                                       u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s})
                  .has_value()
            : cupsd.addSampleQueue(kQueue, u"zebra.ppd"_s, u"file:///dev/null"_s);
    EXPECT_TRUE(added && cupsd.run(u"cupsdisable"_s, {kQueue})) << cupsd.lastOutput().toStdString();
    QFile file(cupsd.folder() + u"/ppd/"_s + kQueue + u".ppd"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
  }

  // The Code 128 of the job's one page, read.
  static QString PrintedSerial(PrivateCupsd& cupsd, int job, Driver driver, const QString& copy) {
    std::optional<DecodedSymbol> read;
    if (driver == Driver::kPdf) {
      EXPECT_TRUE(QFile::copy(cupsd.spooledDocument(job), copy));
      EXPECT_EQ(PdfPages(copy), 1);
      read = ReadWithZxing(PdfPage(copy, 1, 300, Smoothing::kOff), u"Code128"_s);
    } else {
      const std::vector<CupsRasterPage> pages = ReadCupsRaster(cupsd.spooledDocument(job));
      EXPECT_EQ(pages.size(), 1u);
      if (!pages.empty()) read = ReadWithZxing(pages.front().dots, u"Code128"_s);
    }
    return read ? read->text : u"(unread)"_s;
  }

  InstalledPrintSystem printers_;
  std::optional<PrintSystemScope> scope_;
  QTemporaryDir files_;
  const QString document_ = files_.filePath(u"c128_numbered.qlt"_s);
};

TEST_F(DriverOptionsTest, AStartOnADriverOfAHundredThousandOptionsPrintsOrSaysWhy) {
  struct Case {
    const char* name;
    Driver driver;
    OptionCode code;
    bool prints;
  } cases[] = {
      {"PDF queue, options that set nothing", Driver::kPdf, OptionCode::kNone, true},
      {"raster queue, options that set nothing", Driver::kRaster, OptionCode::kNone, true},
      {"raster queue, options that each set the page", Driver::kRaster, OptionCode::kSetsThePage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateCupsd cupsd;
    QUILLET_REQUIRE_TOOL(cupsd.failure());
    const QByteArray driver = addQueue(cupsd, c.driver);
    ASSERT_TRUE(driver.startsWith("*PPD-Adobe"));
    SchedulerFront front(cupsd.socket());
    ASSERT_TRUE(front.failure().isEmpty()) << front.failure().toStdString();
    front.serveDriverFile(WithManyOptions(driver, kOptions, c.code));
    cupsSetServer(front.socket().toLocal8Bit().constData());
    scope_.emplace(&printers_);

    ASSERT_EQ(fileName(document_), u"0"_s);
    int16_t result = 99;
    const QltStatus status = QltPrint_Start(print_, 1, nullptr, nullptr, &result);
    const QList<PrintJob> jobs = CupsPrintSystem(cupsd.socket()).jobs(kQueue).value_or(QList<PrintJob>());
    if (c.prints) {
      ASSERT_EQ(status, QLT_OK) << LastCallError().description.toStdString();
      EXPECT_EQ(result, 0);
      ASSERT_EQ(jobs.size(), 1);
      EXPECT_EQ(PrintedSerial(cupsd, jobs.front().id, c.driver, files_.filePath(u"%1.pdf"_s.arg(jobs.front().id))),
                u"SN-0098"_s);
    } else {
      ASSERT_NE(status, QLT_OK);
      const CallError failed = LastCallError();
      EXPECT_EQ(failed.number, 482);
      // The options added and the sample driver's own that set its page.
      EXPECT_TRUE(failed.description.contains(QRegularExpression(
          u"The driver of the printer \"%1\" holds 1000[0-9][0-9] options that set its page, more than the 1000 "_s
              .arg(kQueue))))
          << failed.description.toStdString();
      EXPECT_TRUE(jobs.isEmpty());
    }
    server::CurrentServerJob().end();
    scope_.reset();
    cupsSetServer(nullptr);
  }
}

}  // namespace
}  // namespace qlt::test
