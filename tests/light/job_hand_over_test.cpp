// What the programs say of a job and what the scheduler does with it agree, on a private
// scheduler (tests/support/private_cupsd.h) behind a front (tests/support/scheduler_front.h) that
// holds back the answer to a job it has whole, or takes a job at 20 KB/s. The stored corpus
// document c128_numbered (a Code 128 numbered from SN-0098, one label a page, on the printer
// "Corpus": here a raw queue, stopped so that its jobs stay to be read) is loaded by the
// library's FileName, the editor's open and QuilletLight's open:
// - a job handed over whole whose answer does not come fails saying that whether it prints cannot
//   be known, and its labels' numbers are used: the scheduler prints it, and the next job goes on
//   after it;
// - a job the library gives up at its deadline, or the print window's Stop gives up while the
//   scheduler takes it slowly, leaves no job at the scheduler (asked there) and the numbers where
//   they were;
// - a Stop while the pages are drawn keeps those drawn as the job, and the numbers go on after them.
// Every job's labels are decoded: over the failed or stopped run and the next, no serial is read
// twice, none is skipped, and the document goes on from the serial after the last one printed.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "light/light_document.h"
#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/settings_store.h"
#include "print/widgets/print_window.h"
#include "server/server_job.h"
#include "services/document_opening.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/far_printer_answers.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/scheduler_front.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QString kQueue = u"Corpus"_s;
const QString kNumbered = u"BAR"_s;  // the numbered part of c128_numbered
constexpr int kFirstSerial = 98;
const QString kCannotBeKnown = u"whether it prints cannot be known"_s;

QString Serial(int number) { return u"SN-%1"_s.arg(number, 4, 10, QLatin1Char('0')); }

// The serials from the first on, `count` of them.
QStringList SerialsFromFirst(int count) {
  QStringList serials;
  for (int i = 0; i < count; ++i) serials << Serial(kFirstSerial + i);
  return serials;
}

