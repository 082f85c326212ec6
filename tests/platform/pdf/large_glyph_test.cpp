// A glyph whose cubic curves become more quadratic points than a font subset's glyph may hold
// (or than the readers draw) is drawn as a path stored once for the document, beside the text
// of the glyphs the font holds: poppler and Ghostscript draw the page as the canvas draws it,
// the text of the other glyphs stays text, and a bold or italic made for the font is made for
// the path too.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/pdf/truetype_glyph.h"
#include "platform/pdf_document_writer.h"
#include "tests/support/cff_font.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
const QSize kPage(1300, 1100);  // dots
constexpr int kPixelSize = 300;
const QPointF kBaseline(40, 1040);

// The font of a square "B" and of "A", a glyph of `bands` wavy bands, as the user's font
// folder would hold it; its family.
QString InstallFont(int bands) {
  const QString family = QStringLiteral("Quillet Bands %1").arg(bands);
  const QByteArray font = test::MakeCffFont(
      family, {{u'A', test::WavyBands(bands), test::kWavyBandWidth + 80}, {u'B', test::PlainSquare(), 700}});
  const int id = QFontDatabase::addApplicationFontFromData(font);
  return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

// "BAB" in the font as a painter draws text. Smoothed, as the readers draw pages by default:
// without it, paths are filled by the dots they touch and glyphs by the dots whose centre they
// cover, and bands a few dots apart come out unlike each other. The font has no bold or italic
// of its own: asked for, they are made.
void DrawText(QPainter& painter, const QString& family, bool bold = false, bool italic = false) {
  QFont font(family);
  font.setBold(bold);
  font.setItalic(italic);
  font.setPixelSize(kPixelSize);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(kBaseline, QStringLiteral("BAB"));
}

QImage Canvas(const QString& family) {
  QImage canvas(kPage, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  DrawText(painter, family);
  return canvas;
}

void WritePdf(const QString& path, const QString& family, bool bold = false, bool italic = false) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  PdfDocumentWriter document(&file, QSizeF(kPage) * 72.0 / kDpi, kDpi);
  const std::unique_ptr<pdf::PdfPageRecorder> recorder = document.makeRecorder();
  QPainter* painter = recorder->painter();
  ASSERT_NE(painter, nullptr);
  DrawText(*painter, family, bold, italic);
  ASSERT_TRUE(document.addRecordedPage(recorder->finishPage()));
  ASSERT_TRUE(document.commit()) << document.errorString().toStdString();
}

// How far two pages' ink lies apart, block by block of 20 x 20 dots: the largest and the mean
// difference of the ink in each block (0 to 1: a dot's ink is how dark it is), and the share of
// all the ink one has that the other lacks or adds.
struct InkDifference {
  double largest = 0;
  double mean = 0;
  double total = 0;
};

InkDifference Compare(const QImage& a, const QImage& b) {
  constexpr int kBlock = 20;
  InkDifference difference;
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  double inkA = 0;
  double inkB = 0;
  int blocks = 0;
  for (int top = 0; top + kBlock <= height; top += kBlock) {
    for (int left = 0; left + kBlock <= width; left += kBlock) {
      double here = 0;
      double there = 0;
      for (int y = top; y < top + kBlock; ++y) {
        for (int x = left; x < left + kBlock; ++x) {
          here += (255 - qGray(a.pixel(x, y))) / 255.0;
          there += (255 - qGray(b.pixel(x, y))) / 255.0;
        }
      }
      const double gap = std::abs(here - there) / (kBlock * kBlock);
      difference.largest = std::max(difference.largest, gap);
      difference.mean += gap;
      inkA += here;
      inkB += there;
      ++blocks;
    }
  }
  difference.mean /= std::max(1, blocks);
  difference.total = std::abs(inkA - inkB) / std::max(1.0, inkA);
  return difference;
}

TEST(LargeGlyphTest, ReadersDrawTheGlyphAsTheCanvasDoes) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdftoppm"),
                                              QStringLiteral("pdftotext"), QStringLiteral("gs")}));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* what;
    int bands;
    const char* text;  // what pdftotext reads: "A" is text only where the font holds it
  } cases[] = {
      /* 1 */ {"a glyph the font holds", 20, "BAB"},
      /* 2 */ {"more points than the readers draw", 31, "BB"},
      /* 3 */ {"more points than the glyph's fields hold", 44, "BB"},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    EXPECT_EQ(entry.bands * test::kWavyBandPoints > pdf::kMostGlyphPoints, std::string(entry.text) == "BB");
    const QString family = InstallFont(entry.bands);
    ASSERT_FALSE(family.isEmpty());
    const QImage canvas = Canvas(family);
    const QString pdf = folder.filePath(QStringLiteral("bands%1.pdf").arg(entry.bands));
    WritePdf(pdf, family);
    test::ExpectPdfReadsCleanly(pdf);
    QString words;
    for (const test::PdfWord& word : test::PdfWords(pdf, 1)) words += word.text;
    EXPECT_EQ(words, QLatin1String(entry.text));

    const QImage poppler = test::PdfPage(pdf, 1, kDpi);
    const QImage ghostscript = test::GhostscriptPage(pdf, 1, kDpi);
    for (const auto& [reader, page] : {std::pair{"poppler", poppler}, std::pair{"Ghostscript", ghostscript}}) {
      SCOPED_TRACE(reader);
      ASSERT_EQ(page.size(), kPage);
      const InkDifference difference = Compare(canvas, page);
      // Readers fill a path a little more generously than they draw a glyph (Ghostscript by
      // about a third of a dot round its edges): bands 7 dots apart gain up to 4 % of ink.
      // A glyph drawn as nothing loses 85 %.
      EXPECT_LT(difference.largest, 0.1);
      EXPECT_LT(difference.mean, 0.02);
      EXPECT_LT(difference.total, 0.06);
    }
  }
}

