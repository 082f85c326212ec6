// Print runs on scripted printers: the checks before a run refuse with their message and leave
// everything as it was; a run sends one job of its pages, a stop ends it after the page under
// way, and an error drops the job and puts the document back as a normal end does.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/document_changes.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "print/print_job.h"
#include "render/print_error_texts.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_fixtures.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::RecordingMessageSink;

class PrintJobTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitMessages();
    SetBarTypeNames(1);
    test::AddDocumentPrinter(printers_, doc_).driverName = QStringLiteral("VEXA PRINTER QV");
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = 1;
    page.iLaNum_L = 2;
    page.lLabelSize_W = 2880;
    page.lLabelSize_H = 1440;
    page.lPosition_L = 144;
    page.lPosition_T = 144;
    doc_.setPageInfo(page);
    doc_.setZoomRate(200);
    PartsRec box = MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 400, 200, 800, 600);
    box.iBackMode = 1;
    box.dLineWidth = 1;
    AppendPart(doc_, box);
    PartsRec text = MakePart(PartKind::kText, QStringLiteral("VAR"), 1, 2000, 200, 400, 400);
    text.iDataMode = DataMode::kVariable;
    text.sVarLine[0] = QStringLiteral("old");
    text.iVarLen[0] = 10;
    text.sFontName = QStringLiteral("ＭＳ ゴシック");
    text.dFontSize_X = 10;
    text.dFontSize_Y = 10;
    AppendPart(doc_, text);
    data_ = test::FilledPrintData(doc_);
    data_.setCellText(3, 1, QStringLiteral("typed"));
  }

  void run() { test::StartRun(run_, data_, jobPrinter_); }

  // The run showed one error box with the description, and reported it.
  void expectErrorShown(const RecordingMessageSink& sink, const QString& description) const {
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(sink.shown[0].text, description);
    EXPECT_EQ(run_.failures, QStringList{description});
  }

  // A numbered text (SERIAL, part 2, from 00001) added, and the per-print data counted on too
  // (part 1, from 0001): the grid shows the next label's number after a run.
  void addSerialParts() {
    PartsRec serial =
        test::GothicTextPart(QStringLiteral("SERIAL"), 2, 400, 800, 800, 400, QStringLiteral("00001"), 10);
    test::SetSerialNumbering(serial, 1, 5, QStringLiteral("0"), QStringLiteral("99999"));
    AppendPart(doc_, serial);
    doc_.editPart(1, UndoChoice::kNoStep, [](PartsRec& typed) {
      typed.sVarLine[0] = QStringLiteral("0001");
      test::SetSerialNumbering(typed, 1, 4, QStringLiteral("0"), QStringLiteral("9999"));
    });
  }

  // Whether the typed data of part 1 must fill its length.
  void fixLength(int16_t fixed) {
    doc_.editPart(1, UndoChoice::kNoStep, [fixed](PartsRec& typed) { typed.iFixLength = fixed; });
  }

  std::vector<PartsRec> partsNow() const {
    std::vector<PartsRec> parts;
    for (int16_t n = 0; n < CountParts(doc_.partList()); ++n) parts.push_back(doc_.part(n));
    return parts;
  }

  test::ScriptedRun run_;
  PrintDataSet data_{doc_};
  test::RecordingJobPrinter jobPrinter_;
};

