// Queues made from the CUPS sample label drivers on a private CUPS server
// (tests/support/private_cupsd.h): the shipped label-driver table maps the printer-model
// settings onto each driver's own options, a run into a Zebra ZPL queue writing to a file gives
// the printer's own language with the mapped values and one label format per label whose
// graphic decodes, and a user-size label reaches a DYMO queue as its matching size. Both
// drivers read CUPS raster: they get the page rasters at their resolution as that raster, each
// page's printable area as the driver describes it.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <cmath>
#include <cstdlib>

#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "platform/cups_print_job.h"
#include "platform/cups_print_system.h"
#include "platform/driver_setting_options.h"
#include "platform/label_driver_table.h"
#include "platform/paper_numbers.h"
#include "print/job_printer.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "bench/queue_label.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/zpl_graphics.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// A sample driver of the CUPS scheduler, and what the table makes of speed 2 (50 mm/s),
// density 50 %, peel position 10 (1 mm) and pitch 300 (30 mm) on it.
struct SampleDriver {
  const char* ppd;
  QMap<QString, QString> options;
  QStringList adjusted;  // the control fonts of the settings sent at another value
};

const QList<ControlText> kSettings = {{1, u"IS_ES_CTRL"_s, u"2"_s},
                                      {1, u"IS_ED_CTRL"_s, u"50"_s},
                                      {1, u"IS_PP_CTRL"_s, u"10"_s},
                                      {1, u"IS_LP_CTRL"_s, u"300"_s}};

// What the queue's device file holds once the scheduler has run the driver's filters and no
// job is left queued; nothing when a job is still queued after half a minute or the file
// cannot be read.
std::optional<QByteArray> PrintedFile(CupsPrintSystem& cups, const QString& queue, const QString& device) {
  const bool done = test::WaitUntil([&] {
    const std::optional<QList<PrintJob>> jobs = cups.jobs(queue);
    return jobs && jobs->isEmpty();
  });
  QFile file(device);
  if (!done || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

class LabelDriverRunTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    QUILLET_REQUIRE_TOOL(server_.failure());
  }

  // A queue of the sample driver `ppd` printing to `device`.
  void addQueue(const QString& name, const QString& ppd, const QString& device) {
    ASSERT_TRUE(server_.addSampleQueue(name, ppd, device)) << server_.lastOutput().toStdString();
  }

  // The ZPL queue, the scheduler's default, printing to a file of the server's folder; the
  // file's path.
  QString addZplQueue() {
    const QString output = server_.folder() + u"/labels.zpl"_s;
    addQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file://"_s + output);
    server_.becomeDefaultServer();
    return output;
  }

  test::PrivateCupsd server_;
};

TEST_F(LabelDriverRunTest, EveryShippedRowMapsTheSettingsOntoItsDriversOwnOptions) {
  const QMap<QString, SampleDriver> drivers = {
      {u"Zebra ZPL Label Printer"_s,
       {"zebra.ppd", {{u"zePrintRate"_s, u"2"_s}, {u"Darkness"_s, u"15"_s}, {u"zeTearOffPosition"_s, u"10"_s}},
        {u"IS_PP_CTRL"_s}}},
      {u"Zebra EPL2 Label Printer"_s, {"zebraep2.ppd", {{u"zePrintRate"_s, u"2"_s}, {u"Darkness"_s, u"15"_s}}, {}}},
      {u"Zebra EPL1 Label Printer"_s, {"zebraep1.ppd", {{u"Darkness"_s, u"15"_s}}, {}}},
      {u"Zebra CPCL Label Printer"_s,
       {"zebracpl.ppd", {{u"zePrintRate"_s, u"2"_s}, {u"Darkness"_s, u"15"_s}, {u"zeTearOffPosition"_s, u"10"_s}},
        {u"IS_PP_CTRL"_s}}},
      {u"DYMO Label Printer"_s, {"dymo.ppd", {{u"cupsDarkness"_s, u"Medium"_s}}, {}}},
      // 50 mm/s lies halfway between 40 and 60: the first offered wins.
      {u"Intellitech IntelliBar Label Printer"_s,
       {"intelbar.ppd", {{u"inPrintRate"_s, u"40"_s}, {u"inPrintDensity"_s, u"0"_s}}, {u"IS_ES_CTRL"_s}}},
  };
  QStringList shipped;
  for (const DriverSettingsRow& row : ReadDriverSettingsTable(ShippedDriverSettingsPath())) shipped << row.makeAndModel;
  shipped.sort();
  EXPECT_EQ(shipped, QStringList(drivers.keys())) << "every shipped row has a case here";

  CupsPrintSystem cups(server_.socket());
  for (auto it = drivers.cbegin(); it != drivers.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QString queue = QString::fromLatin1(it->ppd).section(u'.', 0, 0);
    addQueue(queue, QString::fromLatin1(it->ppd), u"file:///dev/null"_s);
    const std::optional<PrinterState> state = cups.printerState(queue);
    ASSERT_TRUE(state.has_value());
    const std::optional<DriverSettingsRow> row = DriverSettingsFor(state->driverName);
    ASSERT_TRUE(row.has_value()) << state->driverName.toStdString();
    EXPECT_EQ(row->makeAndModel, it.key());
    const DriverJobOptions mapped = DriverSettingOptions(kSettings, *row, OfferedQueueOptions(server_.socket(), queue));
    QMap<QString, QString> options;
    for (const JobOption& option : mapped.options) options.insert(option.name, option.value);
    EXPECT_EQ(options, it->options);
    QStringList adjusted;
    for (const AdjustedSetting& setting : mapped.adjusted) adjusted << setting.controlFont;
    EXPECT_EQ(adjusted, it->adjusted);
  }
}

