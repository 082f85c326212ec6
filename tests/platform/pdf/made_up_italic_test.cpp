// Italic asked of a face that has no italic of its own is made by Qt, which slants the face's
// outlines: the PDF shows such text leaning as the canvas draws it, once, whether the glyphs
// stay text or are drawn as paths; and upright and made-up italic text of one face in one
// document each keep their own shapes.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "platform/pdf_document_writer.h"
#include "platform/text_run.h"
#include "tests/support/cff_font.h"
#include "tests/support/pdf_checks.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;
constexpr int kLineHeight = 260;  // dots from one baseline to the next
constexpr int kPageWidth = 420;

// A font as the user's font folder may hold it, without bold or italic: "B" a square whose
// glyph a font subset holds, "A" a glyph of more points than a subset holds, drawn as a path.
QString InstallSquareAndBands() {
  const QByteArray font = test::MakeCffFont(
      QStringLiteral("Quillet Lean"),
      {{u'A', test::WavyBands(44), test::kWavyBandWidth + 80}, {u'B', test::PlainSquare(), 700}});
  const int id = QFontDatabase::addApplicationFontFromData(font);
  return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

enum class Way { kPainterText, kPlacedCharacters };

struct Drawing {
  QString family;
  int pixelSize = 0;
  QString text;
  Way way = Way::kPainterText;
  bool bold = false;
  std::vector<bool> italic;  // a line each, from the top
};

int Baseline(std::size_t line) { return kLineHeight * static_cast<int>(line + 1) - 20; }

QSize PageSize(const Drawing& drawing) {
  return {kPageWidth, kLineHeight * static_cast<int>(drawing.italic.size())};
}

// The lines as a label's text part draws them (each character at its place) or as a painter
// draws a string.
void Draw(QPainter& painter, const Drawing& drawing) {
  for (std::size_t line = 0; line < drawing.italic.size(); ++line) {
    QFont font(drawing.family);
    font.setPixelSize(drawing.pixelSize);
    font.setBold(drawing.bold);
    font.setItalic(drawing.italic[line]);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QPointF at(60, Baseline(line));
    if (drawing.way == Way::kPainterText) {
      painter.drawText(at, drawing.text);
      continue;
    }
    std::vector<QPointF> places;
    double x = at.x();
    for (const QChar character : drawing.text) {
      places.emplace_back(x, at.y());
      x += QFontMetricsF(font, painter.device()).horizontalAdvance(character);
    }
    PaintPlacedCharacters(painter, drawing.text, places);
  }
}

QImage Canvas(const Drawing& drawing) {
  QImage canvas(PageSize(drawing), QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  Draw(painter, drawing);
  return canvas;
}

void WritePdf(const QString& path, const Drawing& drawing) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  PdfDocumentWriter document(&file, QSizeF(PageSize(drawing)) * 72.0 / kDpi, kDpi);
  QPainter* painter = document.beginVectorPages();
  ASSERT_NE(painter, nullptr);
  Draw(*painter, drawing);
  ASSERT_TRUE(document.commit()) << document.errorString().toStdString();
}

// How far the ink of a line's rows moves right for each dot up: the slope of the line fitted
// through each row's centre of ink (a dot weighed by how dark it is).
double Lean(const QImage& page, std::size_t line) {
  double sumH = 0;
  double sumX = 0;
  double sumHH = 0;
  double sumHX = 0;
  int rows = 0;
  const int baseline = Baseline(line);
  for (int y = baseline - kLineHeight + 30; y <= baseline && y < page.height(); ++y) {
    double ink = 0;
    double moment = 0;
    for (int x = 0; x < page.width(); ++x) {
      const double dot = (255 - qGray(page.pixel(x, y))) / 255.0;
      ink += dot;
      moment += dot * x;
    }
    if (ink < 2) continue;  // a row the glyph's edge only grazes
    const double h = baseline - y;
    const double x = moment / ink;
    sumH += h;
    sumX += x;
    sumHH += h * h;
    sumHX += h * x;
    ++rows;
  }
  if (rows < 2) return std::nan("");
  return (rows * sumHX - sumH * sumX) / (rows * sumHH - sumH * sumH);
}

TEST(MadeUpItalicTest, TextLeansInThePdfAsOnTheCanvas) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdftoppm"),
                                              QStringLiteral("pdftotext"), QStringLiteral("gs")}));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString lean = InstallSquareAndBands();
  ASSERT_FALSE(lean.isEmpty());
  const QString gothic = QStringLiteral("IPAPGothic");  // installed, without an italic
  const QString sans = QStringLiteral("Liberation Sans");  // with an italic of its own
  for (const QString& family : {gothic, sans}) {
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString() << " is not installed";
  }
  const auto place = Way::kPlacedCharacters;
  const auto painted = Way::kPainterText;
  const struct {
    const char* what;
    Drawing drawing;
  } cases[] = {
      /* 1 */ {"TrueType, a text part", {gothic, 200, QStringLiteral("IH"), place, false, {true}}},
      /* 2 */ {"TrueType, painter text", {gothic, 200, QStringLiteral("IH"), painted, false, {true}}},
      /* 3 */ {"TrueType, italic then upright", {gothic, 200, QStringLiteral("IH"), place, false, {true, false}}},
      /* 4 */ {"TrueType, upright then italic", {gothic, 200, QStringLiteral("IH"), place, false, {false, true}}},
      /* 5 */ {"CFF, italic then upright", {lean, 200, QStringLiteral("B"), painted, false, {true, false}}},
      /* 6 */ {"CFF, bold italic", {lean, 200, QStringLiteral("B"), place, true, {true, false}}},
      /* 7 */ {"a glyph drawn as a path", {lean, 60, QStringLiteral("A"), painted, false, {true, false}}},
      /* 8 */ {"a glyph drawn as a path, bold", {lean, 60, QStringLiteral("A"), place, true, {false, true}}},
      /* 9 */ {"a face with an italic of its own", {sans, 200, QStringLiteral("IH"), painted, false, {true, false}}},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    const QImage canvas = Canvas(entry.drawing);
    const QString pdf = folder.filePath(QStringLiteral("lean%1.pdf").arg(row));
    WritePdf(pdf, entry.drawing);
    test::ExpectPdfReadsCleanly(pdf);
    const QImage poppler = test::PdfPage(pdf, 1, kDpi);
    const QImage ghostscript = test::GhostscriptPage(pdf, 1, kDpi);
    for (std::size_t line = 0; line < entry.drawing.italic.size(); ++line) {
      SCOPED_TRACE(testing::Message() << "line " << line + 1);
      const double drawn = Lean(canvas, line);
      // The canvas slants italic by about a fifth (FreeType's oblique, or the face's own angle).
      if (entry.drawing.italic[line]) {
        EXPECT_NEAR(drawn, 0.21, 0.03);
      } else {
        EXPECT_NEAR(drawn, 0, 0.03);
      }
      for (const auto& [reader, page] : {std::pair{"poppler", poppler}, std::pair{"Ghostscript", ghostscript}}) {
        SCOPED_TRACE(reader);
        ASSERT_EQ(page.size(), canvas.size());
        EXPECT_NEAR(Lean(page, line), drawn, 0.02);
      }
    }
  }
}

}  // namespace
}  // namespace qlt