class JobHandOverTest : public test::ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdftoppm"_s, u"pdfinfo"_s}));
    ASSERT_TRUE(front_.failure().isEmpty()) << front_.failure().toStdString();
    InitMessages();
    LangFlag = 1;
    // A raw queue cannot be asked its resolution: the corpus's is set.
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Resolution."_s + kQueue, u"300"_s));
    ASSERT_TRUE(cupsd_.run(u"lpadmin"_s, {u"-p"_s, kQueue, u"-E"_s, u"-v"_s, u"file:///dev/null"_s}) &&
                cupsd_.run(u"cupsdisable"_s, {kQueue}))
        << cupsd_.lastOutput().toStdString();
    // The programs ask the scheduler through the front.
    cupsSetServer(front_.socket().toLocal8Bit().constData());
    scope_.emplace(&printers_);
    document_ = files_.filePath(u"c128_numbered.qlt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS) + u"/c128_numbered.qlt"_s, document_));
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    scope_.reset();
    cupsSetServer(nullptr);
    ServerFixture::TearDown();
  }

  static void SetTimeout(int seconds) {
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Timeout"_s, QString::number(seconds)));
  }

  // The scheduler forgets every job of the queue.
  void purgeJobs() {
    EXPECT_TRUE(cupsd_.run(u"cancel"_s, {u"-a"_s, u"-x"_s, kQueue}).has_value()) << cupsd_.lastOutput().toStdString();
    EXPECT_EQ(jobsAtScheduler(), 0);
  }

  // Every job the scheduler has of the queue, printed or not, canceled or not.
  int jobsAtScheduler() {
    const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s, kQueue});
    EXPECT_TRUE(listed.has_value()) << cupsd_.lastOutput().toStdString();
    return listed ? static_cast<int>(listed->split(u'\n', Qt::SkipEmptyParts).size()) : -1;
  }

  // The serials the queue's jobs print, in the order of the jobs and their pages: each page's
  // Code 128 decoded.
  QStringList printedSerials() {
    CupsPrintSystem cups(cupsd_.socket());
    QList<PrintJob> jobs = cups.jobs(kQueue).value_or(QList<PrintJob>());
    std::sort(jobs.begin(), jobs.end(), [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    QStringList serials;
    for (const PrintJob& job : jobs) {
      // Read from a copy: the pages are drawn next to the file.
      const QString copy = files_.filePath(u"job-%1.pdf"_s.arg(job.id));
      QFile::remove(copy);
      EXPECT_TRUE(QFile::copy(cupsd_.spooledDocument(job.id), copy)) << job.id;
      for (int page = 1; page <= test::PdfPages(copy); ++page) {
        const std::optional<test::DecodedSymbol> read =
            test::ReadWithZxing(test::PdfPage(copy, page, 300, test::Smoothing::kOff), u"Code128"_s);
        serials << (read ? read->text : u"(job %1 page %2 unread)"_s.arg(job.id).arg(page));
      }
    }
    return serials;
  }

  // The front lets the job requests it holds or takes slowly go on at once and end.
  void catchUp() {
    front_.takeBytesPerSecond(0);
    front_.holdJobAnswers(0);
    EXPECT_TRUE(test::WaitUntil([this] { return front_.jobRequestsEnded(); }, std::chrono::minutes(2)));
  }

  test::PrivateCupsd cupsd_;
  test::SchedulerFront front_{cupsd_.socket()};
  InstalledPrintSystem printers_;
  std::optional<test::PrintSystemScope> scope_;
  QTemporaryDir files_;
  QString document_;
};

// The library's Start or PrintEnd, its error's number and description when it failed.
struct Call {
  QltStatus status = QLT_OK;
  int32_t error = 0;
  QString why;
};

Call Called(QltStatus status) {
  if (status == QLT_OK) return {};
  const test::CallError error = test::LastCallError();
  return {status, error.number, error.description};
}

TEST_F(JobHandOverTest, TheLibrarysNumbersFollowWhatTheSchedulerMayPrint) {
  enum class Scheduler { kAnswerHeld, kTakesSlowly };
  struct Row {
    int line;
    Scheduler scheduler;
    bool openJob;     // a page a label through Start2 and PrintNewPage on a job kept open, ended by PrintEnd
    int labels;
    const char* words;
    bool handedOver;  // the failed job may print
  };
  const Row rows[] = {
      {1, Scheduler::kAnswerHeld, false, 3, "whether it prints cannot be known", true},
      {2, Scheduler::kAnswerHeld, true, 3, "whether it prints cannot be known", true},
      {3, Scheduler::kTakesSlowly, false, 1000, "did not answer within 2 seconds, counted over the whole request", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SetTimeout(2);
    purgeJobs();
    ASSERT_EQ(fileName(document_), u"0"_s);
    ASSERT_EQ(printData(kNumbered), Serial(kFirstSerial));
    const auto print = [&](int labels) {
      if (!row.openJob) {
        int16_t result = 99;
        const int16_t countLabels = 1;
        return Called(QltPrint_Start(print_, labels, &countLabels, nullptr, &result));
      }
      for (int i = 0; i < labels; ++i) {
        int16_t result = 99;
        if (i > 0) {
          if (const Call call = Called(QltPrint_PrintNewPage(print_)); call.status != QLT_OK) return call;
        }
        if (const Call call = Called(QltPrint_Start2(print_, &result)); call.status != QLT_OK) return call;
      }
      return Called(QltPrint_PrintEnd(print_));
    };
    if (row.scheduler == Scheduler::kAnswerHeld) front_.holdJobAnswers(5000);
    if (row.scheduler == Scheduler::kTakesSlowly) front_.takeBytesPerSecond(20000);
    const Call failed = print(row.labels);
    EXPECT_EQ(failed.status, QLT_E_EXCEPTION);
    EXPECT_EQ(failed.error, 482);
    EXPECT_TRUE(failed.why.contains(QLatin1String(row.words)) && failed.why.contains(front_.socket()))
        << failed.why.toStdString();
    EXPECT_EQ(failed.why.contains(kCannotBeKnown), row.handedOver) << failed.why.toStdString();
    const int used = row.handedOver ? row.labels : 0;
    EXPECT_EQ(printData(kNumbered), Serial(kFirstSerial + used)) << "the numbers follow what may print";
    catchUp();
    EXPECT_EQ(jobsAtScheduler(), row.handedOver ? 1 : 0) << "no job of a request given up";

    // Labels again, now that the scheduler answers at once.
    const Call again = print(3);
    EXPECT_EQ(again.status, QLT_OK) << again.why.toStdString();
    EXPECT_EQ(printData(kNumbered), Serial(kFirstSerial + used + 3));
    EXPECT_EQ(printedSerials(), SerialsFromFirst(used + 3)) << "no serial read twice, none skipped";
  }
}

// A scheduler that makes the job and answers it with collections nested past any real answer's
// depth (8,000 and 100,000 deep, or 100 collections 6,000 deep): Start fails with words, no crash,
// and as the scheduler may print the job, its labels' numbers are used as after any answer that
// did not come. (Parsed as it came, the 8,000 levels killed the process in Start with the job
// made and the numbers lost with it.)
TEST_F(JobHandOverTest, ANestedAnswerToTheJobFailsStartAndItsNumbersFollowWhatMayPrint) {
  struct Row {
    const char* nesting;
    int collections;
    int depth;
  };
  const Row rows[] = {{"8,000 deep", 1, 8000}, {"100,000 deep", 1, 100000}, {"100 collections 6,000 deep", 100, 6000}};
  SetTimeout(5);
  ASSERT_EQ(fileName(document_), u"0"_s);
  int used = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nesting);
    test::FarAnswerScript nested;
    nested.nestedCollections = row.collections;
    nested.nestingDepth = row.depth;
    front_.replaceJobAnswers(test::FarPrinterAnswerBytes(nested));
    int16_t result = 99;
    const int16_t countLabels = 1;
    const Call failed = Called(QltPrint_Start(print_, 2, &countLabels, nullptr, &result));
    EXPECT_EQ(failed.status, QLT_E_EXCEPTION);
    EXPECT_EQ(failed.error, 482);
    EXPECT_TRUE(failed.why.contains(u"answered collections nested more than 32 deep"_s) &&
                failed.why.contains(kCannotBeKnown) && failed.why.contains(front_.socket()))
        << failed.why.toStdString();
    used += 2;
    EXPECT_EQ(printData(kNumbered), Serial(kFirstSerial + used)) << "the numbers follow what may print";
  }
  front_.replaceJobAnswers({});
  int16_t result = 99;
  const int16_t countLabels = 1;
  const Call again = Called(QltPrint_Start(print_, 2, &countLabels, nullptr, &result));
  EXPECT_EQ(again.status, QLT_OK) << again.why.toStdString();
  EXPECT_EQ(printedSerials(), SerialsFromFirst(used + 2)) << "no serial read twice, none skipped";
}

