// The print object: the codes of Start in their order with scripted printers, jobs by pages and
// by labels through the print engine, the job left open for the client, Start2 and the page
// calls, the failures of jobs told to the client with nothing printed short and no serial used
// up, a page of no label cells answered as the print window's run answers it, the settings a
// printer adjusted, the offsets of Position on the printed raster, and PreviewToForm on a
// client's raster.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/page_info.h"
#include "core/printer_query.h"
#include "print/job_printer.h"
#include "print/print_data_set.h"
#include "server/server_job.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/keeping_job_printer.h"
#include "tests/server/server_fixture.h"
#include "tests/support/document_writing.h"
#include "tests/support/fake_print_system.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "core/page_edit.h"
#include "tests/support/raster_ink.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

class ServerPrintTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    previous_ = server::SetServerJobPrinter(&printer_);
    FakePrinter& label = printers_.add(QStringLiteral("Label"), {FakePrintSystem::paper("Roll", 256, 5000, 5000)});
    label.driverName = QStringLiteral("Maker QV-450 Label");
    label.dpi = 1440;
    printers_.defaultName = QStringLiteral("Label");
    // A page of 2 x 2 labels of 600 x 300 twips, each a box of 200 x 100 twips at (100, 100).
    PartsRec box = MakePart(PartKind::kBox, QStringLiteral("Frame"), 0, 100, 100, 200, 100);
    box.dLineWidth = 10;
    box.iBackMode = 1;
    loadParts({box});
    EditPageInfo(document().document, [](PageInfo& page) {
      page.sPriName = QStringLiteral("Label");
      page.iPaperNo = 256;
      page.iOrientation = 1;
      SetLabelGrid(page, 2, 2, 600, 300, 0, 100);
    });
    document().document.setZoomRate(100);
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    server::SetServerJobPrinter(previous_);
    ServerFixture::TearDown();
  }

  int16_t start(int32_t count, std::optional<int16_t> printFlg = std::nullopt,
                std::optional<int16_t> enddocFlg = std::nullopt) {
    int16_t result = 99;
    EXPECT_EQ(QltPrint_Start(print_, count, printFlg ? &*printFlg : nullptr, enddocFlg ? &*enddocFlg : nullptr,
                             &result),
              QLT_OK);
    return result;
  }

  FakePrintSystem printers_;
  KeepingJobPrinter printer_;
  JobPrinter* previous_ = nullptr;
};

TEST_F(ServerPrintTest, StartRefusesWithItsCodesInTheirOrderAndChangesNothing) {
  FakePrinter& label = *printers_.find(QStringLiteral("Label"));
  Document& doc = document().document;
  const PageInfo& page = this->page();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int32_t count;
    std::optional<int16_t> printFlg;
    int16_t code;
  };
  const std::vector<Case> cases = {
      {"no copies", [] {}, 0, std::nullopt, -2},
      {"too many copies", [] {}, 100000, std::nullopt, -2},
      {"off line", [&] { EditPageInfo(doc, [](PageInfo& p) { p.bOfflineChk = 1; }), label.offline = true; }, 1,
       std::nullopt, -4},
      {"off line but not checked", [&] { EditPageInfo(doc, [](PageInfo& p) { p.bOfflineChk = 0; }); }, 1, int16_t{2},
       -3},
      {"queue full",
       [&] {
         EditPageInfo(doc, [](PageInfo& p) { p.bJobChk = 1, p.bJobCnt = 2; });
         label.jobs = {{1, false}, {2, false}};
       },
       1, std::nullopt, -5},
      {"printed jobs do not count", [&] { label.jobs = {{1, false}, {2, true}}; }, 1, int16_t{2}, -3},
      {"another driver",
       [&] {
         EditPageInfo(doc, [](PageInfo& p) { p.bFunction = 1, p.bFunctionNo = 0; });
         label.driverName = "Office";
       },
       1, std::nullopt, -6},
      {"a driver of the label-driver table", [&] { label.driverName = "Zebra ZPL Label Printer"; }, 1, int16_t{2},
       -3},
      {"a control font missing", [&] { label.driverName = "Q-450", printer_.fonts.removeLast(); }, 1, std::nullopt, -7},
      {"functions of another model", [&] { EditPageInfo(doc, [](PageInfo& p) { p.bFunctionNo = 1; }); }, 1, int16_t{2}, -3},
  };
  for (const Case& c : cases) {
    c.arrange();
    const PageInfo before = page;
    EXPECT_EQ(start(c.count, c.printFlg), c.code) << c.name;
    EXPECT_EQ(page, before) << c.name;
    EXPECT_TRUE(printer_.jobs.empty()) << c.name << ": no job was opened";
  }
}