TEST_F(PrintJobTest, RefusalsShowTheirMessageAndSubmitNothing) {
  struct Case {
    const char* what;
    std::function<void()> script;
    int message;
  };
  const Case cases[] = {
      {"the document's printer is off line",
       [this] {
         printers_.find("Doc")->offline = true;
         EditPageInfo(doc_, [&](PageInfo& page) { page.bOfflineChk = 1; });
       },
       139},
      {"three jobs queued on the document's printer with a limit of 3",
       [this] {
         printers_.find("Doc")->jobs = {{1, false}, {2, false}, {3, false}, {4, true}};
         EditPageInfo(doc_, [&](PageInfo& page) {
           page.bJobChk = 1;
           page.bJobCnt = 3;
         });
       },
       140},
      {"a driver name with neither mark",
       [this] {
         printers_.find("Doc")->driverName = QStringLiteral("vexa printer qv");
         EditPageInfo(doc_, [&](PageInfo& page) { page.bFunction = 1; });
       },
       141},
      {"a control font missing",
       [this] {
         jobPrinter_.fonts.removeAll(QStringLiteral("IS_PP_CTRL"));
         EditPageInfo(doc_, [&](PageInfo& page) { page.bFunction = 1; });
       },
       142},
      {"fixed-length data shorter than its length", [this] { fixLength(1); }, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    const std::vector<PartsRec> before = partsNow();
    RecordingMessageSink sink;
    run_.refusals.clear();
    run();
    EXPECT_EQ(sink.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(run_.refusals, std::vector<int>{c.message});
    EXPECT_TRUE(run_.failures.isEmpty());
    EXPECT_EQ(jobPrinter_.opened, 0);
    EXPECT_EQ(run_.entered, 0);
    EXPECT_TRUE(partsNow() == before);
    EXPECT_EQ(data_.cellText(3, 1), QStringLiteral("typed"));
    // Back to a printer and data that pass.
    EditPageInfo(doc_, [](PageInfo& page) { page.bOfflineChk = page.bJobChk = page.bFunction = 0; });
    fixLength(0);
    printers_.find("Doc")->driverName = QStringLiteral("VEXA PRINTER QV");
  }
  // With a limit of 3, two unprinted jobs pass.
  printers_.find("Doc")->jobs = {{1, false}, {2, false}, {4, true}};
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bJobChk = 1;
    page.bJobCnt = 3;
  });
  // The control fonts are asked of the document's printer.
  EditPageInfo(doc_, [&](PageInfo& page) { page.bFunction = 1; });
  jobPrinter_.fonts = test::RecordingJobPrinter().fonts;
  RecordingMessageSink sink;
  run_.refusals.clear();
  run();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_TRUE(run_.refusals.empty());
  EXPECT_EQ(jobPrinter_.opened, 1);
  EXPECT_EQ(jobPrinter_.deviceAtFontCheck, QStringLiteral("Doc"));
}

TEST_F(PrintJobTest, ARunSendsOneJobOfItsPagesOnTheDocumentsPrinter) {
  RecordingMessageSink sink;
  run_.pages = false;
  run_.count = QStringLiteral("5");  // 2 labels a page: 3 pages, the last with one label
  const std::vector<PartsRec> before = partsNow();
  run();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(jobPrinter_.deviceAtOpen, QStringLiteral("Doc"));
  EXPECT_EQ(jobPrinter_.pages.size(), 3u);
  EXPECT_TRUE(jobPrinter_.finished);
  EXPECT_EQ(run_.sent, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run_.entered, 1);
  EXPECT_EQ(run_.left, 1);
  EXPECT_EQ(run_.underWay, nullptr) << "the run is over";
  EXPECT_EQ(doc_.pageInfo().iCountMode, 1);
  EXPECT_EQ(std::as_const(doc_).part(1).sVarLine[0], QStringLiteral("typed"));
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X, before[0].dPosi_X);
  EXPECT_EQ(std::as_const(doc_).part(0).dSize_W, before[0].dSize_W);
  EXPECT_EQ(data_.cellText(3, 1), QStringLiteral("typed"));
}

