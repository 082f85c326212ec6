// A label prints on its own medium or not at all, on private schedulers
// (tests/support/private_cupsd.h) with the sample Zebra ZPL driver printing to files:
// - the 2 x 1 inch medium, which the driver's queue lists as "custom_2x1in_2x1in_borderless" and
//   a raw queue forwarding to a ZPL queue of another scheduler as "custom_2x1in_2x1in", is one
//   paper with one number in both paper lists; a document set up on either prints on the other
//   on 144 x 72 points (a 2 x 1 inch graphic at 203 dpi), every label decoded;
// - a document whose medium neither offers stops with words naming the medium and the printer,
//   and its serial numbers stay.
// (A raw queue to a socket device is in destination_resolution_test.cpp.)

#include <gtest/gtest.h>

#include <memory>

#include "bench/queue_label.h"
#include "core/printer_query.h"
#include "platform/cups_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/print/library/scheduler_pair_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "core/page_edit.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/zpl_graphics.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 203;

// Two schedulers for every case: the far one with a 203-dpi ZPL queue writing to a file; the
// near one with a 203-dpi ZPL queue writing to a file and a raw queue forwarding to the far ZPL
// queue.
class LabelMediumTest : public test::SchedulerPairTest {
 protected:
  static void SetUpTestSuite() {
    if (!StartSchedulers()) return;
    const auto zpl = [](test::PrivateCupsd& server, const QString& queue) {
      return server.addSampleQueue(queue, u"zebra.ppd"_s, u"file://"_s + output(server, queue)) &&
             server.run(u"lpadmin"_s, {u"-p"_s, queue, u"-o"_s, u"Resolution=203dpi"_s}).has_value();
    };
    if (!zpl(*far_, u"Z203"_s)) {
      failure_ = far_->lastOutput();
      return;
    }
    if (!zpl(*near_, u"ZPL"_s) ||
        !near_->run(u"lpadmin"_s, {u"-p"_s, u"FWD"_s, u"-E"_s, u"-v"_s,
                                   QStringLiteral("ipp://127.0.0.1:%1/printers/Z203").arg(farPort_)})) {
      failure_ = near_->lastOutput();
    }
  }
  static void TearDownTestSuite() { StopSchedulers(); }

  // The number the paper list of `queue` gives the paper named `name`; -1 when it has none.
  static int16_t ListedNumber(const QString& queue, const QString& name) {
    return FindNameTable(FillPaperTable(queue), name);
  }

  // The queue label on `queue`'s paper `paper`, as the page set-up leaves it.
  void MakeLabel(const QString& queue, int16_t paper, const QString& paperName) {
    ASSERT_TRUE(bench::MakeQueueLabel(doc_, queue));
    PageInfo page = doc_.pageInfo();
    page.iPaperNo = paper;
    page.sPaperName = paperName;
    doc_.setPageInfo(page);
  }

  // A run of `labels` labels on `queue`, the document moved there.
  test::ScriptedRun PrintOn(const QString& queue, int labels) {
    EditPageInfo(doc_, [&](PageInfo& page) { page.sPriName = queue; });
    test::ScriptedRun window;
    window.pages = false;
    window.count = QString::number(labels);
    test::RunOnInstalledPrinter(doc_, window);
    return window;
  }
};

struct MoveCase {
  const char* name;
  const char* setUpOn;    // the queue whose paper list the document's paper is chosen from
  const char* paperName;  // as that list names the 2 x 1 inch medium
  const char* printOn;
  bool far;  // the labels come out of the far scheduler's queue
};

class LabelMediumMoveTest : public LabelMediumTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LabelMediumMoveTest, TheTwoByOneLabelPrintsOnItsMediumWhicheverQueueItWasSetUpOn) {
  constexpr int kLabels = 3;
  const MoveCase& c = GetParam();
  // Both paper lists give the medium one number.
  const int16_t driverNumber = ListedNumber(u"ZPL"_s, u"custom_2x1in_2x1in_borderless"_s);
  const int16_t forwardNumber = ListedNumber(u"FWD"_s, u"custom_2x1in_2x1in"_s);
  ASSERT_GE(driverNumber, kFirstMediaNumber);
  EXPECT_EQ(forwardNumber, driverNumber) << "one medium, one number";

  const QString setUpOn = QString::fromLatin1(c.setUpOn);
  const int16_t paper = ListedNumber(setUpOn, QString::fromLatin1(c.paperName));
  MakeLabel(setUpOn, paper, QString::fromLatin1(c.paperName));
  const QString printOn = QString::fromLatin1(c.printOn);
  const test::ScriptedRun window = PrintOn(printOn, kLabels);
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();

  const QString file = c.far ? output(*far_, u"Z203"_s) : output(*near_, printOn);
  const std::vector<QImage> graphics = test::WaitForZplGraphics({file}, kLabels, 120);
  ASSERT_EQ(graphics.size(), std::size_t{kLabels});
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // 144 x 72 points: 2 x 1 inches of 203-dpi dots, rows in whole bytes.
    EXPECT_EQ(graphics[i].width(), (2 * kDpi + 7) / 8 * 8);
    EXPECT_EQ(graphics[i].height(), kDpi);
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(graphics[i], u"Code128"_s);
    ASSERT_TRUE(bars.has_value()) << "label " << i + 1;
    EXPECT_EQ(bars->text, bench::QueueSerial(static_cast<int>(i) + 1));
  }
  graphics.front().save(QStringLiteral("label-medium-%1.png").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Queues, LabelMediumMoveTest,
    ::testing::Values(MoveCase{"1_DriverQueueToForwardingQueue", "ZPL", "custom_2x1in_2x1in_borderless", "FWD", true},
                      MoveCase{"2_ForwardingQueueToDriverQueue", "FWD", "custom_2x1in_2x1in", "ZPL", false}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return row.param.name; });

// A medium that neither queue offers (a 9 x 9 inch label this machine kept from a printer it no
// longer has): the print stops with words naming the medium and the printer, nothing is printed
// and the serial numbers stay.
TEST_F(LabelMediumTest, AMediumThePrinterDoesNotOfferStopsThePrintNamingBoth) {
  ASSERT_TRUE(SettingsStore::write(u"PaperNumbers"_s, u"custom_9x9in_9x9in"_s, u"400 22860x22860 borderless"_s));
  for (const int16_t language : {int16_t{0}, int16_t{1}}) {
    for (const char* queue : {"ZPL", "FWD"}) {
      SCOPED_TRACE(QStringLiteral("%1 in language %2").arg(QLatin1String(queue)).arg(language).toStdString());
      LangFlag = language;
      MakeLabel(QString::fromLatin1(queue), 400, u"custom_9x9in_9x9in"_s);
      const QStringList before = test::PartsData(doc_);
      const test::ScriptedRun window = PrintOn(QString::fromLatin1(queue), 2);
      ASSERT_EQ(window.failures.size(), 1);
      const QString& failure = window.failures.front();
      EXPECT_TRUE(failure.contains(u"custom_9x9in_9x9in"_s) && failure.contains(u"228.60 x 228.60 mm"_s) &&
                  failure.contains(QLatin1String(queue)) &&
                  failure.contains(language == 1 ? u"does not offer"_s : u"がありません"_s))
          << failure.toStdString();
      EXPECT_TRUE(window.printed.isEmpty());
      EXPECT_EQ(test::PartsData(doc_), before) << "the serial numbers stay";
    }
  }
}

}  // namespace
}  // namespace qlt
