// Runs on the built-in PDF printer, read back with poppler and the barcode decoders: 25 labels
// on a sheet of 3 x 4 give three pages, the third with its first cell alone, and every label
// carries its own serial number in its Code 128 and its QR code; the pages drawn on one thread
// and on eight make the same file, whose Japanese text pdftotext finds; a run stopped during
// page 2 of 5 leaves two pages, and the next run numbers on from the label after the last one
// printed, on one thread or eight; a folder that cannot be written, or a file that stops taking
// pages in the middle of a run, is told by its path and keeps every serial number where it was;
// a missing folder is made, and each PDF reads without a warning.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <csignal>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "platform/file_error_texts.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/job_printer.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"
#include "tests/support/unwritable_folder.h"

namespace qlt {
namespace {

constexpr int kDpi = 200;
constexpr int kRows = 3;
constexpr int kColumns = 4;
constexpr int kCellWidth = 2592;  // 1.8 inch
constexpr int kCellHeight = 2880;  // 2 inches
constexpr int kFirstCell = 144;   // 0.1 inch from the top and the left

// Page `page` (from 1) rendered at the job's resolution, so that a dot of the job is a pixel.
QImage PdfPage(const QString& path, int page) { return test::PdfPage(path, page, kDpi); }

// A length in twips as pixels of the job.
int Dots(int twips) { return twips * kDpi / 1440; }

// The cell of row r and column c on a page, in pixels.
QRect Cell(int row, int column) {
  return QRect(Dots(kFirstCell + column * kCellWidth), Dots(kFirstCell + row * kCellHeight), Dots(kCellWidth),
               Dots(kCellHeight));
}

struct LabelSymbols {
  QString code128;
  QString qr;
};

// What the Code 128 and the QR code of a cell read as, each cut from its part of the cell:
// the QR code right of the box, the Code 128 below both.
LabelSymbols ReadCell(const QImage& page, int row, int column) {
  const QRect cell = Cell(row, column);
  const int split = cell.top() + Dots(1152);  // 0.8 inch down the cell
  const QImage qrArea = page.copy(QRect(QPoint(cell.left() + Dots(1008), cell.top()),
                                        QPoint(cell.right(), split)));
  const QImage barArea = page.copy(QRect(QPoint(cell.left(), split), cell.bottomRight()));
  LabelSymbols read;
  if (const auto bars = test::ReadWithZxing(barArea, QStringLiteral("Code128"))) read.code128 = bars->text;
  if (const auto qr = test::ReadWithZxing(qrArea, QStringLiteral("QRCode"))) read.qr = qr->text;
  return read;
}

// The symbols label `label` carries.
LabelSymbols Expected(int label) {
  const QString number = QStringLiteral("%1").arg(label, 4, 10, QLatin1Char('0'));
  return {QStringLiteral("N") + number, QStringLiteral("QLT-") + number};
}

// Every label of the PDF's pages carries its own numbers, `labels` of them.
void ExpectEveryLabelsSymbols(const QString& path, int labels) {
  const int pages = (labels + kRows * kColumns - 1) / (kRows * kColumns);
  ASSERT_EQ(test::PdfPages(path), pages);
  for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
    SCOPED_TRACE(pageNumber);
    const QImage page = PdfPage(path, pageNumber);
    ASSERT_FALSE(page.isNull());
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int label = (pageNumber - 1) * kRows * kColumns + row * kColumns + column + 1;
        if (label > labels) continue;
        SCOPED_TRACE(label);
        const LabelSymbols read = ReadCell(page, row, column);
        EXPECT_EQ(read.code128, Expected(label).code128);
        EXPECT_EQ(read.qr, Expected(label).qr);
      }
    }
  }
}

// The text pdftotext finds in the PDF.
QString PdfText(const QString& path) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  EXPECT_TRUE(text.waitForFinished(60000));
  return QString::fromUtf8(text.readAllStandardOutput());
}

// The process's files are held to `bytes` for the life of the object: a write beyond fails
// (EFBIG), as on a full disk, rather than ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int);
};

