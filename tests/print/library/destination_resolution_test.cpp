// Each kind of CUPS destination draws its labels at the resolution of the printer that prints
// them, on private schedulers (tests/support/private_cupsd.h) with the sample Zebra ZPL driver
// printing to files. The label is the label-queue benchmark's (bench/queue_label.h): a Code 128
// of two-dot modules and a QR code of two-dot modules, both numbered, which a job drawn for
// another resolution does not keep.
// - Raw queues forwarding over IPP to a 203-dpi and to a 600-dpi queue of another scheduler:
//   100 labels each, every Code 128 and QR code decoded, none lost or doubled, the narrowest bar
//   two of the printer's dots.
// - A class of a 300-dpi and a 203-dpi queue: with the 300-dpi one disabled, every label on the
//   203-dpi medium, a mark within a dot of its place and the symbols decoded; with both
//   disabled, the job refused naming both and their resolutions.
// - A queue forwarding to a printer that cannot be asked, and a raw queue to a socket device,
//   which cannot be asked at all: with its resolution set under [PrintServer] it prints at that
//   resolution; without, the job is refused naming the setting and where it prints through.
// A refused job leaves the serial numbers where they were.

#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "bench/label_parts.h"
#include "bench/queue_label.h"
#include "core/document_printer.h"
#include "core/printer_query.h"
#include "platform/cups_print_system.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/print/library/scheduler_pair_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"
#include "tests/support/zpl_graphics.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr double kMmPerInch = 25.4;

// The queue label is 2 x 1 inches: its Code 128 starts 2 mm from the left, 6 mm from the top,
// 12 mm high; its QR code starts 38 mm from the left.
constexpr double kBarsMiddle = 12;  // mm from the top
constexpr double kQrLeft = 38;      // mm from the left
constexpr int kModuleDots = 2;

// A square mark added to the label: 3 mm a side, 2 mm from the left, 20 mm from the top.
constexpr double kMarkLeft = 2;
constexpr double kMarkTop = 20;
constexpr double kMarkSide = 3;

int Dots(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / kMmPerInch)); }

QImage Rgb(const QImage& graphic) { return graphic.convertToFormat(QImage::Format_RGB32); }

// The narrowest run of ink along the row through the middle of the Code 128, left of the QR
// code: the width of a module in the printer's dots.
int NarrowestBar(const QImage& label, int dpi) {
  const int y = Dots(kBarsMiddle, dpi);
  int narrowest = 0;
  int run = 0;
  for (int x = 0; x < Dots(kQrLeft, dpi) && y < label.height(); ++x) {
    if (test::IsInk(label, x, y)) {
      ++run;
    } else if (run > 0) {
      narrowest = narrowest == 0 ? run : std::min(narrowest, run);
      run = 0;
    }
  }
  return narrowest;
}

// The serials and links read from the labels: every label must decode both its symbols.
struct ReadLabels {
  QSet<QString> serials;
  QSet<QString> links;
  int unread = 0;
};

ReadLabels Read(const std::vector<QImage>& graphics, const QString& shotPrefix) {
  ReadLabels read;
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(graphics[i], u"Code128"_s);
    const std::optional<test::DecodedSymbol> qr = test::ReadWithZxing(graphics[i], u"QRCode"_s);
    if (bars) read.serials.insert(bars->text);
    if (qr) read.links.insert(qr->text);
    if (!bars || !qr) {
      ++read.unread;
      graphics[i].save(QStringLiteral("%1-unread-%2.png").arg(shotPrefix).arg(i + 1));
    }
  }
  if (!graphics.empty()) graphics.front().save(shotPrefix + u"-1.png"_s);
  return read;
}

// What of `read` is not `expected`, and what of `expected` was not read, as one text.
std::string Difference(const QSet<QString>& read, const QSet<QString>& expected) {
  QStringList missing = (expected - read).values();
  QStringList extra = (read - expected).values();
  missing.sort();
  extra.sort();
  return QStringLiteral("missing: %1; not printed: %2").arg(missing.join(u' '), extra.join(u' ')).toStdString();
}

