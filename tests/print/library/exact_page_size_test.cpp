// Pages come out exactly of the size the document gives, whatever path they take: a page of
// 297 x 420 points (whose whole points a QPageSize takes for A6's) on the built-in PDF printer, on
// a PDF queue, on a raw queue (its resolution set, as one that cannot be asked needs) and on a
// label printer's queue whose driver reads CUPS raster, of a private scheduler
// (tests/support/private_cupsd.h), and a label medium of this machine's paper table (number 266,
// 2 x 1 inches, which no queue without media of its own lists) on the raw queue, which its paper
// list offers, and the A6 paper of a Generic PDF queue, whose driver gives it as 297 x 420 points
// (which the print server hands out as 104.78 x 148.17 mm). The queues are stopped, so that what each job hands over stays in the queue: the
// MediaBox poppler reads, the media the job asks of the print server and the page size of the
// raster header are the size to 0.005 point, and the page's Code 128 decodes.

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "core/globals.h"
#include "core/printer_query.h"
#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_parts.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QString kPdfDriver = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
const QString kGenericPdfDriver = u"/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"_s;
constexpr int16_t kA6 = 70;
const QString kBarsData = u"EXACT"_s;
constexpr int16_t kLabelMedium = 266;
constexpr int kTwipsPerPoint = 20;

enum class Path { kPdfPrinter, kPdfQueue, kRawQueue, kRasterQueue, kGenericPdfQueue };

struct PageCase {
  const char* name;
  Path path;
  int16_t paper;  // the document's paper number
  QSizeF points;  // the page it must come out as
};

const PageCase kCases[] = {
    {"1_PdfPrinter_297x420pt", Path::kPdfPrinter, kUserPaperNumber, {297, 420}},
    {"2_PdfQueue_297x420pt", Path::kPdfQueue, kUserPaperNumber, {297, 420}},
    {"3_RawQueue_297x420pt", Path::kRawQueue, kUserPaperNumber, {297, 420}},
    {"4_RawQueue_LabelMedium266", Path::kRawQueue, kLabelMedium, {144, 72}},
    {"5_RasterQueue_297x420pt", Path::kRasterQueue, kUserPaperNumber, {297, 420}},
    {"6_GenericPdfQueue_A6", Path::kGenericPdfQueue, kA6, {297, 420}},
};

// The size in points of a custom media name ("Custom.297x420", "Custom.104.78x148.17mm");
// nothing for another name.
std::optional<QSizeF> CustomMediaPoints(const QString& media) {
  static const QRegularExpression kCustom(u"^Custom\\.([0-9.]+)x([0-9.]+)(in|cm|mm|m|ft)?$"_s);
  const QRegularExpressionMatch match = kCustom.match(media);
  if (!match.hasMatch()) return std::nullopt;
  const QString unit = match.captured(3);
  const double perUnit = unit == u"in"_s ? 72 : unit == u"cm"_s ? 72 / 2.54 : unit == u"mm"_s ? 72 / 25.4
                       : unit == u"m"_s ? 72 / 0.0254 : unit == u"ft"_s ? 72 * 12 : 1;
  return QSizeF(match.captured(1).toDouble() * perUnit, match.captured(2).toDouble() * perUnit);
}

// One scheduler for every case, with a stopped PDF queue and a stopped raw queue.
class ExactPageSizeTest : public test::RenderTest, public ::testing::WithParamInterface<PageCase> {
 protected:
  static void SetUpTestSuite() {
    server_ = new test::PrivateCupsd;
    if (!server_->started() || !test::MissingFile(kPdfDriver, u"cups-pdf"_s).isEmpty() ||
        !test::MissingFile(kGenericPdfDriver, u"cups-filters"_s).isEmpty()) {
      return;
    }
    if (!server_->run(u"lpadmin"_s, {u"-p"_s, u"PDFQ"_s, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s, u"-P"_s, kPdfDriver}) ||
        !server_->run(u"lpadmin"_s,
                      {u"-p"_s, u"GPDF"_s, u"-E"_s, u"-v"_s, u"file:///dev/null"_s, u"-P"_s, kGenericPdfDriver}) ||
        !server_->run(u"cupsdisable"_s, {u"GPDF"_s}) ||
        !server_->run(u"lpadmin"_s, {u"-p"_s, u"RAW"_s, u"-E"_s, u"-v"_s, u"file:///dev/null"_s}) ||
        !server_->addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s) ||
        !server_->run(u"cupsdisable"_s, {u"PDFQ"_s}) || !server_->run(u"cupsdisable"_s, {u"RAW"_s}) ||
        !server_->run(u"cupsdisable"_s, {u"ZPL"_s})) {
      failure_ = server_->lastOutput();
    }
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  // The last job of the queue; 0 when it holds none.
  static int lastJob(const QString& queue) {
    CupsPrintSystem cups(server_->socket());
    const std::optional<QList<PrintJob>> jobs = cups.jobs(queue);
    int id = 0;
    for (const PrintJob& job : jobs.value_or(QList<PrintJob>())) id = std::max(id, job.id);
    return id;
  }

  // What the case's job became: the PDF printer's file, or the document the queue holds.
  static QString printed(const PageCase& c, const test::ScriptedRun& window, const QString& queue) {
    if (c.path == Path::kPdfPrinter) return window.printed.value(0);
    const int id = lastJob(queue);
    return id > 0 ? server_->spooledDocument(id) : QString();
  }

