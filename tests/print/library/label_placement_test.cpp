// A calibration label (a box of 0.5 mm lines 2 mm in from each edge, a cross of 0.25 mm lines
// at the centre and a Code 128) printed portrait, landscape and turned 180 degrees on the CUPS
// sample label drivers (Zebra ZPL at 203, 300 and 600 dpi, EPL2, CPCL, DYMO) of one private
// scheduler, on 2 x 1 inch, 4 x 6 inch, a custom 62 x 29 mm roll and the DYMO's 2.25 x 4 inch
// labels. Each queue is stopped, so the raster its driver would print dot for dot stays in
// the queue: read back, it names the medium in the driver's own shape, every line lies within a
// dot of its place measured from the medium's corner whatever the driver's margins, only what
// lies in a margin is missing, and the Code 128 decodes. The same label on the built-in PDF
// printer lies within half a dot on a page of the exact size.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/page_info.h"
#include "core/parts_rec.h"
#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

double Twips(double mm) { return mm * 1440 / 25.4; }

// A medium in its own shape: its width across the feed, its length along it, in millimetres.
struct Medium {
  double width;
  double length;
};
constexpr Medium k2x1{50.8, 25.4};
constexpr Medium k4x6{101.6, 152.4};
constexpr Medium kRoll{62, 29};
constexpr Medium kDymo{57.15, 101.6};

struct PlacementCase {
  const char* name;
  const char* queue;
  Medium medium;
  bool landscape;
  bool turned;  // printed turned by 180 degrees
};

// The queues: name, sample driver, default resolution.
struct SampleQueue {
  const char* name;
  const char* ppd;
  const char* resolution;
};
constexpr SampleQueue kQueues[] = {{"ZPL203", "zebra.ppd", nullptr},       {"ZPL300", "zebra.ppd", "300dpi"},
                                   {"ZPL600", "zebra.ppd", "600dpi"},      {"EPL2", "zebraep2.ppd", nullptr},
                                   {"CPCL", "zebracpl.ppd", nullptr},      {"DYMO", "dymo.ppd", nullptr}};

const PlacementCase kCases[] = {
    {"Zpl203_2x1_Portrait", "ZPL203", k2x1, false, false},
    {"Zpl203_2x1_Landscape", "ZPL203", k2x1, true, false},
    {"Zpl203_2x1_Turned", "ZPL203", k2x1, false, true},
    {"Zpl203_4x6_Portrait", "ZPL203", k4x6, false, false},
    {"Zpl203_4x6_Landscape", "ZPL203", k4x6, true, false},
    {"Zpl203_Roll_Portrait", "ZPL203", kRoll, false, false},
    {"Zpl203_Roll_Landscape", "ZPL203", kRoll, true, false},
    {"Zpl203_Roll_Turned", "ZPL203", kRoll, false, true},
    {"Zpl300_2x1_Landscape", "ZPL300", k2x1, true, false},
    {"Zpl300_4x6_Landscape", "ZPL300", k4x6, true, false},
    {"Zpl300_Roll_Landscape", "ZPL300", kRoll, true, false},
    {"Zpl600_2x1_Portrait", "ZPL600", k2x1, false, false},
    {"Zpl600_Roll_Landscape", "ZPL600", kRoll, true, false},
    {"Epl2_2x1_Landscape", "EPL2", k2x1, true, false},
    {"Epl2_4x6_Portrait", "EPL2", k4x6, false, false},
    {"Epl2_Roll_Landscape", "EPL2", kRoll, true, false},
    {"Cpcl_2x1_Landscape", "CPCL", k2x1, true, false},
    {"Cpcl_4x6_Portrait", "CPCL", k4x6, false, false},
    {"Cpcl_4x6_Landscape", "CPCL", k4x6, true, false},
    {"Cpcl_Roll_Landscape", "CPCL", kRoll, true, false},
    {"Dymo_2_25x4_Portrait", "DYMO", kDymo, false, false},
    {"Dymo_2_25x4_Landscape", "DYMO", kDymo, true, false},
    {"Dymo_2_25x4_Turned", "DYMO", kDymo, false, true},
};