// Labels 1 to `count` of the queue label, each read once.
void ExpectEveryLabelOnce(const ReadLabels& read, int count) {
  EXPECT_EQ(read.unread, 0) << "labels whose symbols did not decode";
  QSet<QString> serials;
  QSet<QString> links;
  for (int label = 1; label <= count; ++label) {
    serials.insert(bench::QueueSerial(label));
    links.insert(bench::QueueLink(label));
  }
  EXPECT_TRUE(read.serials == serials) << Difference(read.serials, serials);
  EXPECT_TRUE(read.links == links) << Difference(read.links, links);
}

// Checks that a label's graphic is a medium of 2 x 1 inches at `dpi`: its rows are whole bytes.
void ExpectTwoByOne(const QImage& graphic, int dpi) {
  EXPECT_EQ(graphic.width(), (2 * dpi + 7) / 8 * 8) << "2 inches wide";
  EXPECT_EQ(graphic.height(), dpi) << "1 inch long";
}

// The queue label on `queue`, numbered from 1, with the mark, made in `doc`.
void MakeLabel(Document& doc, const QString& queue) {
  ASSERT_TRUE(bench::MakeQueueLabel(doc, queue));
  test::AppendPart(doc, test::FilledBox(u"MARK"_s, 3, bench::Mm(kMarkLeft), bench::Mm(kMarkTop),
                                        bench::Mm(kMarkSide), bench::Mm(kMarkSide)));
}

// A run of `labels` labels of the document on its printer.
test::ScriptedRun PrintLabels(Document& doc, int labels) {
  test::ScriptedRun window;
  window.pages = false;
  window.count = QString::number(labels);
  test::RunOnInstalledPrinter(doc, window);
  return window;
}

// Two schedulers for every case: the far one with 203-dpi and 600-dpi ZPL queues writing to
// files, listening on a port of the loopback address; the near one with raw queues forwarding to
// them, a class of a 300-dpi and a 203-dpi ZPL queue, and a raw queue forwarding to a port
// nothing listens on.
class DestinationResolutionTest : public test::SchedulerPairTest {
 protected:
  static void SetUpTestSuite() {
    if (!StartSchedulers()) return;
    const int port = farPort_;
    deadPort_ = test::FreeLoopbackPort();
    const auto fail = [](test::PrivateCupsd& server) { failure_ = server.lastOutput(); };
    for (const auto& [queue, resolution] : {std::pair{u"Z203"_s, u"203dpi"_s}, std::pair{u"Z600"_s, u"600dpi"_s}}) {
      if (!far_->addSampleQueue(queue, u"zebra.ppd"_s, u"file://"_s + output(*far_, queue)) ||
          !far_->run(u"lpadmin"_s, {u"-p"_s, queue, u"-o"_s, u"Resolution="_s + resolution})) {
        return fail(*far_);
      }
      const QString forward = u"FWD"_s + queue;
      if (!near_->run(u"lpadmin"_s, {u"-p"_s, forward, u"-E"_s, u"-v"_s,
                                     QStringLiteral("ipp://127.0.0.1:%1/printers/%2").arg(port).arg(queue)})) {
        return fail(*near_);
      }
    }
    for (const auto& [member, resolution] : {std::pair{u"ZA300"_s, u"300dpi"_s}, std::pair{u"ZB203"_s, u"203dpi"_s}}) {
      if (!near_->addSampleQueue(member, u"zebra.ppd"_s, u"file://"_s + output(*near_, member)) ||
          !near_->run(u"lpadmin"_s, {u"-p"_s, member, u"-o"_s, u"Resolution="_s + resolution}) ||
          !near_->run(u"lpadmin"_s, {u"-p"_s, member, u"-c"_s, u"LABELS"_s})) {
        return fail(*near_);
      }
    }
    if (!near_->run(u"cupsenable"_s, {u"LABELS"_s}) || !near_->run(u"cupsaccept"_s, {u"LABELS"_s}) ||
        !near_->run(u"lpadmin"_s, {u"-p"_s, u"DEAD"_s, u"-E"_s, u"-v"_s,
                                   QStringLiteral("ipp://127.0.0.1:%1/printers/ZPL").arg(deadPort_)}) ||
        !near_->run(u"cupsdisable"_s, {u"DEAD"_s}) ||
        !near_->run(u"lpadmin"_s, {u"-p"_s, u"SOCK"_s, u"-E"_s, u"-v"_s, u"socket://127.0.0.1:9"_s}) ||
        !near_->run(u"cupsdisable"_s, {u"SOCK"_s})) {
      return fail(*near_);
    }
  }
  static void TearDownTestSuite() { StopSchedulers(); }