double Ink(const QImage& page) {
  double ink = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) ink += (255 - qGray(page.pixel(x, y))) / 255.0;
  }
  return ink;
}

TEST(LargeGlyphTest, AGlyphDrawnAsAPathIsMadeBoldAndSlantedAsText) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdftoppm"),
                                              QStringLiteral("pdftotext"), QStringLiteral("gs")}));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString family = InstallFont(44);
  ASSERT_FALSE(family.isEmpty());
  const struct {
    const char* what;
    bool bold;
    bool italic;
  } cases[] = {
      /* 1 */ {"regular", false, false},
      /* 2 */ {"bold: filled and stroked", true, false},
      /* 3 */ {"italic: slanted", false, true},
  };
  std::vector<QImage> pages;
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    const QString pdf = folder.filePath(QStringLiteral("style%1.pdf").arg(row));
    WritePdf(pdf, family, entry.bold, entry.italic);
    test::ExpectPdfReadsCleanly(pdf);
    pages.push_back(test::PdfPage(pdf, 1, kDpi));
    ASSERT_EQ(pages.back().size(), kPage);
  }
  // Bold: the glyph's edges stroked a thirty-second of its size wide, more ink than regular.
  EXPECT_GT(Ink(pages[1]), 1.1 * Ink(pages[0]));
  // Italic: the path leans as the text beside it does. The tall glyph alone reaches rows more
  // than 180 dots above the baseline, the last square's right edge is the page's rightmost ink
  // below them.
  const QImage& italic = pages[2];
  const auto slant = [&italic](double from, double to) {
    const auto rightmost = [&italic](double above) {
      const int y = static_cast<int>(kBaseline.y() - above);
      int x = italic.width() - 1;
      while (x > 0 && qGray(italic.pixel(x, y)) >= 128) --x;
      return x;
    };
    return (rightmost(to) - rightmost(from)) / (to - from);
  };
  const double path = slant(250, 900);
  const double text = slant(10, 170);
  EXPECT_GT(path, 0.15);
  EXPECT_NEAR(path, text, 0.02);
}

}  // namespace
}  // namespace qlt