// A serial number of four digits at `start` in the part's data, one up per label.
void Number(PartsRec& part, double start) {
  part.iNumbering = 1;
  part.dNumStart = start;
  part.dNumLength = 4;
  part.sNumReset = QStringLiteral("0");
  part.sNumMax = QStringLiteral("9999");
  part.dNumStep = 1;
  part.dNumRepeat = 1;
}

// A sheet of 3 rows of 4 labels on A4 on the PDF printer; each label has a filled half-inch
// box in its top-left corner, a numbered QR code to its right and a numbered Code 128 below.
class PrintRunPdfTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdfinfo"), QStringLiteral("pdftoppm")}));
    InitMessages();
    SetBarTypeNames(1);
    test::FakePrinter& pdf =
        printers_.add(PdfPrinter::name(), {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700)});
    pdf.dpi = kDpi;
    folder_ = folders_.root() + QStringLiteral("/pdf");
    ASSERT_TRUE(QDir().mkpath(folder_));
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folder_));
    doc_.setTitle(QStringLiteral("Sheet"));

    PageInfo page = doc_.pageInfo();
    page.sPriName = PdfPrinter::name();
    page.iPaperNo = 9;
    page.iOrientation = 1;
    page.iLaNum_P = kRows;
    page.iLaNum_L = kColumns;
    page.lLabelSize_W = kCellWidth;
    page.lLabelSize_H = kCellHeight;
    page.lPosition_L = kFirstCell;
    page.lPosition_T = kFirstCell;
    doc_.setPageInfo(page);

    PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 0, 0, 720, 720);
    box.iBackMode = 1;
    box.dLineWidth = 1;
    test::AppendPart(doc_, box);
    PartsRec bars = test::MakePart(PartKind::kBarcode, QStringLiteral("BARS"), 1, 144, 1296, 100, 100);
    bars.iBarType = BarType::kCode128;
    bars.iCode128Set = 3;
    bars.dNarrow = 2;
    bars.dRatio = 2.5;
    bars.dBarHeight = 576;
    bars.sBarData = QStringLiteral("N0001");
    Number(bars, 2);
    test::AppendPart(doc_, bars);
    PartsRec qr = test::MakePart(PartKind::kBar2D, QStringLiteral("QR"), 2, 1152, 0, 100, 100);
    qr.iBar2DKind = 1;  // QR model 2
    qr.iCellSize = 4;
    qr.sBar2DData = QStringLiteral("QLT-0001");
    Number(qr, 5);
    test::AppendPart(doc_, qr);
  }

  // A run of the scripted count on the PDF printer: the path of its PDF, which must exist.
  QString print(test::ScriptedRun& window, const QString& fileName) {
    PrintDataSet data = test::FilledPrintData(doc_);
    InstalledJobPrinter printer(doc_);
    test::RecordingMessageSink sink;
    test::StartRun(window, data, printer);
    EXPECT_TRUE(sink.shown.empty());
    const QString path = QDir(folder_).filePath(fileName);
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(window.printed, QStringList{path}) << "the run tells where its file went";
    test::ExpectPdfReadsCleanly(path);
    return path;
  }

  // A run of one page after runs that failed: it prints label 1.
  void expectNextRunStartsFromLabelOne() {
    test::ScriptedRun next;
    next.count = QStringLiteral("1");
    const QString path = print(next, QStringLiteral("Sheet.pdf"));
    const QImage page = PdfPage(path, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(ReadCell(page, 0, 0).code128, Expected(1).code128);
  }

  void setFolder(const QString& folder) {
    folder_ = folder;
    ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), folder_));
  }

  QString folder_;
};

