// The built-in PDF printer's pages drawn as vectors, read back with poppler: a raster of the
// PDF at the job's resolution puts every part's ink within a pixel of the raster pages the
// same run gives a printer of rasters (the glyphs of long text lines within two), the texts (Japanese ones too) can be found in the PDF,
// and a label that inverts or ANDs what lies below looks exactly as on a raster: it is a raster
// of its own cell, pixel for pixel the raster page's, among labels that stay vectors. QR codes,
// filled from their modules, lie on the dot grid at any resolution: a raster of the page
// without smoothing is the raster page, dot for dot.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bench/label_parts.h"
#include "bench/realistic_label.h"
#include "content/parts_text.h"
#include "core/document_printer.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "core/units.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/job_page_printer.h"
#include "print/job_printer.h"
#include "print/print_data_set.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "render/vector_drawing.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/private_folders.h"
#include "tests/support/recorded_raster_page.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;

// The installed printer of the document whose jobs take page rasters only, as a printer without
// vector pages does; it keeps a copy of every page.
class RasterPagesOnly : public JobPrinter {
 public:
  explicit RasterPagesOnly(const Document& doc) : installed_(doc) {}

  std::vector<QImage> pages;

  QString setFontName(const PrinterSetup& printer, const QString& fontName) override {
    return installed_.setFontName(printer, fontName);
  }
  OpenedJob openJob(const Document& doc, const PrinterSetup& printer, const QString& title) override {
    OpenedJob job = installed_.openJob(doc, printer, title);
    if (job.output) job.output = std::make_unique<Output>(std::move(job.output), pages);
    return job;
  }

 private:
  class Output : public PrintJobOutput {
   public:
    Output(std::unique_ptr<PrintJobOutput> inner, std::vector<QImage>& pages)
        : inner_(std::move(inner)), pages_(pages) {}
    bool addPage(const QImage& page) override {
      pages_.push_back(page);
      return test::AddRasterPage(*inner_, page);
    }
    bool finish() override { return inner_->finish(); }
    void abandon() override { inner_->abandon(); }
    QString errorString() const override { return inner_->errorString(); }

   private:
    std::unique_ptr<PrintJobOutput> inner_;
    std::vector<QImage>& pages_;
  };

  InstalledJobPrinter installed_;
};

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The pixels within `area` that differ between the two pages: dark on one and not on the
// other, or of another colour. A reader smooths the edge of a filled rectangle into the next
// pixel by up to a third of its colour; a picture stretched or moved by a pixel differs more.
int PixelsDiffering(const QImage& a, const QImage& b, const QRect& area) {
  constexpr int kSmoothing = 85;
  int differing = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int spread = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))});
      if (Dark(a, x, y) != Dark(b, x, y) || spread > kSmoothing) ++differing;
    }
  }
  return differing;
}

// The whole pixels at 300 dpi within a rectangle given in millimetres.
QRect PixelsWithin(double left, double top, double width, double height) {
  const auto pixels = [](double mm) { return mm * kDpi / 25.4; };
  return QRect(QPoint(static_cast<int>(std::ceil(pixels(left))), static_cast<int>(std::ceil(pixels(top)))),
               QPoint(static_cast<int>(std::floor(pixels(left + width))) - 1,
                      static_cast<int>(std::floor(pixels(top + height))) - 1));
}

// The text pdftotext finds in the PDF, laid out as on its pages.
QString PdfText(const QString& pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.waitForFinished(60000));
  return QString::fromUtf8(text.readAllStandardOutput());
}

QString Serial(int label) { return QStringLiteral("SN-%1").arg(label, 6, 10, QLatin1Char('0')); }

// How far the ink of a page may lie from the other page's ink at a pixel.
using Reach = std::function<int(int x, int y)>;

// The dark pixels of `a` with no dark pixel of `b` within their reach.
int InkMissingFrom(const QImage& a, const QImage& b, const Reach& reach) {
  int missing = 0;
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!Dark(a, x, y)) continue;
      const int r = reach(x, y);
      bool near = false;
      for (int dy = -r; dy <= r && !near; ++dy) {
        for (int dx = -r; dx <= r && !near; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && Dark(b, nx, ny);
        }
      }
      if (!near) ++missing;
    }
  }
  return missing;
}

