// Jobs on the built-in PDF printer, read back with poppler: one file per job with one page per
// page raster, the ink where the raster had it, and nothing at all when the job is abandoned.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/pdf_print_job.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
// A 100 x 50 mm label page.
const QPageSize kPage(QSizeF(100, 50), QPageSize::Millimeter);

QSize PagePixels() { return kPage.sizePixels(kDpi); }

// A white page with a black square whose top-left corner is at (x, y) inches.
QImage PageWithSquare(double x, double y) {
  QImage page(PagePixels(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.fillRect(QRectF(x * kDpi, y * kDpi, 0.4 * kDpi, 0.4 * kDpi), Qt::black);
  return page;
}

// The box of the dark pixels: poppler renders white paper a shade below pure white.

class PdfPrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
    ASSERT_TRUE(folder_.isValid());
  }
  QTemporaryDir folder_;
};

TEST_F(PdfPrintJobTest, ThreePagesGiveOnePdfOfThreePagesWithTheInkWhereEachPageHadIt) {
  const QString path = NewPdfJobPath(folder_.path(), QStringLiteral("Labels"));
  const double squares[3][2] = {{0.1, 0.1}, {1.8, 0.8}, {3.4, 1.4}};
  PdfPrintJob job(path, kPage, kDpi);
  for (const auto& square : squares) ASSERT_TRUE(job.addPage(PageWithSquare(square[0], square[1])));
  EXPECT_FALSE(QFile::exists(path)) << "the file must appear only when the job ends";
  ASSERT_TRUE(job.finish()) << job.errorString().toStdString();

  ASSERT_EQ(test::PdfPages(path), 3);
  for (int page = 1; page <= 3; ++page) {
    const QImage raster = test::PdfPage(path, page, 50);
    ASSERT_FALSE(raster.isNull());
    // 100 x 50 mm at 50 dpi.
    EXPECT_NEAR(raster.width(), 197, 1);
    EXPECT_NEAR(raster.height(), 98, 1);
    const QRect ink = test::DarkBox(raster);
    const QRect expected(qRound(squares[page - 1][0] * 50), qRound(squares[page - 1][1] * 50), 20, 20);
    EXPECT_LE(std::abs(ink.left() - expected.left()), 1) << "page " << page;
    EXPECT_LE(std::abs(ink.top() - expected.top()), 1) << "page " << page;
    EXPECT_LE(std::abs(ink.right() - expected.right()), 1) << "page " << page;
    EXPECT_LE(std::abs(ink.bottom() - expected.bottom()), 1) << "page " << page;
  }
}

TEST_F(PdfPrintJobTest, AbandonedJobsLeaveNoFileAndKeepAnOlderOne) {
  const QString fresh = NewPdfJobPath(folder_.path(), QStringLiteral("Run"));
  {
    PdfPrintJob job(fresh, kPage, kDpi);
    ASSERT_TRUE(job.addPage(PageWithSquare(0.1, 0.1)));
    ASSERT_TRUE(job.addPage(PageWithSquare(0.1, 0.1)));
    job.abandon();
  }
  {
    // Destroyed while running: also abandoned.
    PdfPrintJob job(fresh, kPage, kDpi);
    ASSERT_TRUE(job.addPage(PageWithSquare(0.1, 0.1)));
  }
  EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  QFile older(fresh);
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("older");
  older.close();
  {
    PdfPrintJob job(fresh, kPage, kDpi);
    ASSERT_TRUE(job.addPage(PageWithSquare(0.1, 0.1)));
    job.abandon();
  }
  ASSERT_TRUE(older.open(QIODevice::ReadOnly));
  EXPECT_EQ(older.readAll(), QByteArray("older"));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // A job without pages gives no file either.
  const QString empty = NewPdfJobPath(folder_.path(), QStringLiteral("Empty"));
  PdfPrintJob job(empty, kPage, kDpi);
  EXPECT_FALSE(job.finish());
  EXPECT_FALSE(QFile::exists(empty));
}

TEST(NewPdfJobPath, CleansTheTitleAndNeverTakesAnExistingName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString first = NewPdfJobPath(folder.path(), QStringLiteral("a/b:c"));
  EXPECT_EQ(first, QDir(folder.path()).filePath(QStringLiteral("a_b_c.pdf")));
  QFile(first).open(QIODevice::WriteOnly);
  EXPECT_EQ(NewPdfJobPath(folder.path(), QStringLiteral("a/b:c")),
            QDir(folder.path()).filePath(QStringLiteral("a_b_c (2).pdf")));
  EXPECT_EQ(NewPdfJobPath(folder.path(), QStringLiteral("..")), QDir(folder.path()).filePath(QStringLiteral("Quillet...pdf")));
}

}  // namespace
}  // namespace qlt