TEST_F(PrintRunPdfTest, TwentyFiveLabelsOnThreeByFourGiveThreePagesEachLabelWithItsNumber) {
  test::ScriptedRun window;
  window.pages = false;
  window.count = QStringLiteral("25");
  const QString path = print(window, QStringLiteral("Sheet.pdf"));
  ExpectEveryLabelsSymbols(path, 25);
  // Label 25 alone on page 3, its box at the first cell's corner and nothing outside that cell.
  const QImage third = PdfPage(path, 3);
  ASSERT_FALSE(third.isNull());
  const QRect ink = test::DarkBox(third);
  EXPECT_TRUE(Cell(0, 0).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_LE(std::abs(ink.left() - Dots(kFirstCell)), 1);
  EXPECT_LE(std::abs(ink.top() - Dots(kFirstCell)), 1);
}

TEST_F(PrintRunPdfTest, AStopDuringPageTwoOfFiveLeavesTwoPagesAndTheNextRunNumbersOn) {
  const PartList listed = doc_.partList();
  const std::vector<PartsRec> parts(listed.begin(), listed.begin() + CountParts(listed));
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    test::ScriptedRun stopped;
    stopped.count = QStringLiteral("5");
    stopped.threads = threads;
    stopped.onPage = [&stopped](int page) {
      if (page == 2) stopped.stop();
    };
    const QString first = print(stopped, QStringLiteral("Sheet.pdf"));
    EXPECT_EQ(stopped.sent, (std::vector<int>{1, 2}));
    ASSERT_EQ(test::PdfPages(first), 2);
    const QImage second = PdfPage(first, 2);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(ReadCell(second, kRows - 1, kColumns - 1).code128, Expected(24).code128);  // page 2 was finished

    test::ScriptedRun next;
    next.count = QStringLiteral("1");
    next.threads = threads;
    const QString again = print(next, QStringLiteral("Sheet (2).pdf"));
    ASSERT_EQ(test::PdfPages(again), 1);
    const QImage page = PdfPage(again, 1);
    ASSERT_FALSE(page.isNull());
    const LabelSymbols read = ReadCell(page, 0, 0);
    EXPECT_EQ(read.code128, Expected(25).code128);
    EXPECT_EQ(read.qr, Expected(25).qr);

    // The next round starts from label 1 with the folder empty.
    QFile::remove(first);
    QFile::remove(again);
    test::PutParts(doc_, parts);
  }
}

// The same run drawn on one thread and on eight: the same file, byte for byte but for the
// moment it was made, with every label's numbers in its symbols and its text, Japanese too.
TEST_F(PrintRunPdfTest, OneThreadAndEightWriteTheSamePdf) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdftotext")}));
  PartsRec name = test::GothicTextPart(QStringLiteral("NAME"), 3, 144, 2300, 2000, 300, QStringLiteral("ラベル0001"), 9);
  test::SetSerialNumbering(name, 4, 4, QStringLiteral("0"), QStringLiteral("9999"));
  test::AppendPart(doc_, name);
  const PartList listed = doc_.partList();
  const std::vector<PartsRec> parts(listed.begin(), listed.begin() + CountParts(listed));
  QStringList written;
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    test::ScriptedRun window;
    window.pages = false;
    window.count = QStringLiteral("25");
    window.threads = threads;
    const QString path = print(window, QStringLiteral("Sheet.pdf"));
    const QString kept = QDir(folder_).filePath(QStringLiteral("Sheet-%1.pdf").arg(threads));
    ASSERT_TRUE(QFile::rename(path, kept));
    written << kept;
    ExpectEveryLabelsSymbols(kept, 25);
    const QString text = PdfText(kept);
    for (int label = 1; label <= 25; ++label) {
      EXPECT_TRUE(text.contains(QStringLiteral("ラベル%1").arg(label, 4, 10, QLatin1Char('0')))) << label;
    }
    // The next run starts where this one did.
    test::PutParts(doc_, parts);
  }
  EXPECT_EQ(test::PdfBytesWithoutDate(written[0]), test::PdfBytesWithoutDate(written[1]));
}

TEST_F(PrintRunPdfTest, TheDocumentsPdfIsNamedAsTheDocumentWithoutItsExtension) {
  for (const char* title : {"mylabel.qlt", "Shelf.QLT"}) {
    doc_.setTitle(QString::fromLatin1(title));
    test::ScriptedRun window;
    window.count = QStringLiteral("1");
    const QString name = QString::fromLatin1(title).chopped(4) + QStringLiteral(".pdf");
    EXPECT_EQ(test::PdfPages(print(window, name)), 1) << title;
  }
}