// Every part's ink within a pixel, but the long lines of the sheet's heading: a raster places
// each glyph at the font's hinted advance, the PDF at its exact advance, and along a line of
// twenty glyphs the two drift apart by up to two pixels.
int SheetReach(int x, int y) {
  constexpr double kLeft = 15;
  constexpr double kTop = 28;
  constexpr double kCell = 60;
  const double mmX = x * 25.4 / kDpi - kLeft;
  const double mmY = y * 25.4 / kDpi - kTop;
  if (mmX < 0 || mmY < 0) return 1;
  const double inCellX = mmX - kCell * static_cast<int>(mmX / kCell);
  const double inCellY = mmY - kCell * static_cast<int>(mmY / kCell);
  const bool heading = inCellX >= 2 && inCellX <= 58 && inCellY >= 2 && inCellY <= 16;
  return heading ? 2 : 1;
}

// Makes a label in the document, with the picture file for its picture part; false when it
// could not.
using MakeLabel = bool (*)(Document& doc, const QString& picture);

bool MakeSheet(Document& doc, const QString& picture) { return bench::MakeRealisticSheet(doc, picture); }

class VectorPdfRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(test::MissingPrograms(
        {QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm"), QStringLiteral("pdftotext")}));
    pdfFolder_ = folder_.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(pdfFolder_));
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfFolder_));
    picture_ = bench::WriteLogoPicture(folder_.path());
  }

  // A new document made by `make`; the documents made before stay as they are, for the
  // snapshots taken of them.
  bool makeDocument(MakeLabel make) {
    documents_.push_back(std::make_unique<Document>());
    return make(*documents_.back(), picture_);
  }
  Document& document() { return *documents_.back(); }

  // A run of `labels` labels of the last document made on `printer`; the PDF it wrote.
  QString print(JobPrinter& printer, int labels) {
    test::RecordingMessageSink messages;
    PrintDataSet data(document());
    data.FillPrintDataGrid(0);
    test::ScriptedRun run;
    run.pages = false;
    run.count = QString::number(labels);
    test::StartRun(run, data, printer);
    EXPECT_TRUE(messages.shown.empty());
    const QString pdf = QDir(pdfFolder_).filePath(document().title() + QStringLiteral(".pdf"));
    test::ExpectPdfReadsCleanly(pdf);
    const QString kept = pdf + QString::number(++runs_);
    EXPECT_TRUE(QFile::rename(pdf, kept));
    return kept;
  }

  // Prints the document `make` makes once on raster pages and once on the PDF printer's own
  // pages; every page of both carries the same labels.
  void printBothWays(MakeLabel make, int labels) {
    ASSERT_TRUE(makeDocument(make));
    RasterPagesOnly rasters(document());
    print(rasters, labels);
    rasters_ = std::move(rasters.pages);
    ASSERT_TRUE(makeDocument(make));
    InstalledJobPrinter installed(document());
    pdf_ = print(installed, labels);
  }

  // A sheet mixing two documents, as the automation library prints them onto one page of a job
  // it keeps open: the plain labels of `plain` in the sheet's outer columns, those of `mixed`
  // in its middle column. On the printer `printerFor` gives for the document made last; the PDF
  // it wrote.
  QString printMixedSheet(const std::function<JobPrinter&(const Document&)>& printerFor, MakeLabel plain,
                          MakeLabel mixed) {
    const auto snapshotOf = [this](MakeLabel make) {
      EXPECT_TRUE(makeDocument(make));
      RefreshPartsText(document());
      return TakeLabelSnapshot(document(), SnapshotUse::kPrint);
    };
    LabelSnapshot outer = snapshotOf(plain);
    outer.page.iLaNum_L = 2;
    outer.page.lPosiSpace_LR = outer.page.lLabelSize_W;
    LabelSnapshot middle = snapshotOf(mixed);
    middle.page.iLaNum_L = 1;
    middle.page.lPosition_L += middle.page.lLabelSize_W;

    const QString title = QStringLiteral("Mixed sheet");
    OpenedJob job = printerFor(document()).openJob(document(), title);
    EXPECT_TRUE(job.output != nullptr);
    if (!job.output) return {};
    std::optional<JobPagePrinter> pages;
    pages.emplace(job, VectorDrawable(outer) && VectorDrawable(middle));
    for (const LabelSnapshot* snapshot : {&outer, &middle}) {
      EXPECT_FALSE(Printout(pages->printer(), *snapshot, 1, std::nullopt, u"0", u"0").error);
    }
    pages->printer().endDoc();
    EXPECT_TRUE(pages->error().isEmpty()) << pages->error().toStdString();
    EXPECT_TRUE(job.output->finish()) << job.output->errorString().toStdString();
    pages.reset();
    const QString pdf = QDir(pdfFolder_).filePath(title + QStringLiteral(".pdf"));
    test::ExpectPdfReadsCleanly(pdf);
    const QString kept = pdf + QString::number(++runs_);
    EXPECT_TRUE(QFile::rename(pdf, kept));
    return kept;
  }

  void printMixedSheetBothWays(MakeLabel plain, MakeLabel mixed) {
    std::optional<RasterPagesOnly> rasters;
    printMixedSheet([&rasters](const Document& doc) -> JobPrinter& { return rasters.emplace(doc); }, plain, mixed);
    ASSERT_TRUE(rasters.has_value());
    rasters_ = std::move(rasters->pages);
    std::optional<InstalledJobPrinter> installed;
    pdf_ = printMixedSheet([&installed](const Document& doc) -> JobPrinter& { return installed.emplace(doc); },
                           plain, mixed);
  }

  void expectPagesAlike(const QString& name, const Reach& reach) {
    ASSERT_FALSE(rasters_.empty());
    QFile::remove(name + QStringLiteral(".pdf"));
    QFile::copy(pdf_, name + QStringLiteral(".pdf"));
    ASSERT_EQ(test::PdfPages(pdf_), static_cast<int>(rasters_.size()));
    for (std::size_t page = 0; page < rasters_.size(); ++page) {
      SCOPED_TRACE(page + 1);
      const QImage drawn = test::PdfPage(pdf_, static_cast<int>(page) + 1, kDpi);
      ASSERT_FALSE(drawn.isNull());
      EXPECT_LE(std::abs(drawn.width() - rasters_[page].width()), 1);
      EXPECT_LE(std::abs(drawn.height() - rasters_[page].height()), 1);
      // Both pages (and the PDF) are kept beside the test for a look when they differ.
      const QString stem = QStringLiteral("%1-page%2").arg(name).arg(page + 1);
      rasters_[page].save(stem + QStringLiteral("-raster.ppm"));
      drawn.save(stem + QStringLiteral("-pdf.ppm"));
      EXPECT_EQ(InkMissingFrom(rasters_[page], drawn, reach), 0);
      EXPECT_EQ(InkMissingFrom(drawn, rasters_[page], reach), 0);
    }
  }

  test::PrivateFolders settings_;
  QTemporaryDir folder_;
  QString pdfFolder_;
  QString picture_;
  int runs_ = 0;
  std::vector<QImage> rasters_;
  QString pdf_;
  std::vector<std::unique_ptr<Document>> documents_;
};

