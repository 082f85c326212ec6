// The realistic label of the print-run benchmark printed to the built-in PDF printer by a
// program with a QGuiApplication and no QApplication, in which no widget can exist: the PDF
// holds one page a label, and every page decodes to its label's serial number in its Code 128
// and its QR code, and to the item number in its DataMatrix (read by the newer decoder, as
// Debian's misses this small symbol).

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
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/support/pdf_checks.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kLabels = 3;

TEST(RealisticLabelRun, PrintsToThePdfPrinterWithoutAWidget) {
  QUILLET_REQUIRE_TOOL(
      test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm"), QStringLiteral("node")}));
  ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
  test::PrivateFolders settings;
  QTemporaryDir folder;
  const QString pdfFolder = folder.filePath(QStringLiteral("pdf"));
  ASSERT_TRUE(QDir().mkpath(pdfFolder));
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfFolder));
  Document doc;
  ASSERT_TRUE(bench::MakeRealisticLabel(doc, bench::WriteLogoPicture(folder.path())));

  test::RecordingMessageSink messages;
  PrintDataSet data(doc);
  data.FillPrintDataGrid(0);
  test::ScriptedRun run;
  run.pages = false;
  run.count = QString::number(kLabels);
  InstalledJobPrinter printer(doc);
  test::StartRun(run, data, printer);
  EXPECT_TRUE(messages.shown.empty());

  const QString pdf = QDir(pdfFolder).filePath(doc.title + QStringLiteral(".pdf"));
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

}  // namespace
}  // namespace qlt