  static test::PrivateCupsd* server_;
  static QString failure_;
};

test::PrivateCupsd* ExactPageSizeTest::server_ = nullptr;
QString ExactPageSizeTest::failure_;

TEST_P(ExactPageSizeTest, ThePageIsTheDocumentsSizeToAHundredthOfAPoint) {
  const PageCase& c = GetParam();
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdfinfo"_s, u"pdftoppm"_s}));
  QTemporaryDir folder;
  std::unique_ptr<PrintSystem> printers;
  QString queue = PdfPrinter::name();
  if (c.path == Path::kPdfPrinter) {
    ASSERT_TRUE(SettingsStore::write(u"PdfPrinter"_s, u"Folder"_s, folder.path()));
    printers = std::make_unique<InstalledPrintSystem>();
  } else {
    QUILLET_REQUIRE_TOOL(server_->failure());
    QUILLET_REQUIRE_TOOL(test::MissingFile(kPdfDriver, u"cups-pdf"_s));
    QUILLET_REQUIRE_TOOL(test::MissingFile(kGenericPdfDriver, u"cups-filters"_s));
    ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString();
    server_->becomeDefaultServer();
    printers = std::make_unique<CupsPrintSystem>(server_->socket());
    queue = c.path == Path::kPdfQueue          ? u"PDFQ"_s
            : c.path == Path::kGenericPdfQueue ? u"GPDF"_s
            : c.path == Path::kRawQueue        ? u"RAW"_s
                                               : u"ZPL"_s;
    // A raw queue's device cannot be asked: its resolution is set.
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Resolution.RAW"_s, u"300"_s));
  }
  test::PrintSystemScope scope(printers.get());
  // The label medium's number, as a queue that lists it gave it out on this machine.
  ASSERT_TRUE(SettingsStore::write(u"PaperNumbers"_s, u"custom_2x1in_2x1in"_s, QString::number(kLabelMedium)));

  const QSizeF twips = c.points * kTwipsPerPoint;
  test::PrintOnQueue(doc_, queue, QString::fromLatin1(c.name), c.paper, 1, 1, static_cast<int32_t>(twips.width()),
                     static_cast<int32_t>(twips.height()));
  test::AppendPart(doc_, test::Code128Part(u"BARS"_s, 0, 360, 360, kBarsData, 3));
  if (c.paper == kLabelMedium) {
    // The page set-up offers the medium on the queue.
    EXPECT_EQ(FindNameTable(FillPaperTable(queue), u"custom_2x1in_2x1in"_s), kLabelMedium);
  }

  test::ScriptedRun window;
  window.count = u"1"_s;
  test::RunOnInstalledPrinter(doc_, window);
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  if (c.path != Path::kPdfPrinter && c.paper == kUserPaperNumber) {
    // The media the job asks of the print server is the page, in points.
    const std::optional<QMap<QString, QString>> job = server_->jobAttributes(lastJob(queue));
    ASSERT_TRUE(job.has_value());
    const std::optional<QSizeF> media = CustomMediaPoints(job->value(u"media"_s));
    ASSERT_TRUE(media.has_value()) << job->value(u"media"_s).toStdString();
    EXPECT_NEAR(media->width(), c.points.width(), 0.005) << job->value(u"media"_s).toStdString();
    EXPECT_NEAR(media->height(), c.points.height(), 0.005) << job->value(u"media"_s).toStdString();
  }
  if (c.path == Path::kRasterQueue) {
    // The driver's raster: its header's page is the document's, and its dots hold the symbol.
    const std::vector<test::CupsRasterPage> pages = test::ReadCupsRaster(printed(c, window, queue));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].paper.width(), c.points.width(), 0.005) << "raster header width";
    EXPECT_NEAR(pages[0].paper.height(), c.points.height(), 0.005) << "raster header height";
    ASSERT_FALSE(pages[0].dots.isNull());
    pages[0].dots.save(QStringLiteral("exact-page-%1.png").arg(QLatin1String(c.name)));
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(pages[0].dots, u"Code128"_s);
    ASSERT_TRUE(bars.has_value());
    EXPECT_EQ(bars->text, kBarsData);
    return;
  }
  const QString pdf = printed(c, window, queue);
  ASSERT_FALSE(pdf.isEmpty());
  test::ExpectPdfReadsCleanly(pdf);
  const std::optional<QRectF> box = test::PdfMediaBox(pdf, 1);
  ASSERT_TRUE(box.has_value());
  EXPECT_NEAR(box->left(), 0, 0.005);
  EXPECT_NEAR(box->top(), 0, 0.005);
  EXPECT_NEAR(box->width(), c.points.width(), 0.005) << "MediaBox width";
  EXPECT_NEAR(box->height(), c.points.height(), 0.005) << "MediaBox height";

  // Rendered at the queue's resolution, whose dots the bars lie on (the Generic PDF queue's is 600).
  const QImage page = test::PdfPage(pdf, 1, PrinterDpi(queue), test::Smoothing::kOff);
  ASSERT_FALSE(page.isNull());
  page.save(QStringLiteral("exact-page-%1.png").arg(QLatin1String(c.name)));
  const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(page, u"Code128"_s);
  ASSERT_TRUE(bars.has_value());
  EXPECT_EQ(bars->text, kBarsData);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExactPageSizeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PageCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qlt