constexpr double kInset = 2;       // mm from each edge to the box's lines
constexpr double kBoxPen = 0.5;    // mm
constexpr double kCrossPen = 0.25; // mm
constexpr double kCrossArm = 3;    // mm each way from the centre
constexpr double kBarsAt = 6;      // mm from the top left corner
constexpr double kBarsHigh = 3.5;  // mm
const QString kBarsData = u"5555"_s;

// The document's label as laid out: `size` in millimetres (width, height as the layout sees it).
void AddCalibrationLabel(Document& doc, QSizeF size) {
  const double w = size.width();
  const double h = size.height();
  PartsRec box = test::MakePart(PartKind::kBox, u"BOX"_s, 0, Twips(kInset), Twips(kInset), Twips(w - 2 * kInset),
                                Twips(h - 2 * kInset));
  box.bWidthUnit = 1;
  box.dLineWidth = Twips(kBoxPen);
  test::AppendPart(doc, box);
  const auto line = [&doc](const QString& name, int16_t order, QPointF from, QPointF to) {
    PartsRec part = test::MakePart(PartKind::kLine, name, order);
    part.dPosi_X = Twips(from.x());
    part.dPosi_Y = Twips(from.y());
    part.dPosi_X2 = Twips(to.x());
    part.dPosi_Y2 = Twips(to.y());
    SetLineGeometryFromEnds(part);
    part.bWidthUnit = 1;
    part.dLineWidth = Twips(kCrossPen);
    test::AppendPart(doc, part);
  };
  line(u"ACROSS"_s, 1, QPointF(w / 2 - kCrossArm, h / 2), QPointF(w / 2 + kCrossArm, h / 2));
  line(u"DOWN"_s, 2, QPointF(w / 2, h / 2 - kCrossArm), QPointF(w / 2, h / 2 + kCrossArm));
  PartsRec bars = test::Code128Part(u"BARS"_s, 3, Twips(kBarsAt), Twips(kBarsAt), kBarsData, 2);
  bars.dBarHeight = Twips(kBarsHigh);
  test::AppendPart(doc, bars);
}

// A printed picture of the label as laid out, at `dotsPerMm`, with the pixels the printer could
// print marked in `printable` (black).
struct PrintedLabel {
  QImage dots;
  QImage printable;
  double dotsPerMm = 0;
};

// What the driver's raster page shows of a layout of `layoutDots`, turned back when it was
// printed across its medium.
PrintedLabel FromDriverPage(const test::CupsRasterPage& page, QSize layoutDots, bool landscape) {
  const double dotsPerPoint = page.dpi / 72.0;
  const QSize paper = landscape ? layoutDots.transposed() : layoutDots;
  PrintedLabel label;
  label.dotsPerMm = page.dpi / 25.4;
  label.dots = QImage(paper, QImage::Format_RGB32);
  label.dots.fill(Qt::white);
  label.printable = label.dots.copy();
  const QPoint corner(static_cast<int>(std::lround(page.printable.left() * dotsPerPoint)),
                      static_cast<int>(std::lround(page.printable.top() * dotsPerPoint)));
  QPainter(&label.dots).drawImage(corner, page.dots);
  QPainter(&label.printable).fillRect(QRect(corner, page.dots.size()), Qt::black);
  if (landscape) {
    // Our pages go onto the medium turned a quarter counter-clockwise, as the drivers' own
    // filters turn them (their PPDs say Plus90): turned back clockwise.
    label.dots = label.dots.transformed(QTransform().rotate(90));
    label.printable = label.printable.transformed(QTransform().rotate(90));
  }
  return label;
}

bool Dark(const QImage& image, QPoint at) {
  return image.rect().contains(at) && qGray(image.pixel(at)) < 128;
}

// The first run of dark pixels met walking from `from` by `step` for at most `limit` pixels:
// its first and last positions along the walk's axis, the smaller first.
std::optional<std::pair<int, int>> DarkRun(const QImage& image, QPoint from, QPoint step, int limit) {
  const bool across = step.x() != 0;
  QPoint at = from;
  int walked = 0;
  while (walked < limit && !Dark(image, at)) {
    at += step;
    ++walked;
  }
  if (walked >= limit) return std::nullopt;
  const int first = across ? at.x() : at.y();
  while (Dark(image, at)) at += step;
  const int last = (across ? at.x() : at.y()) - (across ? step.x() : step.y());
  return std::make_pair(std::min(first, last), std::max(first, last));
}

