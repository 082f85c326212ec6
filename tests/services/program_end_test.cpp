// The ends that come from outside a program: SIGTERM or SIGHUP while a print run sends its pages
// ends the run after its page, settles the numbers its labels used, and only then runs the
// program's commit, without asking, and ends the program normally, its end running as it quits.
// A signal while the program starts closes the box it shows and ends it once its start-up is
// over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <csignal>
#include <utility>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "print/print_data_set.h"
#include "print/print_job.h"
#include "services/program_end.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

class ProgramEndTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitMessages();
    SetBarTypeNames(1);
    test::AddDocumentPrinter(printers_, doc_);
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = 1;
    page.iLaNum_L = 1;
    page.lLabelSize_W = 2880;
    page.lLabelSize_H = 1440;
    doc_.setPageInfo(page);
    test::AppendPart(doc_, test::SerialNumberText(0));
    data_.SetDispColumnTitle();
    data_.FillPrintDataGrid(0);
  }

  Document doc_;
  PrintDataSet data_{doc_};
};

TEST_F(ProgramEndTest, ASignalDuringAPrintRunEndsItAfterItsPageAndCommitsTheSettledNumbers) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    doc_.editPart(0, UndoChoice::kNoStep, [](PartsRec& serial) { serial.sLine[0] = QStringLiteral("0001"); });
    test::RecordingJobPrinter printer;
    struct Seen {
      std::vector<bool> commits;  // whether each commit might ask
      QString serialAtCommit;
      int ends = 0;
    } seen;
    test::ScriptedRun run;
    ProgramEnd programEnd(*qGuiApp, {.commitSession =
                                         [this, &seen](bool userMayBeAsked) {
                                           seen.commits.push_back(userMayBeAsked);
                                           seen.serialAtCommit = std::as_const(doc_).part(0).sLine[0];
                                           return true;
                                         },
                                     .end = [&seen] { ++seen.ends; },
                                     .stopPrintRun = [&run] { return StopRunUnderWay(run.underWay); }});
    run.count = QStringLiteral("5");
    run.onPage = [signal](int page) {
      if (page == 2) std::raise(signal);
    };
    test::RecordingMessageSink sink;
    QTimer::singleShot(0, [&] { test::StartRun(run, data_, printer); });
    EXPECT_EQ(programEnd.exec(), 0) << "a normal end";
    EXPECT_EQ(run.sent, (std::vector<int>{1, 2})) << "the run ends after the page it was on";
    EXPECT_TRUE(printer.finished) << "and the printer takes the pages sent";
    EXPECT_EQ(seen.commits, std::vector<bool>{false});
    EXPECT_EQ(seen.serialAtCommit, QStringLiteral("0003")) << "the numbers were settled first";
    EXPECT_EQ(seen.ends, 1);
    EXPECT_EQ(run.underWay, nullptr) << "the run is over";
    EXPECT_TRUE(sink.shown.empty());
  }
}

// The start-up's box is a loop of its own before the program's loop runs. The signal closes it,
// a box the start-up shows after it returns at once, and nothing is committed in the middle of
// the start-up: exec(), once the start-up is over, commits without asking and ends the program
// without running its loop.
TEST_F(ProgramEndTest, ASignalDuringAStartUpBoxEndsTheProgramOnceTheStartUpIsOver) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::vector<bool> commits;
    int ends = 0;
    ProgramEnd programEnd(*qGuiApp, {.commitSession =
                                         [&commits](bool userMayBeAsked) {
                                           commits.push_back(userMayBeAsked);
                                           return true;
                                         },
                                     .end = [&ends] { ++ends; },
                                     .stopPrintRun = {}});
    const auto box = [] {
      QEventLoop loop;
      // Should the signal be lost, the box is left after a while, and the test tells.
      QTimer::singleShot(30000, &loop, [&loop] { loop.exit(1); });
      return loop.exec();
    };
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    EXPECT_EQ(box(), 0) << "the signal closed the box";
    EXPECT_NE(box(), 1) << "a later box of the start-up returns at once";
    EXPECT_TRUE(commits.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(programEnd.exec(), 0);
    EXPECT_EQ(commits, std::vector<bool>{false});
    EXPECT_EQ(ends, 1);
    // The next round starts afresh: the application's loop, run once, clears the exit.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
}

}  // namespace
}  // namespace qlt