TEST_F(LabelDriverRunTest, FiveLabelsToAZplQueueWriteItsLanguageWithTheMappedSettings) {
  const QString output = addZplQueue();
  CupsPrintSystem cups(server_.socket());
  test::PrintSystemScope scope(&cups);

  // One label of 2 x 1 inches on its own page of the user size.
  test::PrintOnQueue(doc_, u"ZPL"_s, u"Labels"_s, kUserPaperNumber, 1, 1, 2880, 1440);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bFunction = 1;
    page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = 1;
    page.iPrintSpeed = 3;     // 75 mm/s: 3 inches a second
    page.iPrintDensity = 50;  // darkness 15
    page.iPeelPosi = 10;      // 1 mm: 8 dots, which the driver offers as 10
  });
  test::AppendPart(doc_, test::Code128Part(u"BARS"_s, 0, 144, 144, u"QLT-2026"_s, 2));

  test::ScriptedRun window;
  window.count = u"5"_s;
  const std::vector<MessageRequest> shown = test::RunOnInstalledPrinter(doc_, window);
  EXPECT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  ASSERT_EQ(shown.size(), 1u) << "the adjusted peel position is shown";
  EXPECT_TRUE(shown.front().text.contains(u"zeTearOffPosition 10"_s)) << shown.front().text.toStdString();
  ASSERT_EQ(window.adjusted.size(), 1);

  const std::optional<QByteArray> printed = PrintedFile(cups, u"ZPL"_s, output);
  ASSERT_TRUE(printed.has_value());
  const QByteArray& zpl = *printed;
  EXPECT_TRUE(zpl.contains("~SD15")) << "darkness";
  EXPECT_TRUE(zpl.contains("^PR3,3,3")) << "print rate";
  EXPECT_TRUE(zpl.contains("~TA010")) << "tear-off position";
  EXPECT_EQ(zpl.count("^XA\n^POI"), 5) << "one label format a label";
  EXPECT_EQ(zpl.count("^PW406"), 5) << "two inches wide at 203 dpi";
  const std::vector<QImage> graphics = test::ZplGraphics(zpl);
  ASSERT_EQ(graphics.size(), 5u);
  for (std::size_t label = 0; label < graphics.size(); ++label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(graphics[label].height(), 203) << "one inch long";
    const QString shot = QStringLiteral("zpl-label-%1.png").arg(label + 1);
    graphics[label].save(shot);
    const std::optional<test::DecodedSymbol> read = test::ReadWithZxing(graphics[label], u"Code128"_s);
    ASSERT_TRUE(read.has_value()) << shot.toStdString();
    EXPECT_EQ(read->text, u"QLT-2026"_s);
  }
}