TEST_F(ServerPrintTest, JobsByPagesAndByLabelsSendControlTextsAfterFullPagesOnly) {
  EditPageInfo(document().document, [](PageInfo& page) {
    page.bFunction = 1;
    page.bPrintSpeed = 1;
    page.iPrintSpeed = 4;
  });
  EXPECT_EQ(start(5, 1), 0);
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_EQ(printer_.jobs[0].size(), 2u) << "labels 1 to 4, then label 5 alone";
  EXPECT_EQ(printer_.finished, 1);
  ASSERT_EQ(printer_.model.texts.size(), 1u);
  EXPECT_EQ(printer_.model.texts[0], (ControlText{1, QStringLiteral("IS_ES_CTRL"), QStringLiteral("4")}));
  EXPECT_EQ(InkBands(printer_.jobs[0][1]).size(), 1u) << "one row of labels on page 2";

  EXPECT_EQ(start(3), 0);
  ASSERT_EQ(printer_.jobs.size(), 2u);
  EXPECT_EQ(printer_.jobs[1].size(), 3u);
  EXPECT_EQ(printer_.model.texts.size(), 4u);
}

TEST_F(ServerPrintTest, AJobLeftOpenGoesOnUntilPrintEnd) {
  QltPrint_PrintNewPage(print_);
  QltPrint_PrintEnd(print_);
  EXPECT_TRUE(printer_.jobs.empty()) << "page calls without a job do nothing";

  EXPECT_EQ(start(1, 0, 1), 0);
  EXPECT_EQ(printer_.finished, 0);
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Start2(print_, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(QltPrint_PrintNewPage(print_), QLT_OK);
  ASSERT_EQ(QltPrint_Start2(print_, &result), QLT_OK);
  ASSERT_EQ(QltPrint_PrintEnd(print_), QLT_OK);
  ASSERT_EQ(printer_.jobs.size(), 1u) << "one job throughout";
  EXPECT_EQ(printer_.jobs[0].size(), 2u) << "Start and Start2 on page 1, Start2 again on page 2";
  EXPECT_EQ(printer_.finished, 1);

  EXPECT_EQ(start(1, 0, 1), 0);
  EXPECT_EQ(printer_.finished, 1);
  TearDown();
  quillet_ = form_ = parts_ = print_ = nullptr;
  EXPECT_EQ(printer_.finished, 2) << "releasing the last object finishes the open job";
  server::SetServerJobPrinter(&printer_);
}

// The error of the last typed call that failed.
QltErrorInfo LastError() {
  QltErrorInfo error{};
  QltLastError(&error);
  return error;
}

// Every call that prints answers the job's failure, which the client can read; a job that
// fails is dropped whole, and the serials go on only for labels of jobs that were printed.
TEST_F(ServerPrintTest, EveryCallThatPrintsAnswersItsJobsFailureAndNothingIsNumberedOn) {
  ASSERT_GE(AppendPart(document().document, SerialNumberText(1)), 0);
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  struct Case {
    const char* name;
    bool KeepingJobPrinter::*fault;
    std::function<QltStatus()> call;
    QString why;
  };
  const std::vector<Case> cases = {
      {"Start on a printer that opens no job", &KeepingJobPrinter::refusesJobs,
       [&] { return QltPrint_Start(print_, 1, nullptr, nullptr, &result); }, QStringLiteral("Cannot write")},
      {"Start2 on it", &KeepingJobPrinter::refusesJobs, [&] { return QltPrint_Start2(print_, &result); },
       QStringLiteral("Cannot write")},
      {"Start on a printer that takes no page", &KeepingJobPrinter::refusesPages,
       [&] { return QltPrint_Start(print_, 2, nullptr, nullptr, &result); }, QStringLiteral("not accepting")},
      {"Start on a printer that takes no job", &KeepingJobPrinter::refusesFinish,
       [&] { return QltPrint_Start(print_, 1, nullptr, nullptr, &result); }, QStringLiteral("not accepting")},
      {"PrintEnd of a job it does not take", &KeepingJobPrinter::refusesFinish,
       [&] {
         const QltStatus started = QltPrint_Start(print_, 1, &pages, &keepOpen, &result);
         return started == QLT_OK ? QltPrint_PrintEnd(print_) : started;
       },
       QStringLiteral("not accepting")},
      {"PrintNewPage of a job that takes no page", &KeepingJobPrinter::refusesPages,
       [&] {
         const QltStatus started = QltPrint_Start2(print_, &result);
         return started == QLT_OK ? QltPrint_PrintNewPage(print_) : started;
       },
       QStringLiteral("not accepting")},
  };
  for (const Case& c : cases) {
    printer_.*c.fault = true;
    const int finished = printer_.finished;
    const int abandoned = printer_.abandoned;
    EXPECT_EQ(c.call(), QLT_E_EXCEPTION) << c.name;
    const QltErrorInfo error = LastError();
    EXPECT_EQ(error.number, 482) << c.name;
    EXPECT_TRUE(QString::fromUtf8(error.description).contains(c.why)) << c.name << ": " << error.description;
    EXPECT_EQ(printer_.finished, finished) << c.name;
    EXPECT_EQ(printer_.abandoned, abandoned + (c.fault == &KeepingJobPrinter::refusesJobs ? 0 : 1)) << c.name;
    EXPECT_FALSE(server::CurrentServerJob().isOpen()) << c.name;
    EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0001")) << c.name << ": the serial stays";
    printer_.*c.fault = false;
  }
  EXPECT_EQ(start(1), 0);
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0005")) << "a printed page of four labels";
}

// A part that cannot be drawn at print time (data stored in the document that no symbol takes)
// fails the call naming the part, and the whole open job is dropped: nothing is printed short of
// it, and the serials go back to where the job began.
TEST_F(ServerPrintTest, ALabelThatCannotBeDrawnDropsTheWholeJobAndNamesThePart) {
  ASSERT_GE(AppendPart(document().document, SerialNumberText(1)), 0);
  PartsRec micro = MakePart(PartKind::kBar2D, QStringLiteral("Broken"), 2, 100, 100, 400, 400);
  micro.iBar2DKind = 2;
  micro.iCellSize = 2;
  micro.sBar2DData = QStringLiteral("7");
  const int16_t broken = AppendPart(document().document, micro);
  ASSERT_GE(broken, 0);
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Start(print_, 1, &pages, &keepOpen, &result), QLT_OK);
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0005")) << "the open job's labels go on";

  // No Micro QR holds it.
  EditPart(document().document, broken, [](PartsRec& part) { part.sBar2DData = QString(200, u'7'); });
  EXPECT_EQ(QltPrint_Start2(print_, &result), QLT_E_EXCEPTION);
  const QltErrorInfo error = LastError();
  EXPECT_EQ(error.number, 481);
  EXPECT_TRUE(QString::fromUtf8(error.description).contains(QStringLiteral("Broken"))) << error.description;
  EXPECT_EQ(printer_.finished, 0);
  EXPECT_EQ(printer_.abandoned, 1) << "the whole job, the page printed before included";
  EXPECT_FALSE(server::CurrentServerJob().isOpen());
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0001")) << "no label of the job was printed";

  const int16_t labels = 1;
  EXPECT_EQ(QltPrint_Start(print_, 5, &labels, nullptr, &result), QLT_E_EXCEPTION);
  EXPECT_EQ(LastError().number, 481);
  EXPECT_EQ(printer_.abandoned, 2);
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0001"));
}

