// Jobs on the built-in PDF printer, read back with poppler: one file per job with one page per
// page raster, the ink where the raster had it, nothing under a name until the job ends and then
// a name of its own, never another file's, in any number of jobs and processes; nothing at all
// when the job is abandoned; a job that cannot write says where and why in the user's language.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/file_error_texts.h"
#include "platform/partial_file.h"
#include "platform/pdf_print_job.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_ink.h"
#include "tests/support/recorded_raster_page.h"
#include "tests/support/required_tools.h"
#include "tests/support/unwritable_folder.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kEnglish = 1;
constexpr int kJapanese = 0;
// A 100 x 50 mm label page, in points.
const QSizeF kPage = QSizeF(100, 50) * (72 / 25.4);

QSize PagePixels() { return QPageSize(QSizeF(100, 50), QPageSize::Millimeter).sizePixels(kDpi); }

// A white page with a black square whose top-left corner is at (x, y) inches.
QImage PageWithSquare(double x, double y) {
  QImage page(PagePixels(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.fillRect(QRectF(x * kDpi, y * kDpi, 0.4 * kDpi, 0.4 * kDpi), Qt::black);
  return page;
}

// The files a folder holds, hidden ones (a job's unfinished file) included.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PdfPrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
    ASSERT_TRUE(folder_.isValid());
  }
  QString inFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }
  QTemporaryDir folder_;
};

TEST_F(PdfPrintJobTest, ThreePagesGiveOnePdfOfThreePagesWithTheInkWhereEachPageHadIt) {
  const double squares[3][2] = {{0.1, 0.1}, {1.8, 0.8}, {3.4, 1.4}};
  PdfPrintJob job(folder_.path(), QStringLiteral("Labels"), kPage, kDpi, kEnglish);
  ASSERT_TRUE(job.isOpen()) << job.errorString().toStdString();
  const QString path = inFolder(QStringLiteral("Labels.pdf"));
  for (const auto& square : squares) ASSERT_TRUE(test::AddRasterPage(job, PageWithSquare(square[0], square[1])));
  const QStringList writing = FilesIn(folder_.path());
  ASSERT_EQ(writing.size(), 1);
  EXPECT_TRUE(writing.front().startsWith(u'.')) << "until the job ends its pages lie in a hidden file only";
  EXPECT_TRUE(IsPartialFileName(writing.front())) << writing.front().toStdString();
  ASSERT_TRUE(job.finish()) << job.errorString().toStdString();
  EXPECT_TRUE(job.errorString().isEmpty());
  EXPECT_EQ(job.path(), path);
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("Labels.pdf")}) << "no hidden file is left";
  test::ExpectPdfReadsCleanly(path);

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

TEST_F(PdfPrintJobTest, AbandonedJobsLeaveNothingAndOlderFilesKeepTheirContent) {
  QFile older(inFolder(QStringLiteral("Run.pdf")));
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("older");
  older.close();
  {
    PdfPrintJob job(folder_.path(), QStringLiteral("Run"), kPage, kDpi, kEnglish);
    ASSERT_TRUE(test::AddRasterPage(job, PageWithSquare(0.1, 0.1)));
    ASSERT_TRUE(test::AddRasterPage(job, PageWithSquare(0.1, 0.1)));
    EXPECT_EQ(FilesIn(folder_.path()).size(), 2) << "the older file and the hidden pages so far";
    job.abandon();
  }
  {
    // Destroyed while running: also abandoned.
    PdfPrintJob job(folder_.path(), QStringLiteral("Run"), kPage, kDpi, kEnglish);
    ASSERT_TRUE(test::AddRasterPage(job, PageWithSquare(0.1, 0.1)));
  }
  {
    // A job that never got a page gives no file either.
    PdfPrintJob job(folder_.path(), QStringLiteral("Run"), kPage, kDpi, kEnglish);
    EXPECT_FALSE(job.finish());
  }
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("Run.pdf")});
  EXPECT_EQ(Contents(inFolder(QStringLiteral("Run.pdf"))), QByteArray("older"));
}

TEST_F(PdfPrintJobTest, JobsOpenAtTheSameTimeEachGetANameOfTheirOwnWhenTheyEnd) {
  std::vector<std::unique_ptr<PdfPrintJob>> jobs;
  for (int n = 0; n < 3; ++n) {
    jobs.push_back(std::make_unique<PdfPrintJob>(folder_.path(), QStringLiteral("a/b:c"), kPage, kDpi, kEnglish));
  }
  // A file of that name made meanwhile by someone else is never replaced.
  QFile someoneElses(inFolder(QStringLiteral("a_b_c (2).pdf")));
  ASSERT_TRUE(someoneElses.open(QIODevice::WriteOnly));
  someoneElses.write("someone else's");
  someoneElses.close();
  // Finished in the opposite order, job n with n + 1 pages: names in the order they end.
  for (int n = 2; n >= 0; --n) {
    for (int page = 0; page <= n; ++page) ASSERT_TRUE(test::AddRasterPage(*jobs[n], PageWithSquare(0.1, 0.1)));
    ASSERT_TRUE(jobs[n]->finish()) << jobs[n]->errorString().toStdString();
  }
  EXPECT_EQ(jobs[2]->path(), inFolder(QStringLiteral("a_b_c.pdf")));
  EXPECT_EQ(jobs[1]->path(), inFolder(QStringLiteral("a_b_c (3).pdf")));
  EXPECT_EQ(jobs[0]->path(), inFolder(QStringLiteral("a_b_c (4).pdf")));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(test::PdfPages(jobs[n]->path()), n + 1) << n;
  EXPECT_EQ(Contents(someoneElses.fileName()), QByteArray("someone else's"));
  EXPECT_EQ(FilesIn(folder_.path()).size(), 4);

  EXPECT_EQ(PdfJobFileStem(QStringLiteral("..")), QStringLiteral("Quillet.."));
  EXPECT_EQ(PdfJobFileStem(QStringLiteral("  ")), QStringLiteral("Quillet"));
}