  inline static int deadPort_ = 0;
};

struct ForwardCase {
  const char* name;
  const char* farQueue;
  int dpi;
};

class ForwardingQueueTest : public DestinationResolutionTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardingQueueTest, AHundredLabelsAreDrawnForTheFarPrinterAndEveryOneDecodes) {
  constexpr int kLabels = 100;
  const ForwardCase& c = GetParam();
  const QString farQueue = QString::fromLatin1(c.farQueue);
  MakeLabel(doc_, u"FWD"_s + farQueue);
  const test::ScriptedRun window = PrintLabels(doc_, kLabels);
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();

  const std::vector<QImage> graphics = test::WaitForZplGraphics({output(*far_, farQueue)}, kLabels, 300);
  ASSERT_EQ(graphics.size(), std::size_t{kLabels});
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ExpectTwoByOne(graphics[i], c.dpi);
    EXPECT_EQ(NarrowestBar(Rgb(graphics[i]), c.dpi), kModuleDots);
  }
  ExpectEveryLabelOnce(Read(graphics, QString::fromLatin1(c.name)), kLabels);
}

INSTANTIATE_TEST_SUITE_P(FarPrinters, ForwardingQueueTest,
                         ::testing::Values(ForwardCase{"1_Forwarding_203dpi", "Z203", 203},
                                           ForwardCase{"2_Forwarding_600dpi", "Z600", 600}),
                         [](const ::testing::TestParamInfo<ForwardCase>& row) { return row.param.name; });

struct ClassCase {
  const char* name;
  bool highEnabled;  // the 300-dpi member takes jobs
  bool lowEnabled;   // the 203-dpi member takes jobs
  const char* printsOn;  // the member whose medium gets the labels; null: the job is refused
  int dpi;
};

class UnlikeClassTest : public DestinationResolutionTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(UnlikeClassTest, EveryLabelLandsOnTheMemberItIsDrawnForOrTheJobIsRefusedNamingThem) {
  constexpr int kLabels = 10;
  const ClassCase& c = GetParam();
  ASSERT_TRUE(near_->run(c.highEnabled ? u"cupsenable"_s : u"cupsdisable"_s, {u"ZA300"_s}));
  ASSERT_TRUE(near_->run(c.lowEnabled ? u"cupsenable"_s : u"cupsdisable"_s, {u"ZB203"_s}));
  MakeLabel(doc_, u"LABELS"_s);
  const QStringList before = test::PartsData(doc_);
  const test::ScriptedRun window = PrintLabels(doc_, kLabels);

