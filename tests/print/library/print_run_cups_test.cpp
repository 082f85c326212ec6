// Runs into a queue of a private CUPS server (tests/support/private_cupsd.h) whose driver
// offers the printer-model settings as options: a run submits one job of its pages on the
// document's paper with the settings the queue takes, and a run stopped before its first page
// or ended by an error submits nothing. The queue is stopped, so that its jobs stay in it to be
// looked at. When cupsd cannot start here, the test is skipped and says why.

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "core/document_printer.h"
#include "core/document.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/printer_query.h"
#include "platform/cups_print_system.h"
#include "print/job_printer.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"
#include "tests/support/pdf_checks.h"

namespace qlt {
namespace {

const QString kQueue = QStringLiteral("QuilletLabel");

// A label printer's driver: A4 and A6, and the four printer-model settings as options, the
// label pitch without the value the document sends.
constexpr char kLabelDriver[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QLTLABEL.PPD"
*Manufacturer: "Quillet Test"
*Product: "(Label QV)"
*ModelName: "Quillet Test Label QV"
*ShortNickName: "Quillet Test Label QV"
*NickName: "Quillet Test Label QV"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A6/A6: "<</PageSize[298 420]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A6/A6: "<</PageSize[298 420]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*ImageableArea A6/A6: "12 12 286 408"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A6/A6: "298 420"
*OpenUI *IS_ES_CTRL/Print Speed: PickOne
*OrderDependency: 20 AnySetup *IS_ES_CTRL
*DefaultIS_ES_CTRL: 1
*IS_ES_CTRL 1/1: ""
*IS_ES_CTRL 2/2: ""
*IS_ES_CTRL 3/3: ""
*CloseUI: *IS_ES_CTRL
*OpenUI *IS_ED_CTRL/Print Density: PickOne
*OrderDependency: 20 AnySetup *IS_ED_CTRL
*DefaultIS_ED_CTRL: 100
*IS_ED_CTRL 90/90: ""
*IS_ED_CTRL 100/100: ""
*IS_ED_CTRL 110/110: ""
*CloseUI: *IS_ED_CTRL
*OpenUI *IS_PP_CTRL/Peel Position: PickOne
*OrderDependency: 20 AnySetup *IS_PP_CTRL
*DefaultIS_PP_CTRL: 0
*IS_PP_CTRL 0/0: ""
*IS_PP_CTRL 1/1: ""
*CloseUI: *IS_PP_CTRL
*OpenUI *IS_LP_CTRL/Label Pitch: PickOne
*OrderDependency: 20 AnySetup *IS_LP_CTRL
*DefaultIS_LP_CTRL: 300
*IS_LP_CTRL 300/30 mm: ""
*IS_LP_CTRL 400/40 mm: ""
*CloseUI: *IS_LP_CTRL
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// A stopped queue of the label driver on the server, made the server of this process.
void AddStoppedLabelQueue(test::PrivateCupsd& server) {
  const QString driver = server.folder() + QStringLiteral("/label.ppd");
  QFile file(driver);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kLabelDriver);
  file.close();
  ASSERT_TRUE(server.run("lpadmin", {"-p", kQueue, "-v", "socket://127.0.0.1:9", "-E", "-P", driver}))
      << server.lastOutput().toStdString();
  ASSERT_TRUE(server.run("cupsdisable", {kQueue})) << server.lastOutput().toStdString();
  server.becomeDefaultServer();
}

class PrintRunCupsTest : public test::RenderTest {};

TEST_F(PrintRunCupsTest, ARunSubmitsOneJobWithItsSettingsAndAnAbandonedRunNothing) {
  test::PrivateCupsd server;
  QUILLET_REQUIRE_TOOL(server.failure());
  ASSERT_NO_FATAL_FAILURE(AddStoppedLabelQueue(server));
  CupsPrintSystem cups(server.socket());
  test::PrintSystemScope scope(&cups);

  test::PrintOnQueue(doc_, kQueue, QStringLiteral("Sheet"), 70 /* A6 */, 2, 2, 2160, 2880);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bFunction = 1;
    page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = page.bLabelPitch = 1;
    page.iPrintSpeed = 2;
    page.iPrintDensity = 100;
    page.iPeelPosi = 1;
    page.iLabelPitch = 2835;  // "500", which the queue does not take
  });
  test::AppendPart(doc_, test::FilledBox(QStringLiteral("BOX"), 0, 144, 144, 720, 720));

  const auto run = [this](test::ScriptedRun& window) { return test::RunOnInstalledPrinter(doc_, window); };