TEST_F(PdfPrintJobTest, JobsOfTwoProcessesAtTheSameTimeNeverShareAFile) {
  QProcess first;
  QProcess second;
  for (QProcess* probe : {&first, &second}) {
    probe->start(QStringLiteral(PDF_JOB_PROBE), {folder_.path(), QStringLiteral("Shared")});
    ASSERT_TRUE(probe->waitForStarted(10000));
  }
  // Both jobs hold a page before either ends.
  for (QProcess* probe : {&first, &second}) {
    ASSERT_TRUE(probe->waitForReadyRead(30000));
    EXPECT_EQ(probe->readLine().trimmed(), QByteArray("open"));
  }
  for (QProcess* probe : {&first, &second}) {
    probe->write("\n");
    probe->closeWriteChannel();
  }
  QStringList written;
  for (QProcess* probe : {&first, &second}) {
    ASSERT_TRUE(probe->waitForFinished(30000));
    written << QString::fromLocal8Bit(probe->readAll()).trimmed();
  }
  written.sort();
  EXPECT_EQ(written, QStringList({inFolder(QStringLiteral("Shared (2).pdf")), inFolder(QStringLiteral("Shared.pdf"))}));
  for (const QString& path : written) EXPECT_EQ(test::PdfPages(path), 1) << path.toStdString();
  EXPECT_EQ(FilesIn(folder_.path()).size(), 2);
}

TEST_F(PdfPrintJobTest, AMissingFolderIsMadeWithTheFoldersAboveIt) {
  const QString folder = inFolder(QStringLiteral("Documents/Labels/2024"));
  PdfPrintJob job(folder, QStringLiteral("Sheet"), kPage, kDpi, kEnglish);
  ASSERT_TRUE(job.isOpen()) << job.errorString().toStdString();
  ASSERT_TRUE(test::AddRasterPage(job, PageWithSquare(0.1, 0.1)));
  ASSERT_TRUE(job.finish()) << job.errorString().toStdString();
  EXPECT_EQ(test::PdfPages(QDir(folder).filePath(QStringLiteral("Sheet.pdf"))), 1);
}

TEST_F(PdfPrintJobTest, AFolderThatCannotTakeTheFileIsToldWithThePathAndTheCause) {
  const QString locked = test::UnwritableFolder();
  ASSERT_FALSE(locked.isEmpty()) << "this machine has no folder that refuses new files to every user";
  QFile file(inFolder(QStringLiteral("Documents")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const struct {
    QString folder;
    int language;
    QString message;
  } cases[] = {
      {locked, kEnglish, QStringLiteral("Cannot write %1/x.pdf: permission denied").arg(locked)},
      {locked, kJapanese, QStringLiteral("%1/x.pdf に書き込めません：アクセスが拒否されました").arg(locked)},
      // A folder that cannot be made: the parent is locked.
      {locked + QStringLiteral("/PDF"), kEnglish, QStringLiteral("Cannot write %1/PDF/x.pdf: permission denied").arg(locked)},
      // "Documents" is a file.
      {inFolder(QStringLiteral("Documents/PDF")), kEnglish,
       QStringLiteral("Cannot write %1: a part of the path is a file, not a folder").arg(inFolder(QStringLiteral("Documents/PDF/x.pdf")))},
  };
  for (const auto& entry : cases) {
    PdfPrintJob job(entry.folder, QStringLiteral("x"), kPage, kDpi, entry.language);
    EXPECT_FALSE(job.isOpen());
    EXPECT_FALSE(test::AddRasterPage(job, PageWithSquare(0.1, 0.1)));
    EXPECT_FALSE(job.finish());
    EXPECT_EQ(job.errorString(), entry.message);
  }
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("Documents")});
}

TEST(FileWriteErrorText, NamesThePathAndTheCauseInTheUsersLanguage) {
  const QString path = QStringLiteral("/home/u/Documents/x.pdf");
  const struct {
    int errorNumber;
    int language;
    const char16_t* text;
  } cases[] = {
      {EACCES, 1, u"Cannot write /home/u/Documents/x.pdf: permission denied"},
      {EACCES, 0, u"/home/u/Documents/x.pdf に書き込めません：アクセスが拒否されました"},
      {ENOSPC, 1, u"Cannot write /home/u/Documents/x.pdf: the disk is full"},
      {ENOSPC, 0, u"/home/u/Documents/x.pdf に書き込めません：ディスクの空き容量がありません"},
      {EROFS, 1, u"Cannot write /home/u/Documents/x.pdf: the file system is read-only"},
      {0, 1, u"Cannot write /home/u/Documents/x.pdf: the PDF document could not be made"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(FileWriteErrorText(path, entry.errorNumber, entry.language), QString::fromUtf16(entry.text))
        << entry.errorNumber << " " << entry.language;
  }
  // A cause without words of its own keeps the system's description.
  EXPECT_TRUE(FileWriteErrorText(path, EBADF, 1).startsWith(QStringLiteral("Cannot write /home/u/Documents/x.pdf: ")));
  EXPECT_GT(FileWriteErrorText(path, EBADF, 1).size(), path.size() + 16);
}

}  // namespace
}  // namespace qlt
