// A font file as a user's font folder may hold it, its glyphs written as the text of a PDF page
// by our own writer: each glyph the page shows is cut into the document's TrueType font, or
// drawn as a path where the font cannot hold it.

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <memory>
#include <vector>

#include "platform/pdf/pdf_page_recorder.h"
#include "platform/pdf_document_writer.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

constexpr double kPixelSize = 40;
// The font's first glyphs shown besides those of the printable ASCII characters.
constexpr quint32 kFirstGlyphs = 16;

}  // namespace

void PdfTextTarget(QByteArrayView bytes) {
  // The application first: a font is read through it.
  const FuzzRun run;
  const QRawFont font(bytes.toByteArray(), kPixelSize);
  if (!font.isValid()) return;
  QString printable;
  for (char16_t c = u' '; c <= u'~'; ++c) printable.append(QChar(c));
  QList<quint32> glyphs = font.glyphIndexesForString(printable);
  for (quint32 glyph = 0; glyph < kFirstGlyphs; ++glyph) glyphs.append(glyph);
  std::vector<QPointF> places;
  for (qsizetype i = 0; i < glyphs.size(); ++i) places.emplace_back(20 + 30 * (i % 32), 60 + 60 * (i / 32));

  QBuffer file;
  file.open(QIODevice::WriteOnly);
  PdfDocumentWriter document(&file, QSizeF(240, 120), 300);
  const std::unique_ptr<pdf::PdfPageRecorder> recorder = document.makeRecorder();
  QPainter* painter = recorder->painter();
  if (painter == nullptr) return;
  pdf::PdfPageDevice* page = pdf::PdfPageOf(*painter);
  if (page == nullptr) return;
  const std::span<const quint32> shown(glyphs.constData(), static_cast<std::size_t>(glyphs.size()));
  page->drawGlyphs(*painter, {&font, shown, places, {}, 1});
  // Larger and stretched along the line, as a widened text is drawn.
  QRawFont larger = font;
  larger.setPixelSize(kPixelSize * 2);
  painter->translate(0, 200);
  page->drawGlyphs(*painter, {&larger, shown, places, {}, 1.5});
  if (document.addRecordedPage(recorder->finishPage())) document.commit();
}

}  // namespace qlt::fuzz