  if (c.printsOn == nullptr) {
    ASSERT_EQ(window.failures.size(), 1);
    const QString& failure = window.failures.front();
    EXPECT_TRUE(failure.contains(u"LABELS"_s) && failure.contains(u"ZA300 300 dpi"_s) &&
                failure.contains(u"ZB203 203 dpi"_s))
        << failure.toStdString();
    EXPECT_EQ(test::PartsData(doc_), before) << "the serial numbers stay";
    return;
  }
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  const std::vector<QImage> graphics =
      test::WaitForZplGraphics({output(*near_, QString::fromLatin1(c.printsOn))}, kLabels, 120);
  ASSERT_EQ(graphics.size(), std::size_t{kLabels});
  const QRect mark(QPoint(Dots(kMarkLeft, c.dpi), Dots(kMarkTop, c.dpi)),
                   QPoint(Dots(kMarkLeft + kMarkSide, c.dpi) - 1, Dots(kMarkTop + kMarkSide, c.dpi) - 1));
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QImage label = Rgb(graphics[i]);
    ExpectTwoByOne(label, c.dpi);
    const QRect ink = test::InkBox(label, mark.adjusted(-8, -8, 8, 8).intersected(label.rect()));
    EXPECT_LE(std::abs(ink.left() - mark.left()), 1) << ink.left();
    EXPECT_LE(std::abs(ink.top() - mark.top()), 1) << ink.top();
    EXPECT_LE(std::abs(ink.right() - mark.right()), 1) << ink.right();
    EXPECT_LE(std::abs(ink.bottom() - mark.bottom()), 1) << ink.bottom();
    EXPECT_EQ(NarrowestBar(label, c.dpi), kModuleDots);
  }
  ExpectEveryLabelOnce(Read(graphics, QString::fromLatin1(c.name)), kLabels);
}

INSTANTIATE_TEST_SUITE_P(Members, UnlikeClassTest,
                         ::testing::Values(ClassCase{"1_HighDisabled", false, true, "ZB203", 203},
                                           ClassCase{"2_BothDisabled", false, false, nullptr, 0}),
                         [](const ::testing::TestParamInfo<ClassCase>& row) { return row.param.name; });

struct UnaskedCase {
  const char* name;
  const char* queue;    // DEAD forwards to a port nothing listens on; SOCK prints to a socket
  const char* setting;  // the queue's resolution under [PrintServer]; null: none
};

class UnaskedPrinterTest : public DestinationResolutionTest, public ::testing::WithParamInterface<UnaskedCase> {};

TEST_P(UnaskedPrinterTest, TheSettingNamesTheResolutionOrTheJobIsRefusedSayingWhichSetting) {
  const UnaskedCase& c = GetParam();
  const QString queue = QString::fromLatin1(c.queue);
  const QString setting = u"Resolution."_s + queue;
  if (c.setting != nullptr) {
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, setting, QString::fromLatin1(c.setting)));
  }
  MakeLabel(doc_, queue);
  const QStringList before = test::PartsData(doc_);
  const test::ScriptedRun window = PrintLabels(doc_, 2);

  if (c.setting != nullptr) {
    EXPECT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
    EXPECT_EQ(DocumentPrinterDpi(doc_), QString::fromLatin1(c.setting).toInt());
    const std::optional<QList<PrintJob>> jobs = cups_->jobs(queue);
    ASSERT_TRUE(jobs.has_value());
    EXPECT_EQ(jobs->size(), 1) << "the stopped queue holds the job";
    return;
  }
  ASSERT_EQ(window.failures.size(), 1);
  const QString& failure = window.failures.front();
  const QString through =
      queue == u"DEAD"_s ? QStringLiteral("127.0.0.1:%1").arg(deadPort_) : u"socket://127.0.0.1:9"_s;
  EXPECT_TRUE(failure.contains(queue) && failure.contains(through) && failure.contains(setting) &&
              failure.contains(u"[PrintServer]"_s))
      << failure.toStdString();
  EXPECT_EQ(test::PartsData(doc_), before) << "the serial numbers stay";
}

INSTANTIATE_TEST_SUITE_P(Settings, UnaskedPrinterTest,
                         ::testing::Values(UnaskedCase{"1_Forwarding_SetTo203", "DEAD", "203"},
                                           UnaskedCase{"2_Forwarding_NotSet", "DEAD", nullptr},
                                           UnaskedCase{"3_Socket_SetTo203", "SOCK", "203"},
                                           UnaskedCase{"4_Socket_NotSet", "SOCK", nullptr}),
                         [](const ::testing::TestParamInfo<UnaskedCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qlt