// A run is one job however long (100 labels, which a run split into growing jobs of 16 labels
// and more would send as three), its serials running on through it; a run that one call opens
// and ends goes to the printer as it is drawn, and one the client keeps open waits for its end.
// When it fails, nothing of it was printed and the serials stay where they were.
TEST_F(ServerPrintTest, ALongRunIsOneJobPrintedWholeOrNotAtAll) {
  ASSERT_GE(AppendPart(document().document, SerialNumberText(1)), 0);
  const int16_t labels = 1;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  struct Row {
    int number;
    int32_t count;
    const int16_t* enddoc;
    bool refusesFinish;
    bool printed;
    std::size_t pages;  // of the job
    bool asDrawn;
    const char* serialAfter;
  };
  const Row rows[] = {
      {1, 100, nullptr, false, true, 25, true, "0101"},
      {2, 100, nullptr, true, false, 25, true, "0101"},
      {3, 100, &keepOpen, false, true, 25, false, "0201"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    printer_.refusesFinish = row.refusesFinish;
    const std::size_t jobs = printer_.jobs.size();
    const int finished = printer_.finished;
    const QltStatus status = QltPrint_Start(print_, row.count, &labels, row.enddoc, &result);
    if (row.enddoc != nullptr && status == QLT_OK) {
      EXPECT_EQ(QltPrint_PrintEnd(print_), QLT_OK);
    }
    EXPECT_EQ(status, row.printed ? QLT_OK : QLT_E_EXCEPTION);
    if (!row.printed) {
      EXPECT_EQ(LastError().number, 482);
    }
    ASSERT_EQ(printer_.jobs.size(), jobs + 1) << "one job";
    EXPECT_EQ(printer_.jobs.back().size(), row.pages);
    EXPECT_EQ(printer_.sentAsDrawn.back(), row.asDrawn);
    EXPECT_EQ(printer_.finished, finished + (row.printed ? 1 : 0));
    EXPECT_FALSE(server::CurrentServerJob().isOpen());
    EXPECT_EQ(printData(QStringLiteral("SRC")), QLatin1String(row.serialAfter));
  }
  printer_.refusesFinish = false;
}

// Every way the library prints moves the numbers on alike, on a document loaded from its file:
// a run that one Start opens and ends, and each call on a job the client keeps open, go on from
// the label after the last one printed, and the part linked to the serial follows it.
TEST_F(ServerPrintTest, EveryWayOfPrintingMovesTheNumbersOnFromTheLabelAfterTheLast) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("numbered.qlt"));
  {
    Document stored;
    PartsRec serial = SerialNumberText(0);
    serial.iLinkSource = 1;
    PartsRec linked = GothicTextPart(QStringLiteral("LNK"), 1, 150, 400, 600, 200, QString(), 8);
    linked.iDataMode = DataMode::kLinked;
    linked.sLinkName[0] = QStringLiteral("SRC");
    PutParts(stored, {serial, linked});
    stored.setPageInfo(page());
    stored.setPath(path);
    ASSERT_EQ(WriteToItsPath(stored), std::optional<int16_t>(0));
  }
  const int16_t pages = 0;
  const int16_t labels = 1;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  const auto start = [&](int32_t count, const int16_t* flag, const int16_t* enddoc) {
    return QltPrint_Start(print_, count, flag, enddoc, &result);
  };
  const auto start2 = [&] { return QltPrint_Start2(print_, &result); };
  struct Row {
    const char* way;
    std::vector<std::function<QltStatus()>> calls;
    std::size_t jobPages;
    const char* serialAfter;
  };
  // Four labels a page.
  const std::vector<Row> rows = {
      {"a run of one page", {[&] { return start(1, &pages, nullptr); }}, 1, "0005"},
      {"a run of three labels", {[&] { return start(3, &labels, nullptr); }}, 1, "0004"},
      {"a run of six labels", {[&] { return start(6, &labels, nullptr); }}, 2, "0007"},
      {"Start2 on a job kept open", {start2, [&] { return QltPrint_PrintEnd(print_); }}, 1, "0005"},
      {"three labels on a job kept open, then Start2 on its next page",
       {[&] { return start(3, &labels, &keepOpen); }, [&] { return QltPrint_PrintNewPage(print_); }, start2,
        [&] { return QltPrint_PrintEnd(print_); }},
       2, "0008"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    ASSERT_EQ(fileName(path), QStringLiteral("0"));
    ASSERT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0001"));
    const std::size_t jobs = printer_.jobs.size();
    for (const std::function<QltStatus()>& call : row.calls) {
      ASSERT_EQ(call(), QLT_OK);
      EXPECT_EQ(result, 0);
    }
    ASSERT_EQ(printer_.jobs.size(), jobs + 1) << "one job";
    EXPECT_EQ(printer_.jobs.back().size(), row.jobPages);
    EXPECT_EQ(printData(QStringLiteral("SRC")), QLatin1String(row.serialAfter));
    EXPECT_EQ(part(1).sLinkPrint, QLatin1String(row.serialAfter)) << "the linked part follows its source";
  }
}

