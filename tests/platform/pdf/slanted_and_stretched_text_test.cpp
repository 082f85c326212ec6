// Italic asked of a face that has no italic of its own is made by Qt, which slants the face's
// outlines, and a font's stretch widens them: the PDF shows such text leaning and as wide as
// the canvas draws it, slanted and stretched once, whether the glyphs stay text or are drawn as
// paths; and text of one face drawn upright and made-up italic, or in two stretches, in one
// document each keeps its own shapes.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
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
constexpr int kLineHeight = 300;  // dots from one baseline to the next
constexpr int kPageWidth = 640;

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

struct Line {
  bool italic = false;
  int stretch = 100;  // the font's, in percent
};

struct Drawing {
  QString family;
  int pixelSize = 0;
  QString text;
  Way way = Way::kPainterText;
  bool bold = false;
  std::vector<Line> lines;  // from the top
};

int Baseline(std::size_t line) { return kLineHeight * static_cast<int>(line + 1) - 20; }

QSize PageSize(const Drawing& drawing) {
  return {kPageWidth, kLineHeight * static_cast<int>(drawing.lines.size())};
}

// The lines as a label's text part draws them (each character at its place) or as a painter
// draws a string.
void Draw(QPainter& painter, const Drawing& drawing) {
  for (std::size_t line = 0; line < drawing.lines.size(); ++line) {
    QFont font(drawing.family);
    font.setPixelSize(drawing.pixelSize);
    font.setBold(drawing.bold);
    font.setItalic(drawing.lines[line].italic);
    font.setStretch(drawing.lines[line].stretch);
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
  const std::unique_ptr<pdf::PdfPageRecorder> recorder = document.makeRecorder();
  QPainter* painter = recorder->painter();
  ASSERT_NE(painter, nullptr);
  Draw(*painter, drawing);
  ASSERT_TRUE(document.addRecordedPage(recorder->finishPage()));
  ASSERT_TRUE(document.commit()) << document.errorString().toStdString();
}

// The ink of a line's rows: how far it moves right for each dot up (the slope of the line
// fitted through each row's centre of ink, a dot weighed by how dark it is), and how wide it
// spreads (from the leftmost to the rightmost dark dot).
struct LineInk {
  double lean = 0;
  int width = 0;
};

LineInk InkOf(const QImage& page, std::size_t line) {
  double sumH = 0;
  double sumX = 0;
  double sumHH = 0;
  double sumHX = 0;
  int rows = 0;
  int left = page.width();
  int right = -1;
  const int baseline = Baseline(line);
  for (int y = baseline - kLineHeight + 30; y <= baseline && y < page.height(); ++y) {
    double ink = 0;
    double moment = 0;
    for (int x = 0; x < page.width(); ++x) {
      const int grey = qGray(page.pixel(x, y));
      const double dot = (255 - grey) / 255.0;
      ink += dot;
      moment += dot * x;
      if (grey < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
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
  LineInk found;
  found.lean = rows < 2 ? std::nan("") : (rows * sumHX - sumH * sumX) / (rows * sumHH - sumH * sumH);
  found.width = right - left + 1;
  return found;
}

TEST(SlantedAndStretchedTextTest, TextLeansAndSpreadsInThePdfAsOnTheCanvas) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("qpdf"), QStringLiteral("pdftoppm"),
                                              QStringLiteral("pdftotext"), QStringLiteral("gs")}));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString lean = InstallSquareAndBands();
  ASSERT_FALSE(lean.isEmpty());
  const QString gothic = QStringLiteral("IPAPGothic");     // installed, without an italic
  const QString sans = QStringLiteral("Liberation Sans");  // with an italic of its own
  for (const QString& family : {gothic, sans}) {
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString() << " is not installed";
  }
  const auto place = Way::kPlacedCharacters;
  const auto painted = Way::kPainterText;
  const Line italic{true};
  const Line upright{false};
  const struct {
    const char* what;
    Drawing drawing;
  } cases[] = {
      /* 1 */ {"TrueType, a text part", {gothic, 200, QStringLiteral("IH"), place, false, {italic}}},
      /* 2 */ {"TrueType, painter text", {gothic, 200, QStringLiteral("IH"), painted, false, {italic}}},
      /* 3 */ {"TrueType, italic then upright", {gothic, 200, QStringLiteral("IH"), place, false, {italic, upright}}},
      /* 4 */ {"TrueType, upright then italic", {gothic, 200, QStringLiteral("IH"), place, false, {upright, italic}}},
      /* 5 */ {"CFF, italic then upright", {lean, 200, QStringLiteral("B"), painted, false, {italic, upright}}},
      /* 6 */ {"CFF, bold italic", {lean, 200, QStringLiteral("B"), place, true, {italic, upright}}},
      /* 7 */ {"a glyph drawn as a path", {lean, 60, QStringLiteral("A"), painted, false, {italic, upright}}},
      /* 8 */ {"a glyph drawn as a path, bold", {lean, 60, QStringLiteral("A"), place, true, {upright, italic}}},
      /* 9 */ {"a face with an italic of its own", {sans, 200, QStringLiteral("IH"), painted, false, {italic, upright}}},
      /* 10 */ {"TrueType, stretched, then not", {gothic, 200, QStringLiteral("IH"), place, false, {{false, 150}, upright}}},
      /* 11 */ {"TrueType, narrowed after upright",
                {gothic, 200, QStringLiteral("IH"), painted, false, {upright, {false, 60}}}},
      /* 12 */ {"TrueType, stretched italic", {gothic, 200, QStringLiteral("IH"), place, false, {{true, 150}, italic}}},
      /* 13 */ {"CFF, narrowed bold italic", {lean, 200, QStringLiteral("B"), painted, true, {{true, 60}, italic}}},
      /* 14 */ {"a glyph drawn as a path, stretched italic",
                {lean, 80, QStringLiteral("A"), place, false, {{true, 150}, upright}}},
      /* 15 */ {"its own italic, stretched", {sans, 200, QStringLiteral("IH"), painted, false, {{true, 150}, italic}}},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    const QImage canvas = Canvas(entry.drawing);
    const QString pdf = folder.filePath(QStringLiteral("text%1.pdf").arg(row));
    WritePdf(pdf, entry.drawing);
    test::ExpectPdfReadsCleanly(pdf);
    const QImage poppler = test::PdfPage(pdf, 1, kDpi);
    const QImage ghostscript = test::GhostscriptPage(pdf, 1, kDpi);
    for (std::size_t line = 0; line < entry.drawing.lines.size(); ++line) {
      SCOPED_TRACE(testing::Message() << "line " << line + 1);
      const LineInk drawn = InkOf(canvas, line);
      // The canvas slants italic by about a fifth (FreeType's oblique, or the face's own angle),
      // which the font's stretch widens. (Not so for glyphs of less than 64 dots, which Qt's
      // raster stretches before it slants them, unlike the outlines Qt gives: the sizes here
      // are larger.)
      const double stretch = entry.drawing.lines[line].stretch / 100.0;
      EXPECT_NEAR(drawn.lean, entry.drawing.lines[line].italic ? 0.21 * stretch : 0, 0.03 * stretch);
      for (const auto& [reader, page] : {std::pair{"poppler", poppler}, std::pair{"Ghostscript", ghostscript}}) {
        SCOPED_TRACE(reader);
        ASSERT_EQ(page.size(), canvas.size());
        const LineInk shown = InkOf(page, line);
        EXPECT_NEAR(shown.lean, drawn.lean, 0.02);
        // A bold the face lacks is made in the PDF by stroking the glyphs, which Qt's raster
        // does not do for glyphs as large as these: its width is left out.
        if (!entry.drawing.bold) {
          EXPECT_NEAR(shown.width, drawn.width, 3);
        }
      }
    }
  }
}

}  // namespace
}  // namespace qlt