// A stroke of `pen` mm centred `centre` mm from the layout's top or left, met walking from
// `from` (mm) by `step`.
struct Stroke {
  const char* name;
  QPointF from;
  QPoint step;
  double centre;
  double pen;
};

// The pen of a stroke in dots, as a part's width in twips becomes dots: rounded, at least 1.
double PenDots(double mm, double dotsPerMm) { return std::max(1.0, std::round(mm * dotsPerMm)); }

// Checks that the stroke lies within `tolerance` dots of its place, unless it lies (partly)
// where the printer cannot print; answers whether it was checked.
bool ExpectStroke(const PrintedLabel& label, const Stroke& stroke, double tolerance) {
  SCOPED_TRACE(stroke.name);
  const double perMm = label.dotsPerMm;
  const double pen = PenDots(stroke.pen, perMm);
  const double low = stroke.centre * perMm - pen / 2;
  const double high = stroke.centre * perMm + pen / 2;
  const QPoint from(static_cast<int>(stroke.from.x() * perMm), static_cast<int>(stroke.from.y() * perMm));
  const bool across = stroke.step.x() != 0;
  for (int p = static_cast<int>(std::floor(low)) - 1; p <= static_cast<int>(std::ceil(high)) + 1; ++p) {
    const QPoint at = across ? QPoint(p, from.y()) : QPoint(from.x(), p);
    if (!Dark(label.printable, at)) return false;  // in a margin: not printed
  }
  const int limit = std::max(label.dots.width(), label.dots.height());
  const std::optional<std::pair<int, int>> run = DarkRun(label.dots, from, stroke.step, limit);
  EXPECT_TRUE(run.has_value()) << "missing";
  if (!run) return true;
  EXPECT_LE(std::abs(run->first - low), tolerance) << "first dot " << run->first << ", expected " << low;
  EXPECT_LE(std::abs(run->second + 1 - high), tolerance) << "last dot " << run->second << ", expected " << high - 1;
  return true;
}

// Checks every line of the calibration label of `size` mm; answers how many lay where the
// printer cannot print.
int ExpectCalibrationLines(const PrintedLabel& label, QSizeF size, double tolerance) {
  const double w = size.width();
  const double h = size.height();
  const std::vector<Stroke> strokes = {
      {"box left", {0, h / 2 + kCrossArm + 2}, {1, 0}, kInset, kBoxPen},
      {"box right", {w - 0.01, h / 2 + kCrossArm + 2}, {-1, 0}, w - kInset, kBoxPen},
      {"box top", {w / 2 + kCrossArm + 2, 0}, {0, 1}, kInset, kBoxPen},
      {"box bottom", {w / 2 + kCrossArm + 2, h - 0.01}, {0, -1}, h - kInset, kBoxPen},
      {"cross down", {w / 2 - 2, h / 2 + 2}, {1, 0}, w / 2, kCrossPen},
      {"cross across", {w / 2 + 2, h / 2 - 2}, {0, 1}, h / 2, kCrossPen},
  };
  int inMargins = 0;
  for (const Stroke& stroke : strokes) {
    if (!ExpectStroke(label, stroke, tolerance)) ++inMargins;
  }
  return inMargins;
}

// The Code 128 of the label, read from the part of the label that holds it (the upper part, the
// lower one when the label was turned).
std::optional<QString> ReadBars(const PrintedLabel& label, QSizeF size, bool turned) {
  const double perMm = label.dotsPerMm;
  const double top = turned ? size.height() / 2 + kCrossArm + 0.5 : 3;
  const double bottom = turned ? size.height() - 3 : size.height() / 2 - kCrossArm - 0.5;
  const QRect area(QPoint(static_cast<int>(3 * perMm), static_cast<int>(top * perMm)),
                   QPoint(static_cast<int>((size.width() - 3) * perMm), static_cast<int>(bottom * perMm)));
  // With a quiet zone all round.
  QImage padded(area.size() + QSize(80, 80), QImage::Format_RGB32);
  padded.fill(Qt::white);
  QPainter(&padded).drawImage(40, 40, label.dots.copy(area));
  const std::optional<test::DecodedSymbol> read = test::ReadWithZxing(padded, u"Code128"_s);
  if (!read) return std::nullopt;
  return read->text;
}

