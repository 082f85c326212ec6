// Answers that nest collections past any real answer's depth, as a hostile print server or
// printer sends them (tests/support/stalling_scheduler.h, scripted_ipp_printer.h): 8,000 and
// 100,000 deep, and 100 collections 6,000 deep each (9.6 MB, within every other bound). Through
// the printer list, a queue's attributes, the far printer's answer and the job's own answer each
// is refused with words before it is parsed, and the call leaves no thread behind it. (Parsed as
// it came, 8,000 levels ran the parse out of stack and killed the process; the 100 collections
// held the parse's thread 62.6 s after the call had failed at its timeout.) An answer nested to
// the bound is taken. A server that ends its answer before its end says so.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <atomic>
#include <memory>

#include "platform/cups_connection.h"
#include "platform/cups_far_printer.h"
#include "platform/cups_job_request.h"
#include "platform/cups_print_system.h"
#include "platform/ipp_answer_bounds.h"
#include "platform/queue_attributes.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"
#include "tests/support/far_printer_answers.h"
#include "tests/support/private_folders.h"
#include "tests/support/scripted_ipp_printer.h"
#include "tests/support/stalling_scheduler.h"

namespace qlt {
namespace {

using test::StallingScheduler;

const QString kNestedWords = QStringLiteral("answered collections nested more than %1 deep").arg(kDeepestIppCollection);
const QString kCannotBeKnown = QStringLiteral("whether it prints cannot be known");

// The threads of this process.
qsizetype Threads() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

struct Nesting {
  const char* name;
  int collections;
  int depth;
};
constexpr Nesting kNestings[] = {
    {"8,000 deep", 1, 8000},
    {"100,000 deep", 1, 100000},
    {"100 collections 6,000 deep", 100, 6000},
};

// An answer of success holding `nesting`.
test::FarAnswerScript NestedScript(const Nesting& nesting) {
  test::FarAnswerScript script;
  script.nestedCollections = nesting.collections;
  script.nestingDepth = nesting.depth;
  return script;
}

// What an entry answered: the words of its failure, empty when it took the answer.
struct Asked {
  QString failure;
  bool handedOver = false;  // for a job: the scheduler had it whole
};

// Each entry that takes a print server's or a printer's answer, asked of a server answering what
// `script` says.
struct Entry {
  const char* name;
  Asked (*ask)(const test::FarAnswerScript& script);
  bool job;
};

Asked AskPrinterList(const test::FarAnswerScript& script) {
  StallingScheduler scheduler(StallingScheduler::Stall::kAnswersAsGiven, test::FarPrinterAnswerBytes(script));
  EXPECT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
  CupsPrintSystem cups(scheduler.socket());
  const qsizetype threads = Threads();
  const QStringList names = cups.printerNames();
  EXPECT_EQ(Threads(), threads) << "no thread left behind the call";
  EXPECT_TRUE(names.isEmpty());
  return {cups.failure()};
}

Asked AskQueueAttributes(const test::FarAnswerScript& script) {
  StallingScheduler scheduler(StallingScheduler::Stall::kAnswersAsGiven, test::FarPrinterAnswerBytes(script));
  EXPECT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
  CupsConnection connection(scheduler.socket());
  const qsizetype threads = Threads();
  const std::unique_ptr<QueueAttributes> info = QueueAttributes::ask(connection, "ipp://localhost/printers/NESTED");
  EXPECT_EQ(Threads(), threads) << "no thread left behind the call";
  EXPECT_EQ(info, nullptr);
  return {connection.failure(QStringLiteral("for the queue NESTED"))};
}

Asked AskFarPrinterOf(const test::FarAnswerScript& script) {
  test::ScriptedIppPrinter printer(script);
  EXPECT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  const qsizetype threads = Threads();
  const FarPrinterAnswer asked = AskFarPrinter(*ForwardsTo(printer.uri()));
  EXPECT_EQ(Threads(), threads) << "no thread left behind the call";
  EXPECT_FALSE(asked.printer.has_value());
  return {asked.failure};
}

Asked AskJob(const test::FarAnswerScript& script) {
  StallingScheduler scheduler(StallingScheduler::Stall::kAnswersAsGiven, test::FarPrinterAnswerBytes(script));
  EXPECT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
  const qsizetype threads = Threads();
  CupsJobRequest request(scheduler.socket());
  Asked asked;
  if (request.begin("ipp://localhost/printers/NESTED", "nested", "application/octet-stream", 0, nullptr,
                    QStringLiteral("to print on \"NESTED\""))) {
    request.write(QByteArray(4096, 'x'));
    EXPECT_EQ(request.finish(), 0);
  }
  EXPECT_TRUE(request.failed());
  asked.failure = request.errorString();
  asked.handedOver = request.handedOver();
  EXPECT_TRUE(scheduler.tookWholeRequest());
  EXPECT_EQ(Threads(), threads) << "no thread left behind the call";
  return asked;
}

const Entry kEntries[] = {
    {"the printer list", &AskPrinterList, false},
    {"a queue's attributes", &AskQueueAttributes, false},
    {"the far printer", &AskFarPrinterOf, false},
    {"the job's own answer", &AskJob, true},
};

class IppAnswerNestingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunResetsWithGlobals();
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("5")));
  }
  void TearDown() override { RunResetsWithGlobals(); }

  test::PrivateFolders folders_;
};