TEST_F(LabelDriverRunTest, AUserSizeLabelReachesADymoQueueAsItsMatchingSize) {
  addQueue(u"DYMO"_s, u"dymo.ppd"_s, u"file:///dev/null"_s);
  ASSERT_TRUE(server_.run("cupsdisable", {u"DYMO"_s})) << server_.lastOutput().toStdString();
  server_.becomeDefaultServer();
  CupsPrintSystem cups(server_.socket());
  test::PrintSystemScope scope(&cups);

  // The driver's return address label, 0.75 x 2 inches.
  test::PrintOnQueue(doc_, u"DYMO"_s, u"Return"_s, kUserPaperNumber, 1, 1, 1080, 2880);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bFunction = 1;
    page.bPrintDensity = 1;
    page.iPrintDensity = 100;
  });
  test::AppendPart(doc_, test::FilledBox(u"BOX"_s, 0, 144, 144, 720, 720));

  test::ScriptedRun window;
  window.count = u"1"_s;
  EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
  const std::optional<QList<PrintJob>> jobs = cups.jobs(u"DYMO"_s);
  ASSERT_TRUE(jobs && jobs->size() == 1);
  const std::optional<QMap<QString, QString>> attributes = server_.jobAttributes(jobs->front().id);
  ASSERT_TRUE(attributes.has_value());
  // The scheduler's name of the driver's "Return Address" size, 54 x 144 points.
  EXPECT_EQ(attributes->value(u"media"_s), u"custom_0.75x2in_0.75x2in"_s);
  EXPECT_EQ(attributes->value(u"cupsDarkness"_s), u"Dark"_s);
  EXPECT_EQ(attributes->value(u"print-scaling"_s), u"none"_s);
  EXPECT_EQ(attributes->value(u"document-format-supplied"_s), u"application/vnd.cups-raster"_s);
  // The driver's page of that size at its 300 dpi, holding its printable area only: the box, half
  // an inch from a tenth of an inch of the paper's corner, its top cut by the top margin.
  const std::vector<test::CupsRasterPage> pages = test::ReadCupsRaster(server_.spooledDocument(jobs->front().id));
  ASSERT_EQ(pages.size(), 1u);
  const test::CupsRasterPage& raster = pages.front();
  EXPECT_EQ(raster.paper, QSizeF(54, 144));
  EXPECT_EQ(raster.dpi, 300);
  ASSERT_FALSE(raster.dots.isNull());
  QRect dark;
  for (int y = 0; y < raster.dots.height(); ++y) {
    for (int x = 0; x < raster.dots.width(); ++x) {
      if (qGray(raster.dots.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_GT(raster.printable.left(), 0);
  EXPECT_GT(raster.printable.top(), 0);
  const QPoint corner(static_cast<int>(std::lround(raster.printable.left() * 300 / 72)),
                      static_cast<int>(std::lround(raster.printable.top() * 300 / 72)));
  const QRect onPaper(QPoint(30, 30), QSize(151, 151));
  const QRect box = onPaper.translated(-corner).intersected(QRect(QPoint(0, 0), raster.dots.size()));
  EXPECT_LE(std::abs(dark.left() - box.left()), 1) << dark.left();
  EXPECT_LE(std::abs(dark.right() - box.right()), 1) << dark.right();
  EXPECT_LE(std::abs(dark.top() - box.top()), 1) << dark.top();
  EXPECT_LE(std::abs(dark.bottom() - box.bottom()), 1) << dark.bottom();
}

TEST_F(LabelDriverRunTest, NumberedLabelsReachAZplQueueAsItsRasterAndTheirSymbolsDecode) {
  const QString output = addZplQueue();
  CupsPrintSystem cups(server_.socket());
  test::PrintSystemScope scope(&cups);
  ASSERT_TRUE(bench::MakeQueueLabel(doc_, u"ZPL"_s));
  SetBarTypeNames(1);

  test::ScriptedRun window;
  window.pages = false;
  window.count = u"3"_s;
  EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
  EXPECT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  const std::optional<QByteArray> printed = PrintedFile(cups, u"ZPL"_s, output);
  ASSERT_TRUE(printed.has_value());
  const QByteArray& zpl = *printed;
  const std::optional<QMap<QString, QString>> attributes = server_.jobAttributes(1);
  ASSERT_TRUE(attributes.has_value());
  EXPECT_EQ(attributes->value(u"document-format-supplied"_s), u"application/vnd.cups-raster"_s);
  EXPECT_EQ(zpl.count("^PW406"), 3) << "two inches wide at 203 dpi";
  const std::vector<QImage> graphics = test::ZplGraphics(zpl);
  ASSERT_EQ(graphics.size(), 3u);
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const int label = static_cast<int>(i) + 1;
    SCOPED_TRACE(label);
    EXPECT_EQ(graphics[i].height(), 203) << "one inch long";
    const QString shot = QStringLiteral("zpl-queue-label-%1.png").arg(label);
    graphics[i].save(shot);
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(graphics[i], u"Code128"_s);
    const std::optional<test::DecodedSymbol> qr = test::ReadWithZxing(graphics[i], u"QRCode"_s);
    ASSERT_TRUE(bars.has_value() && qr.has_value()) << shot.toStdString();
    EXPECT_EQ(bars->text, bench::QueueSerial(label));
    EXPECT_EQ(qr->text, bench::QueueLink(label));
  }
}

}  // namespace
}  // namespace qlt