TEST_F(VectorPdfRunTest, TheSheetsPdfHoldsTextAndRastersLikeTheRasterPages) {
  printBothWays(MakeSheet, 25);
  expectPagesAlike(QStringLiteral("sheet"), SheetReach);

  const QString found = PdfText(pdf_);
  EXPECT_EQ(found.count(QStringLiteral("QUILLET PARTS 部品")), 25);
  EXPECT_EQ(found.count(QStringLiteral("ブラケット M6 ステンレス 50個")), 25);
  for (int label = 1; label <= 25; ++label) {
    EXPECT_TRUE(found.contains(Serial(label))) << label;
  }
  // The picture is stored once, not once a label, nor again once symbols were drawn.
  QFile written(pdf_);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().count("/Subtype /Image"), 1);
  EXPECT_LT(QFileInfo(pdf_).size(), 25 * 4096);
}

// The sheet with its logo (a picture of colours) moved down to the serial number's line, ANDed
// (display mode 0, the picture dialog's Transparent) or opaque (1); with `invertFrame` its frame
// inverts; moved to `leftMm` when given, so that it covers the serial number's text.
bool MakeSheetWithLogoOverTheSerial(Document& doc, const QString& picture, uint8_t displayMode, bool invertFrame,
                                    std::optional<double> leftMm = std::nullopt) {
  if (!MakeSheet(doc, picture)) return false;
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    edit.keepChangedMark();
    for (PartsRec& part : edit.records().first(static_cast<std::size_t>(edit.count()))) {
      if (invertFrame && part.sPartsName == QStringLiteral("Frame")) part.iBackMode = 2;
      if (part.sPartsName == QStringLiteral("Logo")) {
        part.bDispMode = displayMode;
        part.dPosi_Y = MmToTwips(14);
        if (leftMm) part.dPosi_X = MmToTwips(*leftMm);
        SetGeometryFromSize(part);
      }
    }
  });
  return true;
}