// A count of labels on a page whose cells cannot share them answers as the print window's run
// stops (print_job_test.cpp): on a page of no cell, error 11 "Division by zero"; of more cells
// than 16 bits count, error 6 "Overflow"; in the library's language, before any job is opened.
// A page of a negative number of cells takes a run of no page, which prints nothing.
TEST_F(ServerPrintTest, ACountOfLabelsThePagesCellsCannotShareAnswersAsThePrintWindow) {
  struct Row {
    int number;
    int16_t down;
    int16_t across;
    int16_t language;
    int32_t error;  // 0: Start answers 0
    const char* description;
    std::size_t pages;
  };
  const Row rows[] = {
      {1, 0, 2, 0, 11, "0 で除算しました。", 0},
      {2, 3, 0, 1, 11, "Division by zero", 0},
      {3, 200, 200, 0, 6, "オーバーフローしました。", 0},
      {4, 200, 200, 1, 6, "Overflow", 0},
      {5, -200, 200, 1, 6, "Overflow", 0},
      {6, -1, 3, 1, 0, "", 0},
      {7, 2, 2, 1, 0, "", 2},
  };
  const int16_t labels = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    LangFlag = row.language;
    EditPageInfo(document().document, [&](PageInfo& page) {
      page.iLaNum_P = row.down;
      page.iLaNum_L = row.across;
    });
    const PageInfo before = page();
    const std::size_t jobs = printer_.jobs.size();
    int16_t result = 99;
    const QltStatus status = QltPrint_Start(print_, 5, &labels, nullptr, &result);
    if (row.error != 0) {
      EXPECT_EQ(status, QLT_E_EXCEPTION);
      const QltErrorInfo error = LastError();
      EXPECT_EQ(error.number, row.error);
      EXPECT_STREQ(error.description, row.description);
    } else {
      EXPECT_EQ(status, QLT_OK);
      EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(page(), before);
    EXPECT_EQ(printer_.jobs.size(), jobs + (row.pages > 0 ? 1 : 0)) << "no job opened for no page";
    if (row.pages > 0) {
      EXPECT_EQ(printer_.jobs.back().size(), row.pages);
    }
    EXPECT_FALSE(server::CurrentServerJob().isOpen());
  }
}