// A run prints the document its data belongs to, whichever document the editor shows: its
// symbols, its numbers moved on, its page record; the shown document is left alone.
TEST_F(PrintJobTest, ARunPrintsTheDocumentItIsGivenAndLeavesTheCurrentOneAlone) {
  Document doc;
  doc.setTitle(QStringLiteral("given.qlt"));
  doc.setPageInfo(doc_.pageInfo());
  EditPageInfo(doc, [&](PageInfo& page) { page.iLaNum_L = 1; });
  PartsRec bars = test::Code128Part(QStringLiteral("BARS"), 0, 144, 200, QStringLiteral("QLT-0001"), 2);
  test::SetSerialNumbering(bars, 5, 4, QStringLiteral("0"), QStringLiteral("9999"));
  test::PutParts(doc, {bars});
  const QStringList current = test::PartsData(doc_);
  const PageInfo currentPage = doc_.pageInfo();

  PrintDataSet data(doc);
  data.FillPrintDataGrid(0);
  EXPECT_EQ(data.iGridRows(), 0) << "the given document types nothing at print time";
  run_.pages = false;
  run_.count = QStringLiteral("2");
  RecordingMessageSink sink;
  test::StartRun(run_, data, jobPrinter_);
  EXPECT_TRUE(run_.failures.isEmpty()) << run_.failures.join(u'\n').toStdString();
  ASSERT_EQ(jobPrinter_.pages.size(), 2u);
  const char* const expected[] = {"QLT-0001", "QLT-0002"};
  for (std::size_t page = 0; page < 2; ++page) {
    const std::optional<test::DecodedSymbol> read =
        test::ReadWithZxing(jobPrinter_.pages[page], QStringLiteral("Code128"));
    ASSERT_TRUE(read) << "page " << page + 1;
    EXPECT_EQ(read->text, QLatin1String(expected[page])) << "page " << page + 1;
  }
  EXPECT_EQ(doc.part(0).sBarData, QStringLiteral("QLT-0003")) << "the given document's numbers go on";
  EXPECT_EQ(doc.pageInfo().iCountMode, 1);
  EXPECT_TRUE(doc.isChanged());
  EXPECT_EQ(test::PartsData(doc_), current) << "the current document's parts are its own";
  EXPECT_EQ(doc_.pageInfo(), currentPage);
}

TEST_F(PrintJobTest, StoppingDuringPageTwoOfFiveEndsTheJobWithTwoPages) {
  RecordingMessageSink sink;
  run_.count = QStringLiteral("5");
  run_.onPage = [this](int page) {
    if (page == 2) run_.stop();
  };
  run();
  EXPECT_EQ(jobPrinter_.pages.size(), 2u);
  EXPECT_TRUE(jobPrinter_.finished);
  EXPECT_EQ(run_.sent, (std::vector<int>{1, 2}));
  EXPECT_EQ(run_.left, 1);
}

// A label printer's raster pages drawn on one thread and on eight are the same pages, each with
// its own labels' serial numbers, and the numbers move on alike.
TEST_F(PrintJobTest, RasterPagesDrawnOnOneThreadOrEightAreTheSame) {
  PartsRec numbered = test::SerialNumberText(2);
  numbered.dPosi_Y = 900;  // below the box
  const int16_t serial = AppendPart(doc_, numbered);
  ASSERT_GE(serial, 0);
  const std::vector<PartsRec> before = partsNow();
  std::vector<std::vector<QImage>> pages;
  QStringList next;
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    test::PutParts(doc_, before);
    jobPrinter_ = test::RecordingJobPrinter();
    run_ = test::ScriptedRun();
    run_.pages = false;
    run_.count = QStringLiteral("13");  // 2 labels a page: 7 pages
    run_.threads = threads;
    RecordingMessageSink sink;
    run();
    EXPECT_TRUE(run_.failures.isEmpty());
    ASSERT_EQ(jobPrinter_.pages.size(), 7u);
    pages.push_back(jobPrinter_.pages);
    next << std::as_const(doc_).part(serial).sLine[0];
  }
  for (std::size_t page = 0; page < pages[0].size(); ++page) {
    EXPECT_TRUE(pages[0][page] == pages[1][page]) << "page " << page + 1;
  }
  EXPECT_FALSE(pages[0][0] == pages[0][1]) << "each page has its own numbers";
  EXPECT_EQ(next, (QStringList{QStringLiteral("0014"), QStringLiteral("0014")}));
}