bool MakeTransparentLogoSheet(Document& doc, const QString& picture) {
  return MakeSheetWithLogoOverTheSerial(doc, picture, 0, false, 4);
}
bool MakeOpaqueLogoSheet(Document& doc, const QString& picture) {
  return MakeSheetWithLogoOverTheSerial(doc, picture, 1, false, 4);
}

// A label with a box and an ellipse inverting a text and a picture ANDed over it.
bool MakeRasterOperationsLabel(Document& doc, const QString& picture) {
  if (!MakeSheetWithLogoOverTheSerial(doc, picture, 0, true)) return false;
  const int16_t count = CountParts(std::as_const(doc).partList());
  const PartsRec ellipse = test::MakePart(PartKind::kCircle, QStringLiteral("Spot"), count, MmToTwips(2),
                                          MmToTwips(2), MmToTwips(28), MmToTwips(12));
  PartsRec inverted = ellipse;
  inverted.iBackMode = 2;
  return test::AppendPart(doc, inverted) >= 0;
}

// A picture left transparent (ANDed) over the serial number's text: the page stays vectors, its
// text found in the PDF, and the PDF keeps to the size of the same sheet with the picture opaque
// (the picture stored once with a mask of its own pixels, not the labels as dots).
TEST_F(VectorPdfRunTest, APictureLeftTransparentOverTheTextKeepsThePagesTextAndSize) {
  constexpr int kLabels = 12;
  ASSERT_TRUE(makeDocument(MakeOpaqueLogoSheet));
  InstalledJobPrinter opaquePrinter(document());
  const QString opaque = print(opaquePrinter, kLabels);
  ASSERT_TRUE(makeDocument(MakeTransparentLogoSheet));
  InstalledJobPrinter transparentPrinter(document());
  const QString transparent = print(transparentPrinter, kLabels);
  QFile::remove(QStringLiteral("transparent-logo.pdf"));
  QFile::copy(transparent, QStringLiteral("transparent-logo.pdf"));

  const QString found = PdfText(transparent);
  EXPECT_EQ(found.count(QStringLiteral("QUILLET PARTS 部品")), kLabels);
  for (int label = 1; label <= kLabels; ++label) EXPECT_TRUE(found.contains(Serial(label))) << label;
  EXPECT_LE(QFileInfo(transparent).size(), QFileInfo(opaque).size() * 3 / 2)
      << QFileInfo(transparent).size() << " bytes against " << QFileInfo(opaque).size();
  // Where the picture is white, the serial number's ink shows through it.
  const QImage page = test::PdfPage(transparent, 1, kDpi);
  const QImage covered = test::PdfPage(opaque, 1, kDpi);
  ASSERT_FALSE(page.isNull());
  ASSERT_FALSE(covered.isNull());
  int darker = 0;
  for (int y = 0; y < std::min(page.height(), covered.height()); ++y) {
    for (int x = 0; x < std::min(page.width(), covered.width()); ++x) darker += Dark(page, x, y) && !Dark(covered, x, y);
  }
  EXPECT_GT(darker, 0) << "the text under the picture's white shows";
}

