// Documents of our own PDF writer read back with qpdf and poppler: pages drawn on several
// threads at once make the same file as pages drawn on one; text stays text that pdftotext
// finds, Japanese too, in fonts embedded once; a picture drawn on every page is stored once,
// one with see-through parts over what lies below; pages keep their exact size, turned onto
// their medium or not.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "platform/pdf_document_writer.h"
#include "platform/text_run.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kPages = 8;
// A size in millimetres, in points.
QSizeF Millimetres(QSizeF size) { return size * (72 / 25.4); }

// A label of 100 x 50 mm.
const QSizeF kLabel = Millimetres(QSizeF(100, 50));

QString Text(int page) { return QStringLiteral("Label %1 部品").arg(page); }

// A picture drawn on every page: a red block.
QImage Logo() {
  QImage logo(60, 30, QImage::Format_RGB32);
  logo.fill(QColor(200, 30, 30));
  return logo;
}

// Page `page` of the document: bars, a frame, the logo, a line of text set character by
// character (as the label's text parts set it) and one set by Qt (as a barcode's readable line).
void DrawPage(QPainter& painter, int page, const QImage& logo) {
  painter.fillRect(QRect(100, 100, 8 * page, 120), Qt::black);
  painter.setPen(QPen(Qt::black, 4));
  painter.drawRect(QRect(20, 20, 1100, 540));
  painter.drawImage(QRect(800, 100, 240, 120), logo);
  QFont gothic(QStringLiteral("IPAGothic"));
  gothic.setPixelSize(60);
  painter.setFont(gothic);
  painter.setPen(Qt::black);
  const QString text = Text(page);
  std::vector<QPointF> places;
  double x = 100;
  for (const QChar character : text) {
    places.emplace_back(x, 320);
    x += QFontMetricsF(gothic, painter.device()).horizontalAdvance(character);
  }
  PaintPlacedCharacters(painter, text, places);
  QFont sans(QStringLiteral("Liberation Sans"));
  sans.setPixelSize(40);
  painter.setFont(sans);
  painter.drawText(QPointF(100, 480), QStringLiteral("N%1").arg(page, 4, 10, QLatin1Char('0')));
}

// The document of kPages pages drawn on `threads` threads, each page on the recorder of the
// thread that drew it, added in order; written to `path`.
void WriteDocument(const QString& path, int threads) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  PdfDocumentWriter document(&file, kLabel, kDpi);
  std::vector<std::unique_ptr<pdf::PdfPageRecorder>> recorders;
  for (int t = 0; t < threads; ++t) recorders.push_back(document.makeRecorder());
  std::vector<pdf::PdfPage> pages(kPages);
  const QImage logo = Logo();
  std::vector<std::unique_ptr<QThread>> running;
  for (int t = 0; t < threads; ++t) {
    running.emplace_back(QThread::create([&, t] {
      for (int page = t + 1; page <= kPages; page += threads) {
        QPainter* painter = recorders[static_cast<std::size_t>(t)]->painter();
        ASSERT_NE(painter, nullptr);
        DrawPage(*painter, page, logo);
        pages[static_cast<std::size_t>(page - 1)] = recorders[static_cast<std::size_t>(t)]->finishPage();
      }
    }));
    running.back()->start();
  }
  for (const std::unique_ptr<QThread>& thread : running) thread->wait();
  for (const pdf::PdfPage& page : pages) ASSERT_TRUE(document.addRecordedPage(page));
  ASSERT_TRUE(document.commit()) << document.errorString().toStdString();
}

QString ToolOutput(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdfinfo"),
                                                QStringLiteral("pdftoppm"), QStringLiteral("pdftotext"),
                                                QStringLiteral("pdffonts"), QStringLiteral("pdfimages")}));
    ASSERT_TRUE(folder_.isValid());
  }
  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

