// Where a queue forwards to, read from its device address (IPP and IPPS only, never with the
// user name and password it may hold), the label media of this machine's paper table that a
// queue without media of its own offers, and what is taken of a far printer's answer, asked of
// a scripted printer (tests/support/scripted_ipp_printer.h) as a hostile one may answer:
// - 32,000 media names: the first 200 offered, nothing written into the settings, and the next
//   printer's media numbered as ever;
// - resolutions of 10, 20,000, 65,836 and 100,000 dpi are not taken, and say why;
// - an answer sent a byte every 0.15 seconds is timed out by the print-server timeout, and a stop
//   asked at every poll gives it up while the bytes still come;
// - 30,000 media against a database of 60,000 entries: each medium takes its margins;
// - a flood of distinct keywords beyond 16 MiB or 50,000 strings is refused before it is parsed;
// - media below 1 mm or above 5 m a side are left out, saying which.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "platform/cups_connection.h"
#include "platform/cups_far_printer.h"
#include "platform/paper_numbers.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"
#include "tests/support/far_printer_answers.h"
#include "tests/support/private_folders.h"
#include "tests/support/recorded_warnings.h"
#include "tests/support/scripted_ipp_printer.h"
#include "tests/support/wait_until.h"

namespace qlt {
namespace {

TEST(CupsFarPrinter, AQueueForwardsToTheIppPrinterOfItsDeviceAddress) {
  struct Row {
    int number;
    const char* deviceUri;
    std::optional<FarPrinterAddress> far;
  };
  const Row rows[] = {
      {1, "ipp://printhost/printers/zpl", FarPrinterAddress{"ipp://printhost:631/printers/zpl", "printhost", 631,
                                                            "/printers/zpl", false}},
      {2, "ipps://user:secret@10.0.0.5:8631/ipp/print?waitjob=false",
       FarPrinterAddress{"ipps://10.0.0.5:8631/ipp/print", "10.0.0.5", 8631, "/ipp/print", true}},
      {3, "socket://10.0.0.5:9100", std::nullopt},
      {4, "file:///dev/null", std::nullopt},
      {5, "dnssd://Label%20Printer._ipp._tcp.local/", std::nullopt},
      {6, "ipp://", std::nullopt},
      {7, "", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    const std::optional<FarPrinterAddress> far = ForwardsTo(QString::fromLatin1(row.deviceUri));
    EXPECT_EQ(far, row.far) << (far ? far->uri.toStdString() : std::string("none"));
  }
}

TEST(CupsFarPrinter, AQueueWithoutMediaOffersTheNumberedMediaWhoseSizesTheirNamesTell) {
  test::PrivateFolders folders;
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PaperNumbers"),
                                   {{QStringLiteral("custom_4x6in_4x6in"), QStringLiteral("298")},
                                    {QStringLiteral("custom_2x1in_2x1in"), QStringLiteral("266")},
                                    {QStringLiteral("oe_62x29mm-roll_62x29mm"), QStringLiteral("270")},
                                    {QStringLiteral("Roll Without A Size"), QStringLiteral("271")}}));
  const QList<PaperDescription> papers = KeptMediaPapers();
  ASSERT_EQ(papers.size(), 3);
  const struct {
    int16_t number;
    const char* name;
    int32_t width;
    int32_t length;
  } expected[] = {{266, "custom_2x1in_2x1in", 5080, 2540},
                  {270, "oe_62x29mm-roll_62x29mm", 6200, 2900},
                  {298, "custom_4x6in_4x6in", 10160, 15240}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(papers[i].number, expected[i].number);
    EXPECT_EQ(papers[i].name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(papers[i].mediaName, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(papers[i].width, expected[i].width);
    EXPECT_EQ(papers[i].length, expected[i].length);
  }
}

// A run of its own with private settings, whose print-server timeout leaves a loaded machine time
// enough for long answers.
class FarPrinterAnswerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunResetsWithGlobals();
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("60")));
  }
  void TearDown() override { RunResetsWithGlobals(); }

  static FarPrinterAddress AddressOf(const test::ScriptedIppPrinter& printer) {
    return *ForwardsTo(printer.uri());
  }
  static QByteArray SettingsBytes() {
    QFile file(SettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  test::PrivateFolders folders_;
};

TEST_F(FarPrinterAnswerTest, ThirtyTwoThousandMediaWriteNothingAndOfferTheFirstOfThem) {
  test::FarAnswerScript hostile;
  hostile.mediaNames = 32000;
  hostile.databaseEntries = 0;
  test::ScriptedIppPrinter printer(hostile);
  ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  const QByteArray before = SettingsBytes();

  const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
  ASSERT_TRUE(answer.printer.has_value()) << answer.failure.toStdString();
  ASSERT_EQ(answer.printer->papers.size(), kMostMediaOfAPrinter);
  QSet<int16_t> numbers;
  for (int i = 0; i < kMostMediaOfAPrinter; ++i) {
    SCOPED_TRACE(i);
    const PaperDescription& paper = answer.printer->papers[i];
    EXPECT_EQ(paper.mediaName, test::ScriptedMediumAt(i).name);
    EXPECT_GE(paper.number, kFirstMediaNumber);
    numbers.insert(paper.number);
  }
  EXPECT_EQ(numbers.size(), kMostMediaOfAPrinter) << "one number each";
  EXPECT_EQ(answer.printer->defaultPaper, answer.printer->papers.front().number);
  EXPECT_EQ(SettingsBytes(), before) << "nothing written into the settings";

  // The next printer asked, an honest one, has its media numbered, and the first one's numbers
  // hold for the run.
  test::FarAnswerScript honest;
  honest.mediaNames = 3;
  honest.dpi = 300;
  test::ScriptedIppPrinter next(honest);
  ASSERT_TRUE(next.failure().isEmpty()) << next.failure().toStdString();
  QElapsedTimer asked;
  asked.start();
  const FarPrinterAnswer nextAnswer = AskFarPrinter(AddressOf(next));
  RecordProperty("next_query_ms", std::to_string(asked.elapsed()));
  ASSERT_TRUE(nextAnswer.printer.has_value()) << nextAnswer.failure.toStdString();
  EXPECT_EQ(nextAnswer.printer->dpi, 300);
  ASSERT_EQ(nextAnswer.printer->papers.size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The same sizes as the first printer's first three media: the same media, the same numbers.
    EXPECT_EQ(nextAnswer.printer->papers[i].number, answer.printer->papers[i].number) << i;
  }
  const FarPrinterAnswer again = AskFarPrinter(AddressOf(printer));
  ASSERT_TRUE(again.printer.has_value()) << again.failure.toStdString();
  EXPECT_EQ(again.printer->papers, answer.printer->papers);
  EXPECT_EQ(SettingsBytes(), before) << "nothing written into the settings";
}

// Only resolutions of 72 to 2400 dpi are taken; another one is none, and the answer says which
// it was (the queue's setting then holds, or its jobs are refused naming it).
TEST_F(FarPrinterAnswerTest, AResolutionOutsideTheSettingsBoundsIsNotTaken) {
  struct Row {
    int number;
    int named;
    bool perCentimetre;
    int taken;  // 0: none
    const char* told;
  };
  const Row rows[] = {
      {1, 10, false, 0, "10 dpi"},        {2, 20000, false, 0, "20000 dpi"},
      {3, 65836, false, 0, "65836 dpi"},  {4, 100000, false, 0, "100000 dpi"},
      {5, 72, false, 72, nullptr},        {6, 2400, false, 2400, nullptr},
      {7, 118, true, 300, nullptr},       {8, 1000000000, true, 0, "dpi"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    test::FarAnswerScript script;
    script.dpi = row.named;
    script.dotsPerCentimetre = row.perCentimetre;
    test::ScriptedIppPrinter printer(script);
    ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
    const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
    ASSERT_TRUE(answer.printer.has_value()) << answer.failure.toStdString();
    EXPECT_EQ(answer.printer->dpi, row.taken);
    if (row.told == nullptr) {
      EXPECT_TRUE(answer.printer->dpiProblem.isEmpty()) << answer.printer->dpiProblem.toStdString();
    } else {
      const QString& problem = answer.printer->dpiProblem;
      EXPECT_TRUE(problem.contains(QLatin1String(row.told)) && problem.contains(printer.uri()) &&
                  problem.contains(QStringLiteral("72 to 2400")))
          << problem.toStdString();
    }
  }
}

// A printer that sends its answer a byte every 0.15 seconds is timed out as one that sends
// nothing: the whole exchange takes the timeout (one second here), and the asker hangs up long
// before the 800-odd bytes are through.
TEST_F(FarPrinterAnswerTest, AnAnswerDrippedAByteAtATimeIsTimedOut) {
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PrintServer"), QStringLiteral("Timeout"), QStringLiteral("1")));
  test::ScriptedIppPrinter printer(test::FarAnswerScript{}, 150);
  ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  QElapsedTimer asked;
  asked.start();
  const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
  RecordProperty("timed_out_after_ms", std::to_string(asked.elapsed()));
  EXPECT_FALSE(answer.printer.has_value());
  EXPECT_TRUE(answer.failure.contains(QStringLiteral("did not answer within 1 seconds")) &&
              answer.failure.contains(QStringLiteral("127.0.0.1:%1").arg(printer.port())))
      << answer.failure.toStdString();
  EXPECT_TRUE(test::WaitUntil([&printer] { return printer.askerLeftEarly(); }));
  EXPECT_LT(printer.bytesSent(), printer.answerBytes());
  EXPECT_GT(printer.answerBytes(), 500);
}

// The stop is asked at every poll, also while the bytes keep coming: answering false gives the
// exchange up, and the failure says so.
TEST_F(FarPrinterAnswerTest, AStopAskedAtEveryPollGivesUpADrippingAnswer) {
  test::ScriptedIppPrinter printer(test::FarAnswerScript{}, 150);
  ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  // The polls while the answer comes: the third gives the wait up.
  int asked = 0;
  qint64 bytesBefore = 0;
  qint64 bytesWhenStopped = 0;
  const PrintServerWaitHook previous = SetPrintServerWaitHook([&] {
    if (printer.bytesSent() == 0) return true;
    if (++asked == 1) bytesBefore = printer.bytesSent();
    if (asked < 3) return true;
    bytesWhenStopped = printer.bytesSent();
    return false;
  });
  const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
  SetPrintServerWaitHook(previous);
  EXPECT_FALSE(answer.printer.has_value());
  EXPECT_TRUE(answer.failure.contains(QStringLiteral("was given up"))) << answer.failure.toStdString();
  EXPECT_EQ(asked, 3);
  EXPECT_GT(bytesWhenStopped, bytesBefore) << "bytes kept coming between the polls";
  EXPECT_TRUE(test::WaitUntil([&printer] { return printer.askerLeftEarly(); }));
}

// 30,000 media against a database of 60,000 entries, the media's own entries last: each medium
// the printer offers takes the margins of its own entry.
TEST_F(FarPrinterAnswerTest, EveryMediumTakesItsMarginsFromALongDatabase) {
  test::FarAnswerScript script;
  script.mediaNames = 30000;
  script.databaseEntries = 60000;
  ipp_t* response = ippNew();
  test::AddFarPrinterAttributes(response, script);
  QElapsedTimer matching;
  matching.start();
  const FarPrinter printer = DescribeFarPrinter(response, QStringLiteral("ipp://far.example/ipp/print"));
  RecordProperty("matched_ms", std::to_string(matching.elapsed()));
  ippDelete(response);
  ASSERT_EQ(printer.papers.size(), kMostMediaOfAPrinter);
  for (const PaperDescription& paper : printer.papers) {
    SCOPED_TRACE(paper.mediaName.toStdString());
    EXPECT_EQ(paper.left, 100);
    EXPECT_EQ(paper.right, 100);
    EXPECT_EQ(paper.top, 100);
    EXPECT_EQ(paper.bottom, 100);
  }
}

// A printer that floods distinct keywords, beyond the bytes or the distinct strings an answer may
// hold, is refused before the library parses its answer, saying what it answered; one within
// them is taken. (Parsed as it came, an answer of 84 MB held the asking 79.9 s with a 30 s
// timeout, and 84 MB.)
TEST_F(FarPrinterAnswerTest, AFloodOfDistinctKeywordsIsRefusedBeforeItIsParsed) {
  struct Row {
    int number;
    int keywords;
    const char* words;  // null: taken
  };
  const Row rows[] = {
      {1, 1200000, "answered more than 16 MiB"},
      {2, 60000, "answered more than 50000 distinct names and values"},
      {3, 10000, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    test::FarAnswerScript flood;
    flood.floodKeywords = row.keywords;
    test::ScriptedIppPrinter printer(flood);
    ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
    QElapsedTimer asked;
    asked.start();
    const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
    RecordProperty("asked_ms_" + std::to_string(row.number), std::to_string(asked.elapsed()));
    if (row.words == nullptr) {
      ASSERT_TRUE(answer.printer.has_value()) << answer.failure.toStdString();
      EXPECT_EQ(answer.printer->papers.size(), 3);
      continue;
    }
    EXPECT_FALSE(answer.printer.has_value());
    EXPECT_TRUE(answer.failure.contains(QLatin1String(row.words)) &&
                answer.failure.contains(QStringLiteral("127.0.0.1:%1").arg(printer.port())))
        << answer.failure.toStdString();
  }
}

// Media of sizes no label printer or page has (below 1 mm or above 5 m a side) are left out of
// what the printer offers, so that none can be chosen, and the answer and the program's log say
// which; those at the bounds are taken.
TEST_F(FarPrinterAnswerTest, MediaOfSizesNoPrinterHasAreLeftOutSayingWhich) {
  test::FarAnswerScript script;
  script.moreMedia = {QStringLiteral("custom_huge_21474836.47x21474836.47mm"),
                      QStringLiteral("custom_edge_5000x1mm"), QStringLiteral("custom_tiny_0.01x0.01mm"),
                      QStringLiteral("custom_long_5000.01x10mm")};
  test::ScriptedIppPrinter printer(script);
  ASSERT_TRUE(printer.failure().isEmpty()) << printer.failure().toStdString();
  test::RecordedWarnings warnings;
  const FarPrinterAnswer answer = AskFarPrinter(AddressOf(printer));
  ASSERT_TRUE(answer.printer.has_value()) << answer.failure.toStdString();
  EXPECT_EQ(warnings.containing(QStringLiteral("custom_huge_21474836.47x21474836.47mm")),
            QStringList({answer.printer->mediaProblem}))
      << "told in the program's log too";
  QStringList offered;
  for (const PaperDescription& paper : answer.printer->papers) offered.append(paper.mediaName);
  EXPECT_EQ(offered, QStringList({test::ScriptedMediumAt(0).name, test::ScriptedMediumAt(1).name,
                                  test::ScriptedMediumAt(2).name, QStringLiteral("custom_edge_5000x1mm")}));
  const QString& problem = answer.printer->mediaProblem;
  EXPECT_TRUE(problem.contains(printer.uri()) && problem.contains(QStringLiteral("custom_huge_21474836.47x21474836.47mm")) &&
              problem.contains(QStringLiteral("21474836.47 x 21474836.47 mm")) &&
              problem.contains(QStringLiteral("outside 1 mm to 5 m a side")) &&
              problem.contains(QStringLiteral("2 more media")))
      << problem.toStdString();
}

}  // namespace
}  // namespace qlt