// What a run answered: the error it ended with (empty when none) and the pages its printer took.
struct RunAnswer {
  QString error;
  std::size_t pages = 0;
};

// The print window's run (the editor's and QuilletLight's) of the process document.
RunAnswer PrintWindowRun(Document& doc, int32_t count, bool byLabels) {
  ScriptedRun run;
  run.count = QString::number(count);
  run.pages = !byLabels;
  run.threads = 1;
  RecordingJobPrinter printer;
  PrintDataSet data = FilledPrintData(doc);
  StartRun(run, data, printer);
  RunAnswer answer{run.failures.join(u'\n'), printer.finished ? printer.pages.size() : 0};
  if (!run.refusals.empty()) answer.error = QStringLiteral("message %1").arg(run.refusals.front());
  return answer;
}

// A page of no label cells gives the same answer in the print window's run and in Start, by
// pages and by labels.
TEST_F(ServerPrintTest, NoLabelCellsAnswerAsThePrintWindowsRun) {
  struct Row {
    int number;
    int16_t down;
    int16_t across;
    bool byLabels;
    int32_t count;
    const char* error;  // empty: printed
    std::size_t pages;
  };
  const Row rows[] = {
      {1, 0, 2, true, 5, "Division by zero", 0},
      {2, 3, 0, true, 5, "Division by zero", 0},
      {3, 0, 0, true, 1, "Division by zero", 0},
      {4, 0, 2, false, 2, "", 2},
      {5, 3, 0, false, 1, "", 1},
      {6, 2, 2, true, 5, "", 2},
      {7, 2, 2, false, 3, "", 3},
  };
  LangFlag = 1;
  for (const Row& row : rows) {
    EditPageInfo(document().document, [&](PageInfo& page) {
      page.iLaNum_P = row.down;
      page.iLaNum_L = row.across;
    });
    const RunAnswer window = PrintWindowRun(document().document, row.count, row.byLabels);
    const std::size_t jobs = printer_.jobs.size();
    const int16_t flag = row.byLabels ? 1 : 0;
    int16_t result = 99;
    RunAnswer library;
    if (QltPrint_Start(print_, row.count, &flag, nullptr, &result) != QLT_OK) {
      library.error = QString::fromUtf8(LastError().description);
    } else if (result != 0) {
      library.error = QStringLiteral("code %1").arg(result);
    }
    if (printer_.jobs.size() > jobs) library.pages = printer_.jobs.back().size();
    EXPECT_EQ(window.error, QString::fromUtf8(row.error)) << "row " << row.number << ": the print window's run";
    EXPECT_EQ(window.pages, row.pages) << "row " << row.number << ": the print window's run";
    EXPECT_EQ(library.error, window.error) << "row " << row.number << ": Start";
    EXPECT_EQ(library.pages, window.pages) << "row " << row.number << ": Start";
  }
}

