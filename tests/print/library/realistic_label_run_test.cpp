// The realistic label of the print-run benchmark printed to the built-in PDF printer by a
// program with a QGuiApplication and no QApplication, in which no widget can exist: the PDF
// holds one page a label, and every page decodes to its label's serial number in its Code 128
// and its QR code, and to the item number in its DataMatrix (read by the newer decoder, as
// Debian's misses this small symbol). A sheet of 1,000 labels draws nothing off its pages.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "bench/realistic_label.h"
#include "core/document.h"
#include "platform/settings_store.h"
#include "print/job_printer.h"
#include "print/print_data_set.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pdf_rectangles.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/support/pdf_checks.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kLabels = 3;

// A run of labels of the benchmark's document to the built-in PDF printer, which writes into a
// folder of the run's own, as a program without windows prints them.
struct PdfPrinterRun {
  test::PrivateFolders settings;
  QTemporaryDir folder;
  QString pdf;  // the file the run wrote

  // Prints `labels` labels of the document `make` makes; false when something failed or the
  // run said a word.
  bool print(bool (*make)(Document&, const QString&), int labels) {
    const QString pdfFolder = folder.filePath(QStringLiteral("pdf"));
    Document doc;
    if (!QDir().mkpath(pdfFolder) ||
        !SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfFolder) ||
        !make(doc, bench::WriteLogoPicture(folder.path()))) {
      return false;
    }
    test::RecordingMessageSink messages;
    PrintDataSet data(doc);
    data.FillPrintDataGrid(0);
    test::ScriptedRun run;
    run.pages = false;
    run.count = QString::number(labels);
    InstalledJobPrinter printer(doc);
    test::StartRun(run, data, printer);
    pdf = QDir(pdfFolder).filePath(doc.title() + QStringLiteral(".pdf"));
    return messages.shown.empty();
  }
};

TEST(RealisticLabelRun, PrintsToThePdfPrinterWithoutAWidget) {
  QUILLET_REQUIRE_TOOL(
      test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm"), QStringLiteral("node")}));
  ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
  PdfPrinterRun printed;
  ASSERT_TRUE(printed.print(bench::MakeRealisticLabel, kLabels));
  const QString pdf = printed.pdf;
  test::ExpectPdfReadsCleanly(pdf);
  ASSERT_EQ(test::PdfPages(pdf), kLabels);
  std::vector<QImage> matrices;
  for (int label = 1; label <= kLabels; ++label) {
    SCOPED_TRACE(label);
    const QImage page = test::PdfPage(pdf, label, kDpi);
    ASSERT_FALSE(page.isNull());
    const QString serial = QStringLiteral("SN-%1").arg(label, 6, 10, QLatin1Char('0'));
    const auto bars = test::ReadWithZxing(page, QStringLiteral("Code128"));
    const auto qr = test::ReadWithZxing(page, QStringLiteral("QRCode"));
    ASSERT_TRUE(bars && qr);
    EXPECT_EQ(bars->text, serial);
    EXPECT_EQ(qr->text, QStringLiteral("https://example.com/p/") + serial);
    // The DataMatrix lies alone in the lower right quarter.
    matrices.push_back(page.copy(page.width() / 2, page.height() / 2, page.width() / 2, page.height() / 2));
  }
  const test::WasmReadOptions dataMatrix{.pure = false, .formats = QStringLiteral("DataMatrix")};
  for (const auto& matrix : test::ReadWithZxingWasm(matrices, dataMatrix)) {
    ASSERT_TRUE(matrix.has_value());
    EXPECT_EQ(matrix->text, QStringLiteral("0104912345678904"));
  }
}

// Every rectangle a page fills or strokes lies on it: nothing is drawn that no reader shows (a
// dot far off the page before each text, as a printer object once needed, was two rectangles a
// label).
TEST(RealisticLabelRun, ASheetOfAThousandLabelsDrawsNothingOffItsPages) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdfinfo")}));
  PdfPrinterRun printed;
  ASSERT_TRUE(printed.print(bench::MakeRealisticSheet, 1000));
  const QString pdf = printed.pdf;
  const int pages = (1000 + 11) / 12;
  ASSERT_EQ(test::PdfPages(pdf), pages);
  const std::optional<QRectF> media = test::PdfMediaBox(pdf, 1);
  ASSERT_TRUE(media.has_value());
  const std::optional<std::vector<std::vector<QRectF>>> drawn = test::PdfPageRectangles(pdf);
  ASSERT_TRUE(drawn.has_value());
  ASSERT_EQ(drawn->size(), static_cast<std::size_t>(pages));
  // The media box as drawn on: from the page's lower left corner, with a point's slack for the
  // rounding of its size.
  const QRectF page = QRectF(QPointF(0, 0), media->size()).adjusted(-1, -1, 1, 1);
  std::size_t rectangles = 0;
  std::size_t off = 0;
  QString first;
  for (std::size_t n = 0; n < drawn->size(); ++n) {
    for (const QRectF& rectangle : (*drawn)[n]) {
      ++rectangles;
      if (page.contains(rectangle)) continue;
      if (off++ == 0) {
        first = QStringLiteral("page %1: %2 x %3 points at %4, %5")
                    .arg(n + 1)
                    .arg(rectangle.width())
                    .arg(rectangle.height())
                    .arg(rectangle.x())
                    .arg(rectangle.y());
      }
    }
  }
  EXPECT_EQ(off, 0u) << "the first: " << first.toStdString();
  EXPECT_GT(rectangles, 1000u) << "the labels' bars and frames are rectangles on their pages";
}

}  // namespace
}  // namespace qlt