TEST_F(IppAnswerNestingTest, AnAnswerNestedPastTheBoundIsRefusedWithWordsThroughEveryEntry) {
  for (const Nesting& nesting : kNestings) {
    SCOPED_TRACE(nesting.name);
    const test::FarAnswerScript script = NestedScript(nesting);
    ASSERT_LT(test::FarPrinterAnswerBytes(script).size(), kLargestIppAnswer) << "within the bound of bytes";
    for (const Entry& entry : kEntries) {
      SCOPED_TRACE(entry.name);
      const Asked asked = entry.ask(script);
      EXPECT_TRUE(asked.failure.contains(kNestedWords)) << asked.failure.toStdString();
      // The scheduler had the job whole and may print it: the caller is told so.
      EXPECT_EQ(asked.handedOver, entry.job);
      EXPECT_EQ(asked.failure.contains(kCannotBeKnown), entry.job) << asked.failure.toStdString();
    }
  }
}

// The bound is far above what printers nest: an answer nested to it is taken, one a level deeper
// is not.
TEST_F(IppAnswerNestingTest, AnAnswerNestedToTheBoundIsTaken) {
  test::FarAnswerScript script;
  script.nestedCollections = 3;
  script.nestingDepth = kDeepestIppCollection;
  test::ScriptedIppPrinter printer(script);
  ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  const FarPrinterAnswer asked = AskFarPrinter(*ForwardsTo(printer.uri()));
  EXPECT_TRUE(asked.printer.has_value()) << asked.failure.toStdString();
  script.nestingDepth = kDeepestIppCollection + 1;
  EXPECT_TRUE(IppAnswerProblem(test::FarPrinterAnswerBytes(script)).english.contains(kNestedWords));
}

// The walk reads what the library reads: collections begun by an extension tag that names them,
// and ended by an end of attributes inside them, after which the library reads on.
TEST_F(IppAnswerNestingTest, TheWalkCountsTheNestingAsTheLibraryReadsIt) {
  const QByteArray header = QByteArrayLiteral("\x02\x00\x00\x00\x00\x00\x00\x01\x04");
  const QByteArray byExtension = QByteArrayLiteral("\x7f\x00\x00\x00\x34\x00\x01n\x00\x00");
  const QByteArray plain = QByteArrayLiteral("\x34\x00\x01n\x00\x00");
  const QByteArray endOfAttributes = QByteArrayLiteral("\x03");
  struct Row {
    int number;
    QByteArray message;
    bool refused;
  };
  const Row rows[] = {
      {1, header + byExtension.repeated(kDeepestIppCollection + 1) + endOfAttributes, true},
      {2, header + byExtension.repeated(kDeepestIppCollection) + endOfAttributes, false},
      // Each collection ended by an end of attributes: the library reads the next one at the top.
      {3, header + (plain + endOfAttributes).repeated(kDeepestIppCollection + 1) + endOfAttributes, false},
      {4, header + plain + endOfAttributes + plain.repeated(kDeepestIppCollection + 1) + endOfAttributes, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const QString problem = IppAnswerProblem(row.message).english;
    EXPECT_EQ(problem.contains(kNestedWords), row.refused) << problem.toStdString();
  }
}

// A parse stopped ends at the next field it reads, whatever is left of the answer.
TEST_F(IppAnswerNestingTest, AStoppedParseEndsAtOnce) {
  test::FarAnswerScript script;
  script.mediaNames = 2000;
  const QByteArray answer = test::FarPrinterAnswerBytes(script);
  ipp_t* parsed = ParseIppAnswer(answer);
  ASSERT_NE(parsed, nullptr);
  ippDelete(parsed);
  const std::atomic<bool> stop = true;
  WordedText problem;
  EXPECT_EQ(ParseIppAnswer(answer, &problem, &stop), nullptr);
  EXPECT_TRUE(problem.isEmpty()) << "nothing against the answer itself";
}

// A scheduler that announces more than it sends and hangs up: the words say its answer ended
// early, not that it is not running; a job it had whole may print.
TEST_F(IppAnswerNestingTest, AnAnswerEndedEarlySaysSo) {
  // Its answer of success, 72 bytes, announced as 172.
  const QString words = QStringLiteral("ended its answer early: the connection closed after 72 of the 172 bytes it announced");
  {
    StallingScheduler scheduler(StallingScheduler::Stall::kEndsItsAnswersEarly);
    ASSERT_TRUE(scheduler.failure().isEmpty()) << scheduler.failure().toStdString();
    CupsPrintSystem cups(scheduler.socket());
    EXPECT_TRUE(cups.printerNames().isEmpty());
    EXPECT_TRUE(cups.failure().contains(words) && !cups.failure().contains(QStringLiteral("not running")))
        << cups.failure().toStdString();
  }
  StallingScheduler scheduler(StallingScheduler::Stall::kEndsItsAnswersEarly);
  CupsJobRequest request(scheduler.socket());
  ASSERT_TRUE(request.begin("ipp://localhost/printers/EARLY", "early", "application/octet-stream", 0, nullptr,
                            QStringLiteral("to print on \"EARLY\"")));
  request.write(QByteArray(4096, 'x'));
  EXPECT_EQ(request.finish(), 0);
  EXPECT_TRUE(request.handedOver());
  EXPECT_TRUE(request.errorString().contains(words) && request.errorString().contains(kCannotBeKnown))
      << request.errorString().toStdString();
}

}  // namespace
}  // namespace qlt