// An open job belongs to its document and printer: FileName and PrinterName wait for its end,
// changing nothing, so a job that then fails gives its serials back to the document it took
// them from, and the labels go to the printer the job was opened on.
TEST_F(ServerPrintTest, FileNameAndPrinterNameWaitForTheOpenJobsEnd) {
  ASSERT_GE(AppendPart(document().document, SerialNumberText(1)), 0);
  printers_.add(QStringLiteral("Other"), {FakePrintSystem::paper(QStringLiteral("Roll"), 256, 5000, 5000)});
  const QString other = QStringLiteral(QUILLET_SAMPLE_DOCUMENT);
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Start(print_, 1, &pages, &keepOpen, &result), QLT_OK);
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0005")) << "the open job's labels go on";

  const struct {
    const char* member;
    std::function<QltStatus(char**)> call;
  } refused[] = {
      {"FileName", [&](char** text) { return QltForm_FileName(form_, other.toUtf8().constData(), text); }},
      {"PrinterName", [&](char** text) { return QltForm_PrinterName(form_, "Other", text); }},
  };
  for (const auto& r : refused) {
    char* text = nullptr;
    EXPECT_EQ(r.call(&text), QLT_E_EXCEPTION) << r.member;
    QltFreeString(text);
    const QltErrorInfo error = LastError();
    EXPECT_EQ(error.number, 396) << r.member;
    EXPECT_TRUE(QString::fromUtf8(error.description).contains(QString::fromLatin1(r.member))) << error.description;
  }
  EXPECT_EQ(document().docLoaded, 1);
  EXPECT_EQ(fileName(std::nullopt), QString()) << "no other document was loaded";
  char* printer = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &printer), QLT_OK);
  EXPECT_EQ(TakeText(printer), QStringLiteral("Label"));
  EXPECT_TRUE(server::CurrentServerJob().isOpen()) << "the job goes on";

  // The job fails at its end: the serials go back into the document they came from.
  printer_.refusesFinish = true;
  EXPECT_EQ(QltPrint_PrintEnd(print_), QLT_E_EXCEPTION);
  EXPECT_EQ(LastError().number, 482);
  EXPECT_EQ(printData(QStringLiteral("SRC")), QStringLiteral("0001"));
  printer_.refusesFinish = false;

  // With no job open both work again.
  EXPECT_EQ(fileName(other), QStringLiteral("0"));
  ASSERT_EQ(QltForm_PrinterName(form_, "Other", &printer), QLT_OK);
  EXPECT_EQ(TakeText(printer), QStringLiteral("0"));
}