TEST_F(PdfDocumentTest, PagesDrawnOnFourThreadsMakeTheFileOneThreadMakes) {
  const QString one = path(QStringLiteral("one.pdf"));
  const QString four = path(QStringLiteral("four.pdf"));
  WriteDocument(one, 1);
  WriteDocument(four, 4);
  test::ExpectPdfReadsCleanly(four);
  EXPECT_EQ(test::PdfBytesWithoutDate(one), test::PdfBytesWithoutDate(four));
  ASSERT_EQ(test::PdfPages(four), kPages);

  // Every page's text, found where it was drawn, Japanese included.
  for (int page = 1; page <= kPages; ++page) {
    SCOPED_TRACE(page);
    const QString text = ToolOutput(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), four, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(Text(page))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("N%1").arg(page, 4, 10, QLatin1Char('0')))) << text.toStdString();
  }
  // Each font once, embedded as a subset with a map back to the characters.
  const QStringList fonts = ToolOutput(QStringLiteral("pdffonts"), {four}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();
  for (const QString& font : fonts) {
    EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+"))));
    EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral("CID TrueType +Identity-H +yes +yes +yes"))))
        << font.toStdString();
  }
  // The logo of every page is one picture of the file.
  const QStringList images =
      ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), four}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_EQ(images.size(), kPages);
  QStringList objects;
  for (const QString& line : images) objects << line.split(u' ', Qt::SkipEmptyParts).value(10);
  objects.removeDuplicates();
  EXPECT_EQ(objects.size(), 1) << images.join(u'\n').toStdString();
}

TEST_F(PdfDocumentTest, PagesKeepTheirExactSizeTurnedOrNot) {
  const struct {
    QSizeF size;  // in points
    int turn;
    const char* pdfinfo;
    QPoint corner;  // where the mark at the drawing's top-left lies, in quarters of the page
  } cases[] = {
      /* 1 */ {QSizeF(300, 421.5), 0, "300 x 421.5 pts", {0, 0}},
      /* 2 */ {Millimetres(QSizeF(210, 297)), 0, "595.276 x 841.89 pts", {0, 0}},
      /* 3 */ {Millimetres(QSizeF(100, 50)), 0, "283.465 x 141.732 pts", {0, 0}},
      /* 4 */ {Millimetres(QSizeF(50, 100)), -90, "141.732 x 283.465 pts", {0, 3}},
      /* 5 */ {Millimetres(QSizeF(50, 100)), 90, "141.732 x 283.465 pts", {3, 0}},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row);
    const QString pdf = path(QStringLiteral("size%1.pdf").arg(row));
    {
      QFile file(pdf);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      PdfDocumentWriter document(&file, entry.size, kDpi, entry.turn);
      const std::unique_ptr<pdf::PdfPageRecorder> recorder = document.makeRecorder();
      QPainter* painter = recorder->painter();
      ASSERT_NE(painter, nullptr);
      painter->fillRect(QRect(0, 0, 100, 100), Qt::black);
      ASSERT_TRUE(document.addRecordedPage(recorder->finishPage()));
      ASSERT_TRUE(document.commit());
    }
    test::ExpectPdfReadsCleanly(pdf);
    EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String(entry.pdfinfo)));
    const QImage page = test::PdfPage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    const QRect ink = test::DarkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(QPoint(ink.center().x() * 4 / page.width(), ink.center().y() * 4 / page.height()), entry.corner);
  }
}

TEST_F(PdfDocumentTest, APictureWithSeeThroughPartsShowsWhatLiesBelowThem) {
  const QString pdf = path(QStringLiteral("see-through.pdf"));
  QImage stamp(40, 40, QImage::Format_ARGB32);
  stamp.fill(Qt::transparent);
  QPainter(&stamp).fillRect(QRect(0, 0, 20, 40), QColor(0, 0, 255));
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    PdfDocumentWriter document(&file, kLabel, kDpi);
    const std::unique_ptr<pdf::PdfPageRecorder> recorder = document.makeRecorder();
    QPainter* painter = recorder->painter();
    ASSERT_NE(painter, nullptr);
    painter->fillRect(QRect(0, 0, 400, 400), Qt::black);
    painter->drawImage(QRect(0, 0, 400, 400), stamp);
    ASSERT_TRUE(document.addRecordedPage(recorder->finishPage()));
    ASSERT_TRUE(document.commit());
  }
  test::ExpectPdfReadsCleanly(pdf);
  const QImage page = test::PdfPage(pdf, 1, kDpi);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.pixelColor(100, 200), QColor(0, 0, 255));  // the picture
  EXPECT_EQ(page.pixelColor(300, 200), QColor(0, 0, 0));    // through it, the black below
  EXPECT_EQ(page.pixelColor(600, 200), QColor(255, 255, 255));
}

}  // namespace
}  // namespace qlt