  test::ScriptedRun twoPages;
  twoPages.count = QStringLiteral("2");
  EXPECT_TRUE(run(twoPages).empty());
  EXPECT_EQ(twoPages.sent, (std::vector<int>{1, 2}));
  std::optional<QList<PrintJob>> jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs.has_value());
  ASSERT_EQ(jobs->size(), 1);
  const int id = jobs->front().id;
  const std::optional<QMap<QString, QString>> attributes = server.jobAttributes(id);
  ASSERT_TRUE(attributes.has_value());
  EXPECT_EQ(attributes->value(QStringLiteral("job-name")), QStringLiteral("Sheet"));
  EXPECT_EQ(attributes->value(QStringLiteral("media")), QStringLiteral("iso_a6_105x148mm"));
  EXPECT_EQ(attributes->value(QStringLiteral("IS_ES_CTRL")), QStringLiteral("2"));
  EXPECT_EQ(attributes->value(QStringLiteral("IS_ED_CTRL")), QStringLiteral("100"));
  EXPECT_EQ(attributes->value(QStringLiteral("IS_PP_CTRL")), QStringLiteral("1"));
  EXPECT_FALSE(attributes->contains(QStringLiteral("IS_LP_CTRL")));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
    EXPECT_EQ(test::PdfPages(server.spooledDocument(id)), 2);
    test::ExpectPdfReadsCleanly(server.spooledDocument(id));
  }

  // Stopped before the first page, and ended by a part that cannot be drawn.
  test::ScriptedRun stoppedAtOnce;
  stoppedAtOnce.onEnter = [&stoppedAtOnce] { stoppedAtOnce.stop(); };
  EXPECT_TRUE(run(stoppedAtOnce).empty());
  EXPECT_TRUE(stoppedAtOnce.sent.empty());
  PartsRec micro = test::MakePart(PartKind::kBar2D, QStringLiteral("MICRO"), 1, 144, 1440, 400, 400);
  micro.iBar2DKind = 2;  // Micro QR: 200 digits have no symbol
  micro.iCellSize = 2;
  micro.sBar2DData = QString(200, u'7');
  const int16_t microPart = test::AppendPart(doc_, micro);
  test::ScriptedRun failing;
  const std::vector<MessageRequest> shown = run(failing);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front().caption, QStringLiteral("Error"));
  jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs.has_value());
  EXPECT_EQ(jobs->size(), 1);

  // One label of four leaves its only page incomplete; the job's options still hold the
  // settings, since they belong to the whole job.
  doc_.editPart(microPart, UndoChoice::kNoStep, [](PartsRec& part) { part.sBar2DData = QStringLiteral("7"); });
  test::ScriptedRun oneLabel;
  oneLabel.count = QStringLiteral("1");
  oneLabel.pages = false;
  EXPECT_TRUE(run(oneLabel).empty());
  jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs.has_value());
  ASSERT_EQ(jobs->size(), 2);
  const int labelJob = std::max(jobs->at(0).id, jobs->at(1).id);
  const std::optional<QMap<QString, QString>> labelAttributes = server.jobAttributes(labelJob);
  ASSERT_TRUE(labelAttributes.has_value());
  EXPECT_EQ(labelAttributes->value(QStringLiteral("IS_ES_CTRL")), QStringLiteral("2"));
  EXPECT_EQ(labelAttributes->value(QStringLiteral("IS_PP_CTRL")), QStringLiteral("1"));
}

// The queue's A6 has 12 points unprintable all round: the label lies on the page the queue gets
// where its document puts it, measured from the paper's corner (what lies in the margins the
// printer leaves out), and the queue neither scales nor fits the page.
TEST_F(PrintRunCupsTest, ThePageIsPlacedFromThePapersCornerWhateverTheMargins) {
  test::PrivateCupsd server;
  QUILLET_REQUIRE_TOOL(server.failure());
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdftoppm")}));
  ASSERT_NO_FATAL_FAILURE(AddStoppedLabelQueue(server));
  CupsPrintSystem cups(server.socket());
  test::PrintSystemScope scope(&cups);

  test::PrintOnQueue(doc_, kQueue, QStringLiteral("Corner"), 70 /* A6 */, 1, 1, 1440, 1440);
  test::AppendPart(doc_, test::FilledBox(QStringLiteral("BOX"), 0, 360, 360, 720, 720));

  test::ScriptedRun window;
  window.count = QStringLiteral("1");
  EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
  const std::optional<QList<PrintJob>> jobs = cups.jobs(kQueue);
  ASSERT_TRUE(jobs && jobs->size() == 1);
  const std::optional<QMap<QString, QString>> attributes = server.jobAttributes(jobs->front().id);
  ASSERT_TRUE(attributes.has_value());
  EXPECT_EQ(attributes->value(QStringLiteral("print-scaling")), QStringLiteral("none"));

  const QMarginsF margins = PrinterMargins(DocumentPrinter(doc_));
  EXPECT_NEAR(margins.left(), 240, 1) << "12 points";
  EXPECT_NEAR(margins.top(), 240, 1);
  // At 72 dpi a dot is a point, 20 twips: the box a quarter inch from the paper's corner.
  test::ExpectPdfReadsCleanly(server.spooledDocument(jobs->front().id));
  const QImage shown = test::PdfPage(server.spooledDocument(jobs->front().id), 1, 72);
  ASSERT_FALSE(shown.isNull());
  const QRect ink = test::DarkBox(shown);
  EXPECT_NEAR(ink.left(), 18, 1);
  EXPECT_NEAR(ink.top(), 18, 1);
  EXPECT_NEAR(ink.width(), 36, 1) << "half an inch";
}

}  // namespace
}  // namespace qlt