// The serial numbers move on only for labels whose job the printer accepted: a job whose page is
// refused, whose drawing fails or which the printer does not accept at its end leaves every
// counter where it was before Start, in the document and in the per-print data; an accepted job
// moves them on past its last label.
TEST_F(PrintJobTest, OnlyAnAcceptedJobMovesTheSerialNumbersOn) {
  addSerialParts();
  const QStringList before = test::PartsData(doc_);
  const PartsRec box = std::as_const(doc_).part(0);
  PartsRec jan = MakePart(PartKind::kBarcode, QStringLiteral("JAN"), 0, 400, 800, 0, 0);
  jan.iBarType = BarType::kJan13;  // three digits make no JAN-13 symbol
  jan.dNarrow = 2;
  jan.dBarHeight = 300;
  jan.sBarData = QStringLiteral("123");
  struct Case {
    const char* what;
    std::function<void()> inject;
  };
  const Case failures[] = {
      {"the printer refuses page 2", [this] { jobPrinter_.failOnPage = 2; }},
      {"the printer does not accept the finished job", [this] { jobPrinter_.refusesJob = true; }},
      {"a barcode on page 1 cannot be made", [this, &jan] { doc_.replacePart(0, jan, UndoChoice::kNoStep); }},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    jobPrinter_ = test::RecordingJobPrinter();
    run_ = test::ScriptedRun();
    run_.count = QStringLiteral("3");
    data_ = test::FilledPrintData(doc_);
    c.inject();
    RecordingMessageSink sink;
    run();
    EXPECT_EQ(run_.failures.size(), 1);
    EXPECT_TRUE(run_.printed.isEmpty());
    doc_.replacePart(0, box, UndoChoice::kNoStep);
    EXPECT_EQ(test::PartsData(doc_), before) << "a failed job moves no counter";
    EXPECT_EQ(data_.cellText(3, 1), QStringLiteral("0001")) << "nor the per-print data";
  }
  jobPrinter_ = test::RecordingJobPrinter();
  run_ = test::ScriptedRun();
  run_.count = QStringLiteral("3");  // 2 labels a page: six labels
  data_ = test::FilledPrintData(doc_);
  RecordingMessageSink sink;
  run();
  EXPECT_TRUE(run_.failures.isEmpty());
  EXPECT_EQ(run_.printed, QStringList{QString()}) << "a queue's job names no file";
  EXPECT_EQ(std::as_const(doc_).part(2).sLine[0], QStringLiteral("00007"));
  EXPECT_EQ(data_.cellText(3, 1), QStringLiteral("0007"));
}