TEST_F(ServerPrintTest, TheSettingsThePrinterAdjustedAreReadable) {
  const auto adjustedSettings = [&] {
    char* text = nullptr;
    EXPECT_EQ(QltPrint_AdjustedSettings(print_, &text), QLT_OK);
    return TakeText(text);
  };
  EXPECT_EQ(adjustedSettings(), QString());
  printer_.adjusted = {{QStringLiteral("IS_ES_CTRL"), QStringLiteral("6"), QStringLiteral("zePrintRate"),
                        QStringLiteral("6"), QStringLiteral("4")}};
  LangFlag = 1;
  EXPECT_EQ(start(1), 0);
  EXPECT_EQ(adjustedSettings(), QStringLiteral("Q450Speed\t6\tzePrintRate\t4"))
      << "the member, the value asked, the driver's option, the value taken";
  printer_.adjusted = {{QStringLiteral("IS_ES_CTRL"), QStringLiteral("6"), QStringLiteral("zePrintRate"),
                        QStringLiteral("6"), QStringLiteral("4")},
                       {QStringLiteral("IS_ED_CTRL"), QStringLiteral("105"), QStringLiteral("Darkness"),
                        QStringLiteral("31"), QStringLiteral("30")},
                       {QStringLiteral("IS_PP_CTRL"), QStringLiteral("-20"), QStringLiteral("zeTearOff"),
                        QStringLiteral("-2"), QStringLiteral("-1")},
                       {QStringLiteral("IS_LP_CTRL"), QStringLiteral("300"), QStringLiteral("PageLength"),
                        QStringLiteral("30"), QStringLiteral("25")}};
  LangFlag = 0;
  EXPECT_EQ(start(1), 0);
  EXPECT_EQ(adjustedSettings(), QStringLiteral("Q450Speed\t6\tzePrintRate\t4\n"
                                               "Q450Density\t105\tDarkness\t30\n"
                                               "Q450PeelPosition\t-20\tzeTearOff\t-1\n"
                                               "Q450LabelPitch\t300\tPageLength\t25"))
      << "the same data in either language";
  printer_.adjusted.clear();
  EXPECT_EQ(start(1), 0);
  EXPECT_EQ(adjustedSettings(), QString()) << "each job tells its own";
}

// Where the job's resolution came from when the printer's own driver does not tell it: a last
// line of its own.
TEST_F(ServerPrintTest, TheResolutionsOriginIsReadableWhereTheDriverDoesNotTellIt) {
  struct Row {
    int number;
    ResolutionOrigin origin;
    const char* line;
  };
  const Row rows[] = {
      {1, {}, ""},
      {2, {ResolutionSource::kFarPrinter, QStringLiteral("ipp://far:631/printers/zpl"), {}, {}},
       "Resolution\tFarPrinter\tipp://far:631/printers/zpl\t1440"},
      {3, {ResolutionSource::kSetting, QStringLiteral("Resolution.FWD"), QStringLiteral("No answer."), {}},
       "Resolution\tSetting\tResolution.FWD\t1440"},
      {4, {ResolutionSource::kMember, QStringLiteral("ZB"), {}, {}}, "Resolution\tClassMember\tZB\t1440"},
      {5, {ResolutionSource::kAssumed, {}, {}, {}}, "Resolution\tAssumed\t\t1440"},
  };
  printer_.adjusted = {{QStringLiteral("IS_ES_CTRL"), QStringLiteral("6"), QStringLiteral("zePrintRate"),
                        QStringLiteral("6"), QStringLiteral("4")}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    printer_.dpiOrigin = row.origin;
    EXPECT_EQ(start(1), 0);
    char* text = nullptr;
    EXPECT_EQ(QltPrint_AdjustedSettings(print_, &text), QLT_OK);
    const QString line = QString::fromLatin1(row.line);
    const QString adjusted = QStringLiteral("Q450Speed\t6\tzePrintRate\t4");
    EXPECT_EQ(TakeText(text), line.isEmpty() ? adjusted : adjusted + u'\n' + line);
  }
}

TEST_F(ServerPrintTest, PositionMovesEveryCellByItsTwips) {
  ASSERT_EQ(start(1), 0);
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Position(print_, 100, -50, &result), QLT_OK);
  ASSERT_EQ(start(1), 0);
  ASSERT_EQ(printer_.jobs.size(), 2u);
  const QRect plain = InkBox(printer_.jobs[0][0]);
  const QRect moved = InkBox(printer_.jobs[1][0]);
  ASSERT_FALSE(plain.isEmpty());
  EXPECT_EQ(moved.left() - plain.left(), 100);
  EXPECT_EQ(moved.right() - plain.right(), 100);
  EXPECT_EQ(moved.top() - plain.top(), -50) << "from y 100 to 50: the box is cut by nothing";
  EXPECT_EQ(page().lPosition_L, 0) << "the page record keeps its positions";
}