TEST_F(VectorPdfRunTest, InvertedShapesAndAndedPicturesLookAsOnTheRasterPages) {
  printBothWays(MakeRasterOperationsLabel, 3);
  expectPagesAlike(QStringLiteral("raster-operations"), [](int, int) { return 0; });
}

// Plain labels in the sheet's outer columns and, between them, labels with a box and an ellipse
// inverting a text and a picture ANDed over it, on one page: the plain labels stay vectors and
// text, the others are rasters of their own cells with the raster page's pixels, and nothing of
// a cell's raster hides a neighbour's ink (its frame lies within the raster's reach).
TEST_F(VectorPdfRunTest, ASheetMixingLabelsKeepsThePlainOnesAsTextAndTheOthersAsRastersOfTheirCells) {
  printMixedSheetBothWays(MakeSheet, MakeRasterOperationsLabel);
  expectPagesAlike(QStringLiteral("mixed-sheet"), SheetReach);
  ASSERT_EQ(rasters_.size(), 1u);
  const QImage drawn = test::PdfPage(pdf_, 1, kDpi).convertToFormat(QImage::Format_RGB32);
  const QImage raster = rasters_[0].convertToFormat(QImage::Format_RGB32);
  // pdftoppm rounds the page's size up to whole pixels: a row or column more than the raster.
  ASSERT_TRUE(QRect(QPoint(0, 0), drawn.size()).contains(QRect(QPoint(0, 0), raster.size())));
  constexpr double kLeft = 15;
  constexpr double kTop = 28;
  constexpr double kCell = 60;
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row + 1);
    EXPECT_EQ(PixelsDiffering(raster, drawn, PixelsWithin(kLeft + kCell, kTop + kCell * row, kCell, kCell)), 0);
  }

  const QString found = PdfText(pdf_);
  EXPECT_EQ(found.count(QStringLiteral("QUILLET PARTS 部品")), 8);
  EXPECT_EQ(found.count(QStringLiteral("ブラケット M6 ステンレス 50個")), 8);
  for (int label = 1; label <= 8; ++label) EXPECT_TRUE(found.contains(Serial(label))) << label;
  // The rasters of the cells are rectangles on the page's pixels: the one picture stored is
  // the plain labels' logo.
  QFile written(pdf_);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().count("/Subtype /Image"), 1);

  // Every label's symbols decode: the outer columns' labels 1 to 8 row by row, the middle
  // column's 1 to 4.
  struct Cell {
    int column;
    int row;
    int label;
  };
  std::vector<Cell> cells;
  for (int row = 0; row < 4; ++row) {
    cells.push_back({0, row, 2 * row + 1});
    cells.push_back({1, row, row + 1});
    cells.push_back({2, row, 2 * row + 2});
  }
  for (const Cell& cell : cells) {
    SCOPED_TRACE(QStringLiteral("column %1 row %2").arg(cell.column + 1).arg(cell.row + 1).toStdString());
    QImage label = drawn.copy(PixelsWithin(kLeft + kCell * cell.column, kTop + kCell * cell.row, kCell, kCell));
    // The middle column's symbols are inverted with the whole label inside its frame.
    if (cell.column == 1) label.invertPixels();
    const auto bars = test::ReadWithZxing(label, QStringLiteral("Code128"));
    const auto qr = test::ReadWithZxing(label, QStringLiteral("QRCode"));
    ASSERT_TRUE(bars && qr);
    EXPECT_EQ(bars->text, Serial(cell.label));
    EXPECT_EQ(qr->text, QStringLiteral("https://example.com/p/") + Serial(cell.label));
  }
}