// What a run changes of the document's parts its views hear of as of every edit of parts, with
// no undo step: first the part the grid's data went into, last the serial, moved on for an
// accepted job, or put back as it was for a job the printer refuses once its numbers were offered
// for keeping; the document is marked changed either way (the grid's data).
TEST_F(PrintJobTest, TheDocumentsViewsHearWhichPartsARunChanged) {
  addSerialParts();
  struct Views : DocumentListener {
    std::vector<PartsEdit> edits;
    void partsEdited(const PartsEdit& edit) override { edits.push_back(edit); }
  };
  struct Case {
    const char* what;
    bool refusesJob;
  };
  const Case cases[] = {{"an accepted job", false}, {"a job the printer refuses", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jobPrinter_ = test::RecordingJobPrinter();
    jobPrinter_.refusesJob = c.refusesJob;
    run_ = test::ScriptedRun();
    run_.count = QStringLiteral("1");
    data_ = test::FilledPrintData(doc_);
    data_.setCellText(3, 1, QStringLiteral("0005"));
    MarkDocumentUnchanged(doc_);
    const QString serial = std::as_const(doc_).part(2).sLine[0];
    Views views;
    const DocumentSubscription subscription = doc_.subscribe(views);
    RecordingMessageSink sink;
    run();
    ASSERT_FALSE(views.edits.empty());
    EXPECT_EQ(views.edits.front().after, std::vector<int16_t>{1}) << "the grid's data";
    const std::vector<int16_t>& last = views.edits.back().after;
    EXPECT_NE(std::find(last.begin(), last.end(), int16_t{2}), last.end()) << "the serial";
    for (const PartsEdit& edit : views.edits) EXPECT_EQ(edit.undo, UndoChoice::kNoStep);
    EXPECT_EQ(std::as_const(doc_).part(2).sLine[0] != serial, !c.refusesJob) << "the serial moved on";
    EXPECT_TRUE(doc_.isChanged());
  }
}

// The numbers a job uses up are offered for keeping before the job is handed over, the document
// holding them for that moment only, and what was kept is taken back when the printer does not
// accept the job. A job that never reaches its hand-over, or a document without numbers, offers
// nothing; an offer that kept nothing has nothing to take back.
TEST_F(PrintJobTest, TheNumbersAJobUsesAreOfferedBeforeItsHandOverAndTakenBackIfRefused) {
  run_.count = QStringLiteral("3");
  run();
  EXPECT_TRUE(run_.offeredNumbers.empty()) << "a document without numbers offers none";

  addSerialParts();
  const std::vector<PartsRec> start = partsNow();
  const QStringList before = test::PartsData(doc_);
  struct Case {
    const char* what;
    std::function<void()> inject;
    bool keeps;     // the observer keeps the numbers offered
    bool offered;   // the numbers were offered, before the hand-over
    int takenBack;  // how often what was kept was taken back
    bool moved;     // the document's numbers moved on
  };
  const Case cases[] = {
      {"0: the job accepted", [] {}, true, true, 0, true},
      {"1: the finished job not accepted", [this] { jobPrinter_.refusesJob = true; }, true, true, 1, false},
      {"2: not accepted, and nothing was kept", [this] { jobPrinter_.refusesJob = true; }, false, true, 0, false},
      {"3: page 2 refused, before the hand-over", [this] { jobPrinter_.failOnPage = 2; }, true, false, 0, false},
      {"4: stopped before its first page", [this] { run_.onEnter = [this] { run_.stop(); }; }, true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PutParts(doc_, start);
    jobPrinter_ = test::RecordingJobPrinter();
    run_ = test::ScriptedRun();
    run_.count = QStringLiteral("3");  // 2 labels a page: six labels
    run_.keepsNumbers = c.keeps;
    data_ = test::FilledPrintData(doc_);
    c.inject();
    std::size_t offeredAtFinish = 0;
    QStringList documentAtFinish;
    jobPrinter_.atFinish = [&] {
      offeredAtFinish = run_.offeredNumbers.size();
      documentAtFinish = test::PartsData(doc_);
    };
    RecordingMessageSink sink;
    run();
    ASSERT_EQ(run_.offeredNumbers.size(), c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(offeredAtFinish, 1u) << "offered before the hand-over";
      EXPECT_EQ(documentAtFinish, before) << "the document holds its numbers as they were while it is handed over";
      EXPECT_EQ(run_.offeredNumbers[0][2].section(u'|', 0, 0), QStringLiteral("00007")) << "six labels used";
      EXPECT_EQ(run_.offeredNumbers[0][1].section(u'|', 1, 1), QStringLiteral("0007"));
    }
    EXPECT_EQ(run_.numbersTakenBack, c.takenBack);
    EXPECT_EQ(test::PartsData(doc_), c.moved ? run_.offeredNumbers.at(0) : before)
        << "the document ends with the numbers offered, or those it had";
  }
}

// An error on a page, from the printer or from the drawing, drops the job with the pages
// already taken; the document keeps its zoom and its turn, which drawing never touches.
TEST_F(PrintJobTest, AnErrorDropsTheJobAndLeavesTheZoomAndTheTurn) {
  PartsRec micro = MakePart(PartKind::kBar2D, QStringLiteral("MICRO"), 2, 400, 800, 400, 400);
  micro.iBar2DKind = 2;  // Micro QR: 200 digits have no symbol
  micro.iCellSize = 2;
  micro.sBar2DData = QString(200, u'7');
  PartsRec matrix = MakePart(PartKind::kBar2D, QStringLiteral("MATRIX"), 2, 400, 800, 400, 400);
  matrix.iBar2DKind = 3;  // DataMatrix held to 10 x 10 modules: 200 digits do not fit
  matrix.iCellSize = 2;
  matrix.lDmSize_R = 10;
  matrix.lDmSize_C = 10;
  matrix.sBar2DData = QString(200, u'7');
  PartsRec stacked = MakePart(PartKind::kBar2D, QStringLiteral("STACKED"), 2, 400, 800, 400, 400);
  stacked.iBar2DKind = 5;  // PDF417: 4000 letters are beyond any symbol
  stacked.iCellSize = 2;
  stacked.sBar2DData = QString(4000, u'Q');
  PartsRec jan = MakePart(PartKind::kBarcode, QStringLiteral("JAN"), 2, 400, 800, 0, 0);
  jan.iBarType = BarType::kJan13;  // letters make no JAN symbol
  jan.dNarrow = 2;
  jan.dBarHeight = 300;
  jan.sBarData = QStringLiteral("ABCDEFGHIJKL");
  // Data that reaches the page as a document or a link holds it, though no dialog took it: an
  // "@" that starts no escape would print other data than was written.
  PartsRec mail = MakePart(PartKind::kBarcode, QStringLiteral("MAIL"), 2, 400, 800, 0, 0);
  mail.iBarType = BarType::kCode128;
  mail.iCode128Set = CodeSet::kAuto;
  mail.dNarrow = 2;
  mail.dBarHeight = 300;
  mail.sBarData = QStringLiteral("MAIL@CO.JP");
  // The part that fails becomes part 2, in place of the one before.
  const auto put = [this](const PartsRec& part) {
    if (CountParts(doc_.partList()) > 2) {
      doc_.replacePart(2, part, UndoChoice::kNoStep);
    } else {
      AppendPart(doc_, part);
    }
  };
  struct Case {
    const char* what;
    std::function<void()> inject;
    std::vector<int> sent;
    std::size_t pagesTaken;
    std::function<QString()> message;
  };
  const Case cases[] = {
      // A page reaches the printer when the next one begins: page 2 fails as page 3 starts.
      {"the printer refuses page 2", [this] { jobPrinter_.failOnPage = 2; }, {1, 2, 3}, 1,
       [] { return QStringLiteral("The printer stopped taking pages."); }},
      {"a part on page 1 cannot be drawn", [&] { put(micro); }, {1}, 0,
       [this] { return PictureErrorText(std::as_const(doc_).part(2), 2); }},
      {"a DataMatrix cannot be made", [&] { put(matrix); }, {1}, 0,
       [this] { return PictureErrorText(std::as_const(doc_).part(2), 2); }},
      {"a PDF417 cannot be made", [&] { put(stacked); }, {1}, 0,
       [this] { return PictureErrorText(std::as_const(doc_).part(2), 2); }},
      {"a barcode cannot be made", [&] { put(jan); }, {1}, 0,
       [this] { return PictureErrorText(std::as_const(doc_).part(2), 2); }},
      {"a barcode's data holds a lone \"@\"", [&] { put(mail); }, {1}, 0,
       [this] { return PictureErrorText(std::as_const(doc_).part(2), 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jobPrinter_ = test::RecordingJobPrinter();
    run_.sent.clear();
    run_.failures.clear();
    run_.left = 0;
    EditPageInfo(doc_, [&](PageInfo& page) { page.iReversal = 1; });
    run_.count = QStringLiteral("3");
    c.inject();
    const std::vector<PartsRec> before = partsNow();
    RecordingMessageSink sink;
    run();
    expectErrorShown(sink, c.message());
    EXPECT_TRUE(run_.refusals.empty());
    EXPECT_EQ(jobPrinter_.opened, 1);
    EXPECT_FALSE(jobPrinter_.finished);
    EXPECT_TRUE(jobPrinter_.abandoned);
    EXPECT_EQ(run_.sent, c.sent);
    EXPECT_EQ(jobPrinter_.pages.size(), c.pagesTaken);
    EXPECT_EQ(run_.left, 1);
    EXPECT_EQ(run_.underWay, nullptr) << "the run is over";
    ASSERT_EQ(partsNow().size(), before.size());
    for (std::size_t n = 0; n < before.size(); ++n) {
      SCOPED_TRACE(n);
      const PartsRec& part = std::as_const(doc_).part(static_cast<int16_t>(n));
      EXPECT_EQ(part.iRotation, before[n].iRotation);
      EXPECT_DOUBLE_EQ(part.dPosi_X, before[n].dPosi_X);
      EXPECT_DOUBLE_EQ(part.dPosi_Y, before[n].dPosi_Y);
      EXPECT_DOUBLE_EQ(part.dSize_W, before[n].dSize_W);
      EXPECT_DOUBLE_EQ(part.dSize_H, before[n].dSize_H);
    }
    EXPECT_EQ(data_.cellText(3, 1), QStringLiteral("typed"));
  }
}

// A count of labels shared among the page's cells stops the run before its job is opened when
// the page has no cell, or more than a page can count, with the description in the interface's
// language.
TEST_F(PrintJobTest, ACountOfLabelsOnAPageOfNoCellsOrTooManyStopsTheRunInTheUsersLanguage) {
  struct Case {
    int row;
    int16_t down;
    int16_t across;
    int16_t language;
    QString message;
  };
  const Case cases[] = {
      {1, 0, 2, 0, QStringLiteral("0 で除算しました。")},
      {2, 3, 0, 1, QStringLiteral("Division by zero")},
      {3, 200, 200, 0, QStringLiteral("オーバーフローしました。")},
      {4, 200, 200, 1, QStringLiteral("Overflow")},
      {5, -200, 200, 1, QStringLiteral("Overflow")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.row);
    LangFlag = c.language;
    jobPrinter_ = test::RecordingJobPrinter();
    run_.failures.clear();
    run_.sent.clear();
    run_.pages = false;
    run_.count = QStringLiteral("5");
    EditPageInfo(doc_, [&](PageInfo& page) {
      page.iLaNum_P = c.down;
      page.iLaNum_L = c.across;
    });
    const std::vector<PartsRec> before = partsNow();
    RecordingMessageSink sink;
    run();
    expectErrorShown(sink, c.message);
    EXPECT_EQ(jobPrinter_.opened, 0);
    EXPECT_TRUE(run_.sent.empty());
    EXPECT_EQ(run_.entered, 0) << "the printing state is never entered";
    EXPECT_EQ(run_.left, 0);
    ASSERT_EQ(partsNow().size(), before.size());
    for (std::size_t n = 0; n < before.size(); ++n) {
      EXPECT_DOUBLE_EQ(std::as_const(doc_).part(static_cast<int16_t>(n)).dPosi_X, before[n].dPosi_X) << n;
    }
  }
}

// Data that a symbol cannot hold stops the run with the part's message before its page reaches
// the printer, whatever the data comes from: numbered on past what the symbol holds, linked
// from another part, or typed in the grid (where the grid's own check of barcode data refuses
// the run first, naming the row).
TEST_F(PrintJobTest, DataASymbolCannotHoldStopsTheRunNamingThePart) {
  // A DataMatrix of 10 x 10 modules holds three codewords: "999999" as three digit pairs, but
  // not "99999A", the next number counting in digits and letters.
  PartsRec numbered = MakePart(PartKind::kBar2D, QStringLiteral("NUMBERED"), 2, 400, 800, 400, 400);
  numbered.iBar2DKind = 3;
  numbered.iCellSize = 2;
  numbered.lDmSize_R = 10;
  numbered.lDmSize_C = 10;
  numbered.sBar2DData = QStringLiteral("999999");
  test::SetSerialNumbering(numbered, 1, 6, QStringLiteral("000000"), QStringLiteral("ZZZZZZ"));
  numbered.iNumPattern = 2;
  // A Micro QR code linked from a text part of 200 digits.
  PartsRec source = MakePart(PartKind::kText, QStringLiteral("SRC"), 3, 2000, 800, 400, 200);
  source.sLine[0] = QString(200, u'7');
  source.iLineCount = 1;
  source.sFontName = QStringLiteral("ＭＳ ゴシック");
  source.dFontSize_X = 8;
  source.dFontSize_Y = 8;
  PartsRec linked = MakePart(PartKind::kBar2D, QStringLiteral("LINKED"), 2, 400, 800, 400, 400);
  linked.iBar2DKind = 2;
  linked.iCellSize = 2;
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  linked.iLinkLineCount = 1;
  // A PDF417 and a Code 128 whose data is typed in the grid.
  PartsRec stacked = MakePart(PartKind::kBar2D, QStringLiteral("TYPED417"), 2, 400, 800, 400, 400);
  stacked.iBar2DKind = 5;
  stacked.iCellSize = 2;
  stacked.iDataMode = DataMode::kVariable;
  stacked.iBar2DVarLen = 5000;
  PartsRec code128 = MakePart(PartKind::kBarcode, QStringLiteral("TYPED128"), 2, 400, 800, 0, 0);
  code128.iBarType = BarType::kCode128;
  code128.dNarrow = 2;
  code128.dBarHeight = 300;
  code128.iDataMode = DataMode::kVariable;
  code128.iBarVarInLen = 40;
  struct Case {
    const char* what;
    PartsRec symbol;
    PartsRec beside;  // part 3
    QString typed;    // the symbol's data in the grid
    std::vector<int> sent;
    bool refusedByTheGrid;  // the grid's check refuses the data, naming its row, before a job opens
  };
  const PartsRec filler = MakePart(PartKind::kBox, QStringLiteral("FILL"), 3, 0, 0, 100, 100);
  const Case cases[] = {
      {"a DataMatrix numbered past its capacity", numbered, filler, {}, {1}, false},
      {"a Micro QR code linked from a longer part", linked, source, {}, {1}, false},
      {"a PDF417 typed in the grid", stacked, filler, QString(4000, u'Q'), {1}, false},
      {"a Code 128 typed in the grid", code128, filler, QStringLiteral("\u3042\u3044"), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jobPrinter_ = test::RecordingJobPrinter();
    run_ = test::ScriptedRun();
    run_.count = QStringLiteral("2");
    while (CountParts(doc_.partList()) < 4) AppendPart(doc_, filler);
    doc_.replacePart(2, c.symbol, UndoChoice::kNoStep);
    doc_.replacePart(3, c.beside, UndoChoice::kNoStep);
    data_ = test::FilledPrintData(doc_);
    if (!c.typed.isNull()) data_.setCellText(3, 2, c.typed);
    RecordingMessageSink sink;
    run();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(run_.sent, c.sent);
    EXPECT_TRUE(jobPrinter_.pages.empty());
    EXPECT_FALSE(jobPrinter_.finished);
    if (c.refusedByTheGrid) {
      EXPECT_EQ(run_.refusals.size(), 1u);
      EXPECT_EQ(data_.refusedRow(), 2);
      EXPECT_EQ(jobPrinter_.opened, 0);
      continue;
    }
    // The part named, then why its data of this label makes no symbol.
    const QString named = QStringLiteral("部品「%1」の画像を作成できません。").arg(ErrorPartName(std::as_const(doc_).part(2), 2));
    const QString message = sink.shown[0].text;
    EXPECT_TRUE(message.startsWith(named) && message.size() > named.size()) << message.toStdString();
    EXPECT_EQ(run_.failures, QStringList{message});
    EXPECT_TRUE(jobPrinter_.abandoned);
  }
}

}  // namespace
}  // namespace qlt