// Printing 12 labels where no file can be made: the box names the file and the cause in the
// user's language, nothing is printed and nothing counts as sent, and the serial numbers and the
// per-print data stay where they were before Start.
TEST_F(PrintRunPdfTest, AFolderThatCannotBeWrittenIsToldByItsPathAndKeepsEverySerialNumber) {
  const QString locked = test::UnwritableFolder();
  ASSERT_FALSE(locked.isEmpty()) << "this machine has no folder that refuses new files to every user";
  for (const int16_t language : {int16_t{1}, int16_t{0}}) {
    SCOPED_TRACE(language);
    LangFlag = language;
    setFolder(locked);
    const QStringList before = test::PartsData(doc_);
    test::ScriptedRun window;
    window.pages = false;
    window.count = QStringLiteral("12");
    PrintDataSet data = test::FilledPrintData(doc_);
    InstalledJobPrinter printer(doc_);
    test::RecordingMessageSink sink;
    test::StartRun(window, data, printer);
    const QString expected = language == 1 ? QStringLiteral("Cannot write %1/Sheet.pdf: permission denied").arg(locked)
                                           : QStringLiteral("%1/Sheet.pdf に書き込めません：アクセスが拒否されました").arg(locked);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, expected);
    EXPECT_EQ(window.failures, QStringList{expected});
    EXPECT_TRUE(window.printed.isEmpty());
    EXPECT_TRUE(window.sent.empty()) << "the job never opened";
    EXPECT_EQ(test::PartsData(doc_), before) << "no serial number moved on";
  }
  LangFlag = 1;

  // The next run to a folder that takes the file starts from label 1.
  setFolder(folders_.root() + QStringLiteral("/pdf"));
  expectNextRunStartsFromLabelOne();
}

// A file that stops taking pages in the middle of a run (the disk full, a quota reached): the
// run fails naming the file and the cause, leaves no file, and keeps every serial number where
// it was, whichever number of threads draws its pages.
TEST_F(PrintRunPdfTest, AFileThatStopsTakingPagesMidRunKeepsEverySerialNumber) {
  constexpr int kPages = 20;
  LangFlag = 1;
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    const QStringList before = test::PartsData(doc_);
    test::ScriptedRun window;
    window.count = QString::number(kPages);
    window.threads = threads;
    PrintDataSet data = test::FilledPrintData(doc_);
    InstalledJobPrinter printer(doc_);
    test::RecordingMessageSink sink;
    {
      // Room for the first pages only.
      const FileSizeLimit limit(24 * 1024);
      test::StartRun(window, data, printer);
    }
    const QString expected = FileWriteErrorText(QDir(folder_).filePath(QStringLiteral("Sheet.pdf")), EFBIG, 1);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text.toStdString(), expected.toStdString());
    EXPECT_EQ(window.failures.join(u'\n').toStdString(), expected.toStdString());
    EXPECT_TRUE(window.printed.isEmpty());
    EXPECT_GE(window.sent.size(), 2u) << "the first page was taken";
    EXPECT_LT(window.sent.size(), static_cast<std::size_t>(kPages)) << "the run ended where the file failed";
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing is left";
    EXPECT_EQ(test::PartsData(doc_), before) << "no serial number moved on";
  }
  // The next run, with room, starts from label 1.
  expectNextRunStartsFromLabelOne();
}

TEST_F(PrintRunPdfTest, AMissingFolderIsMadeAndTakesThePdf) {
  setFolder(folders_.root() + QStringLiteral("/Documents/Labels"));
  ASSERT_FALSE(QFileInfo::exists(folder_));
  test::ScriptedRun window;
  window.count = QStringLiteral("1");
  const QString path = print(window, QStringLiteral("Sheet.pdf"));
  EXPECT_EQ(test::PdfPages(path), 1);
}

}  // namespace
}  // namespace qlt