// One scheduler for every case, with a stopped queue of each sample driver.
class LabelPlacementTest : public test::RenderTest, public ::testing::WithParamInterface<PlacementCase> {
 protected:
  static void SetUpTestSuite() {
    server_ = new test::PrivateCupsd;
    if (!server_->started()) return;
    for (const SampleQueue& queue : kQueues) {
      const QString name = QString::fromLatin1(queue.name);
      if (!server_->addSampleQueue(name, QString::fromLatin1(queue.ppd), u"file:///dev/null"_s)) {
        failure_ = server_->lastOutput();
        return;
      }
      if (queue.resolution != nullptr &&
          !server_->run(u"lpadmin"_s, {u"-p"_s, name, u"-o"_s, u"Resolution="_s + QLatin1String(queue.resolution)})) {
        failure_ = server_->lastOutput();
        return;
      }
      if (!server_->run(u"cupsdisable"_s, {name})) failure_ = server_->lastOutput();
    }
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    RenderTest::SetUp();
    QUILLET_REQUIRE_TOOL(server_->failure());
    ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString();
    server_->becomeDefaultServer();
  }

  static test::PrivateCupsd* server_;
  static QString failure_;
};

test::PrivateCupsd* LabelPlacementTest::server_ = nullptr;
QString LabelPlacementTest::failure_;

// The label's size as laid out.
QSizeF LayoutSize(const PlacementCase& c) {
  const QSizeF medium(c.medium.width, c.medium.length);
  return c.landscape ? medium.transposed() : medium;
}

TEST_P(LabelPlacementTest, EveryLineLiesWithinADotOfItsPlaceAndTheBarsDecode) {
  const PlacementCase& c = GetParam();
  const QString queue = QString::fromLatin1(c.queue);
  CupsPrintSystem cups(server_->socket());
  test::PrintSystemScope scope(&cups);

  const QSizeF size = LayoutSize(c);
  test::PrintOnQueue(doc_, queue, QString::fromLatin1(c.name), kUserPaperNumber, 1, 1,
                     static_cast<int32_t>(std::lround(Twips(size.width()))),
                     static_cast<int32_t>(std::lround(Twips(size.height()))));
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.iOrientation = c.landscape ? 2 : 1;
    page.iReversal = c.turned ? 1 : 0;
  });
  AddCalibrationLabel(doc_, size);

  test::ScriptedRun window;
  window.count = u"1"_s;
  EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  const std::optional<QList<PrintJob>> jobs = cups.jobs(queue);
  ASSERT_TRUE(jobs && !jobs->isEmpty());
  int id = 0;
  for (const PrintJob& job : *jobs) id = std::max(id, job.id);
  const std::vector<test::CupsRasterPage> pages = test::ReadCupsRaster(server_->spooledDocument(id));
  ASSERT_EQ(pages.size(), 1u);
  const test::CupsRasterPage& raster = pages.front();
  ASSERT_FALSE(raster.dots.isNull());

  // The medium in its own shape: a roll 62 mm wide is 62 mm wide, whatever the orientation.
  constexpr double kPointsPerMm = 72 / 25.4;
  EXPECT_NEAR(raster.paper.width(), c.medium.width * kPointsPerMm, 1);
  EXPECT_NEAR(raster.paper.height(), c.medium.length * kPointsPerMm, 1);

  const QSize layoutDots(static_cast<int>(std::lround(Twips(size.width()) * raster.dpi / 1440)),
                         static_cast<int>(std::lround(Twips(size.height()) * raster.dpi / 1440)));
  const PrintedLabel label = FromDriverPage(raster, layoutDots, c.landscape);
  const QString shot = QStringLiteral("placement-%1.png").arg(QLatin1String(c.name));
  label.dots.save(shot);
  const int inMargins = ExpectCalibrationLines(label, size, 1);
  // Only the DYMO has margins that reach the box: its top and bottom (or, turned across, its
  // left and right) lines lie in them.
  EXPECT_EQ(inMargins, queue == u"DYMO"_s ? 2 : 0) << shot.toStdString();
  EXPECT_EQ(ReadBars(label, size, c.turned), std::optional<QString>(kBarsData)) << shot.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Queues, LabelPlacementTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& row) { return row.param.name; });