// A label of QR codes alone, each numbered: model 2, model 2 turned a quarter, model 1 and
// Micro QR, modules of 3 dots. A part turned a quarter lies to the left of its position.
struct QrOnLabel {
  const char* format;    // the reader's name of its kind
  const char* identifier;  // the symbology identifier, telling model 1 from model 2
  int16_t kind;
  int16_t rotation;
  double x;  // millimetres
  double y;
  QString (*data)(int label);
};

const QrOnLabel kQrCodes[] = {
    {"QRCode", "]Q1", 1, 0, 3, 3, [](int label) { return QStringLiteral("https://example.com/p/") + Serial(label); }},
    {"QRCode", "]Q1", 1, 90, 21, 24, [](int label) { return QStringLiteral("TURNED ") + Serial(label); }},
    {"QRCode", "]Q0", 0, 0, 24, 3, [](int label) { return QStringLiteral("MODEL1 ") + Serial(label); }},
    {"MicroQRCode", "]Q1", 2, 0, 27, 24, [](int label) { return QString::number(100000 + label); }},
};

bool MakeQrLabel(Document& doc, const QString&) {
  bench::StartDocument(doc, QStringLiteral("QR codes"));
  bench::SetRollPage(doc, PdfPrinter::name(), 48, 44);
  for (const QrOnLabel& qr : kQrCodes) {
    const QString data = qr.data(1);
    PartsRec part = bench::TwoDPart(QString::fromLatin1(qr.format), qr.kind, qr.x, qr.y, data, 3);
    part.iRotation = qr.rotation;
    bench::NumberLastDigits(part, data, 6);
    if (bench::Append(doc, part) < 0) return false;
  }
  return true;
}

TEST_F(VectorPdfRunTest, QrCodesLieOnTheDotGridAndDecodeAt203300And600Dpi) {
  constexpr int kLabels = 2;
  for (const int dpi : {203, 300, 600}) {
    SCOPED_TRACE(dpi);
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Resolution"), QString::number(dpi)));
    printBothWays(MakeQrLabel, kLabels);
    ASSERT_EQ(test::PdfPages(pdf_), kLabels);
    std::vector<QImage> symbols;
    for (int label = 1; label <= kLabels; ++label) {
      const QImage& raster = rasters_[static_cast<std::size_t>(label - 1)];
      const QImage drawn = test::PdfPage(pdf_, label, dpi, test::Smoothing::kOff);
      ASSERT_FALSE(drawn.isNull());
      // pdftoppm rounds the page's size up to whole pixels.
      ASSERT_TRUE(QRect(QPoint(0, 0), drawn.size()).contains(QRect(QPoint(0, 0), raster.size())));
      int differing = 0;
      for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) differing += Dark(raster, x, y) != Dark(drawn, x, y);
      }
      EXPECT_EQ(differing, 0) << "label " << label;
      drawn.save(QStringLiteral("qr-%1dpi-label%2.png").arg(dpi).arg(label));
      const auto dots = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4); };
      for (const QrOnLabel& qr : kQrCodes) {
        const double left = qr.rotation == 90 ? qr.x - 19 : qr.x - 2;
        symbols.push_back(drawn.copy(dots(left), dots(qr.y - 2), dots(21), dots(20)));
      }
    }
    const std::vector<std::optional<test::WasmDecodedSymbol>> read = test::ReadWithZxingWasm(symbols);
    ASSERT_EQ(read.size(), symbols.size());
    std::size_t i = 0;
    for (int label = 1; label <= kLabels; ++label) {
      for (const QrOnLabel& qr : kQrCodes) {
        SCOPED_TRACE(QStringLiteral("label %1 %2 %3").arg(label).arg(QString::fromLatin1(qr.format)).arg(qr.rotation).toStdString());
        ASSERT_TRUE(read[i].has_value());
        EXPECT_EQ(read[i]->format, QString::fromLatin1(qr.format));
        EXPECT_EQ(read[i]->identifier, QString::fromLatin1(qr.identifier));
        EXPECT_EQ(read[i]->text, qr.data(label));
        ++i;
      }
    }
  }
}

}  // namespace
}  // namespace qlt