TEST_F(ServerPrintTest, PreviewToFormPaintsIntoTheClientsRaster) {
  std::vector<uint32_t> pixels(200 * 100, 0xFFFFFFFFu);
  QltRaster raster{pixels.data(), 200, 100, 200 * 4};
  int16_t zoom = 10;
  int16_t result = 99;
  ASSERT_EQ(QltPrint_PreviewToForm(print_, &raster, &zoom, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(zoom, 25);
  const QImage painted(reinterpret_cast<const uchar*>(pixels.data()), 200, 100, 200 * 4, QImage::Format_ARGB32);
  EXPECT_FALSE(InkBox(painted).isEmpty()) << "the box of label 1 shows";
  zoom = 500;
  ASSERT_EQ(QltPrint_PreviewToForm(print_, &raster, &zoom, &result), QLT_OK);
  EXPECT_EQ(zoom, 200);

  // A raster that cannot be painted is error 5; a part that cannot be drawn answers -2 and
  // leaves the raster as it was.
  QltRaster none{nullptr, 200, 100, 200 * 4};
  zoom = 100;
  EXPECT_EQ(QltPrint_PreviewToForm(print_, &none, &zoom, &result), QLT_E_EXCEPTION);
  EXPECT_EQ(LastError().number, 5);
  PartsRec micro = MakePart(PartKind::kBar2D, QStringLiteral("Broken"), 1, 100, 100, 400, 400);
  micro.iBar2DKind = 2;
  micro.iCellSize = 2;
  micro.sBar2DData = QString(200, u'7');  // no Micro QR holds it
  ASSERT_GE(AppendPart(document().document, micro), 0);
  std::fill(pixels.begin(), pixels.end(), 0xFF336699u);
  const std::vector<uint32_t> before = pixels;
  testing::internal::CaptureStderr();
  ASSERT_EQ(QltPrint_PreviewToForm(print_, &raster, &zoom, &result), QLT_OK);
  const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(result, -2);
  EXPECT_EQ(pixels, before) << "the raster is unchanged";
  EXPECT_TRUE(told.startsWith(u"QltServer: PreviewToForm drew no label: "_s)) << told.toStdString();
  EXPECT_TRUE(told.contains(u"\"Broken\""_s)) << "it names the part: " << told.toStdString();
}

// A GS1 symbol refused for its data answers -2 with the words the print would stop with.
TEST_F(ServerPrintTest, PreviewToFormSaysWhyAGs1SymbolIsRefused) {
  LangFlag = 1;
  PartsRec matrix = MakePart(PartKind::kBar2D, QStringLiteral("DM"), 1, 100, 100, 400, 400);
  matrix.iBar2DKind = Bar2DKind::kDataMatrixSquare;
  matrix.iDmFunc = 1;
  matrix.iCellSize = 2;
  matrix.sBar2DData = u"0109501234543213"_s;
  ASSERT_GE(AppendPart(document().document, matrix), 0);
  std::vector<uint32_t> pixels(200 * 100, 0xFFFFFFFFu);
  QltRaster raster{pixels.data(), 200, 100, 200 * 4};
  int16_t zoom = 100;
  int16_t result = 99;
  testing::internal::CaptureStderr();
  ASSERT_EQ(QltPrint_PreviewToForm(print_, &raster, &zoom, &result), QLT_OK);
  const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(result, -2);
  EXPECT_EQ(told, u"QltServer: PreviewToForm drew no label: The print data are not correct. Part \"DM\", label 1: "
                  u"(01): the check digit should be 5, not 3\n"_s);
  LangFlag = 0;
}

// A label whose GS1 symbols lack a partner GS1 pairs with prints, and the run says so once on
// the standard error stream.
TEST_F(ServerPrintTest, StartPrintsALabelLackingAGs1PartnerAndSaysSoOnce) {
  LangFlag = 1;
  PartsRec batch = MakePart(PartKind::kBarcode, QStringLiteral("LOT"), 1, 100, 100, 0, 0);
  batch.iBarType = BarType::kEan128;
  batch.iCode128Set = CodeSet::kAuto;
  batch.dNarrow = 2;
  batch.dRatio = 2.5;
  batch.dGap = 2;
  batch.dBarHeight = 288;
  batch.sBarData = u"10LOT7"_s;
  ASSERT_GE(AppendPart(document().document, batch), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(start(4, 1), 0);
  const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
  ASSERT_EQ(printer_.jobs.size(), 1u);
  EXPECT_EQ(printer_.jobs[0].size(), 1u) << "one page of four labels";
  EXPECT_EQ(told, u"QltServer: Start: GS1 pairing (judged over all the symbols of the label): part \"LOT\": (10) needs "
                  u"(01) or (02) or (03) or (8006) or (8026) beside it. The data is kept and prints as it is\n"_s);
  LangFlag = 0;
}

}  // namespace
}  // namespace qlt::test