// The PDF's page size as pdfinfo reads it, in points.
std::optional<QSizeF> PdfPageSize(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(u"pdfinfo"_s, {path});
  if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return std::nullopt;
  for (const QString& line : QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()).split(u'\n')) {
    if (!line.startsWith(u"Page size:"_s)) continue;
    const QStringList words = line.mid(10).simplified().split(u' ');
    if (words.size() >= 3) return QSizeF(words[0].toDouble(), words[2].toDouble());
  }
  return std::nullopt;
}

class PdfPlacementTest : public test::RenderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PdfPlacementTest, ThePdfPrinterPlacesEveryLineWithinHalfADotOnThePapersExactPage) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdftoppm"_s, u"pdfinfo"_s}));
  const PlacementCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(SettingsStore::write(u"PdfPrinter"_s, u"Folder"_s, folder.path()));
  ASSERT_TRUE(SettingsStore::write(u"PdfPrinter"_s, u"Resolution"_s, u"300"_s));
  InstalledPrintSystem installed;
  test::PrintSystemScope scope(&installed);

  const QSizeF size = LayoutSize(c);
  test::PrintOnQueue(doc_, PdfPrinter::name(), QString::fromLatin1(c.name), kUserPaperNumber, 1, 1,
                     static_cast<int32_t>(std::lround(Twips(size.width()))),
                     static_cast<int32_t>(std::lround(Twips(size.height()))));
  EditPageInfo(doc_, [&](PageInfo& page) { page.iOrientation = c.landscape ? 2 : 1; });
  AddCalibrationLabel(doc_, size);
  test::ScriptedRun window;
  window.count = u"1"_s;
  EXPECT_TRUE(test::RunOnInstalledPrinter(doc_, window).empty());
  ASSERT_EQ(window.printed.size(), 1);
  const QString pdf = window.printed.front();
  test::ExpectPdfReadsCleanly(pdf);

  // Exact to the paper, not rounded to whole points.
  constexpr double kPointsPerMm = 72 / 25.4;
  const std::optional<QSizeF> points = PdfPageSize(pdf);
  ASSERT_TRUE(points.has_value());
  EXPECT_NEAR(points->width(), size.width() * kPointsPerMm, 0.01);
  EXPECT_NEAR(points->height(), size.height() * kPointsPerMm, 0.01);

  // Rendered at three times the job's 300 dpi: a third of a dot a pixel.
  constexpr int kScale = 3;
  PrintedLabel label;
  label.dots = test::PdfPage(pdf, 1, 300 * kScale, test::Smoothing::kOff);
  ASSERT_FALSE(label.dots.isNull());
  label.dotsPerMm = 300 * kScale / 25.4;
  label.printable = QImage(label.dots.size(), QImage::Format_RGB32);
  label.printable.fill(Qt::black);
  label.dots.save(QStringLiteral("placement-%1.png").arg(QLatin1String(c.name)));
  // Half a dot, and the third of a dot that one pixel of the rendering is.
  EXPECT_EQ(ExpectCalibrationLines(label, size, 0.5 * kScale + 1), 0);
  EXPECT_EQ(ReadBars(label, size, false), std::optional<QString>(kBarsData));
}

const PlacementCase kPdfCases[] = {
    {"Pdf_Roll_Landscape", "", kRoll, true, false},
    {"Pdf_4x6_Portrait", "", k4x6, false, false},
};

INSTANTIATE_TEST_SUITE_P(BuiltIn, PdfPlacementTest, ::testing::ValuesIn(kPdfCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qlt