// One program's open of the stored document.
struct Edition {
  const char* program;
  std::function<Document*()> open;
};

// The serial the document's numbered part goes on from.
QString NextSerial(const Document& doc) {
  for (const PartsRec& part : doc.partList()) {
    if (part.sPartsName == kNumbered) return part.sBarData;
  }
  return {};
}

TEST_F(JobHandOverTest, ThePrintWindowsStopAndItsNumbersAgreeWithTheScheduler) {
  test::FakeDocumentFileHost host;
  Document light;
  const Edition editions[] = {
      {"the editor",
       [&] {
         host.open = {};
         return OpenDocument(document_, nullptr, PictureDecoding::kWhenFirstDrawn) == 0 ? &host.windows[0] : nullptr;
       }},
      {"QuilletLight", [&] { return light::OpenDocument(light, document_) == 0 ? &light : nullptr; }},
  };
  enum class Scheduler { kAnswerHeld, kTakesSlowly };
  enum class Stop { kNone, kWhileDrawing, kWhileHandingOver };
  struct Row {
    int line;
    Scheduler scheduler;
    Stop stop;
    const char* words;  // of the box the run ends with; none when it printed
    bool handedOver;
  };
  const Row rows[] = {
      {1, Scheduler::kAnswerHeld, Stop::kNone, "whether it prints cannot be known", true},
      {2, Scheduler::kTakesSlowly, Stop::kWhileHandingOver, "was given up", false},
      {3, Scheduler::kTakesSlowly, Stop::kWhileDrawing, nullptr, false},
  };
  for (const Edition& edition : editions) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.line);
      SCOPED_TRACE(edition.program);
      // Each piece of a job waits on the scheduler at most the timeout, longer than one piece takes at 20 KB/s.
      SetTimeout(row.scheduler == Scheduler::kAnswerHeld ? 2 : 30);
      purgeJobs();
      // The stored file as the corpus has it, whatever a run before left.
      ASSERT_TRUE(QFile::remove(document_) &&
                  QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS) + u"/c128_numbered.qlt"_s, document_));
      Document* doc = edition.open();
      ASSERT_NE(doc, nullptr);
      ASSERT_EQ(NextSerial(*doc), Serial(kFirstSerial));

      PrintWindow window(*doc);
      window.Load();
      window.show();
      const PrintWindowControls& c = window.controls();
      c.txtCount->setText(row.stop == Stop::kNone ? u"3"_s : u"1000"_s);
      if (row.scheduler == Scheduler::kAnswerHeld) front_.holdJobAnswers(5000);
      if (row.scheduler == Scheduler::kTakesSlowly) front_.takeBytesPerSecond(20000);
      // The stop, pressed once what it is to stop is under way.
      QTimer stopper;
      bool stopped = false;
      const qint64 takenBefore = front_.bytesTaken();
      QObject::connect(&stopper, &QTimer::timeout, [&] {
        const bool due = row.stop == Stop::kWhileDrawing ? c.lblSendCnt->text().toInt() >= 5
                                                          : front_.bytesTaken() - takenBefore > 64 * 1024;
        if (stopped || !due || !c.cmdStop->isVisible()) return;
        stopped = true;
        QTest::mouseClick(c.cmdStop, Qt::LeftButton);
      });
      if (row.stop != Stop::kNone) stopper.start(5);
      test::RecordingMessageSink messages;
      QTest::mouseClick(c.cmdStart, Qt::LeftButton);
      stopper.stop();
      EXPECT_EQ(stopped, row.stop != Stop::kNone);
      if (row.words == nullptr) {
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
      } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QLatin1String(row.words))) << messages.shown[0].text.toStdString();
        EXPECT_EQ(messages.shown[0].text.contains(kCannotBeKnown), row.handedOver);
      }
      catchUp();
      const QStringList stoppedRun = printedSerials();
      const int used = stoppedRun.size();
      if (row.stop == Stop::kWhileHandingOver) {
        EXPECT_EQ(used, 0) << "no job at the scheduler";
      } else if (row.stop == Stop::kWhileDrawing) {
        EXPECT_TRUE(used >= 5 && used < 1000) << used;
      } else {
        EXPECT_EQ(used, 3);
      }
      EXPECT_EQ(jobsAtScheduler(), used > 0 ? 1 : 0);
      EXPECT_EQ(NextSerial(*doc), Serial(kFirstSerial + used)) << "the numbers follow what the scheduler has";

      // The next run goes on from there.
      c.txtCount->setText(u"3"_s);
      QTest::mouseClick(c.cmdStart, Qt::LeftButton);
      EXPECT_EQ(printedSerials(), SerialsFromFirst(used + 3)) << "no serial read twice, none skipped";
      EXPECT_EQ(NextSerial(*doc), Serial(kFirstSerial + used + 3));
      window.close();
    }
  }
}

}  // namespace
}  // namespace qlt
