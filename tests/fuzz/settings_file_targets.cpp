// The small setting files a user can be handed: page settings and dot fonts.

#include <QImage>
#include <QPainter>

#include "content/dot_font_drawing.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/settings_values.h"
#include "platform/device_context.h"
#include "render/preview_page_renderer.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/document_parts.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

constexpr int kPrinterDpi = 300;
// The preview window's picture of a printed page.
const QSize kPreviewPixels(640, 900);

// A text part at (100, 100) twips with one fixed line.
PartsRec TextPart(const QString& line) {
  PartsRec part;
  part.iKind = PartKind::kText;
  part.dPosi_X = part.dPosi_Y = 100;
  part.dSize_W = part.dSize_H = 1000;
  part.sFontName = QStringLiteral("Arial");
  part.dFontSize_X = part.dFontSize_Y = 10;
  test::SetFixedLines(part, {line});
  return part;
}

}  // namespace

void PageFileTarget(QByteArrayView bytes) {
  const FuzzRun run;
  Document doc;
  if (ReadPageFile(run.input(bytes, QStringLiteral("input.pgi")), doc) != 0) return;
  ReDrawPreview(doc, kPreviewPixels, 100, 0);  // the page's cells
}

void DotFontTarget(QByteArrayView bytes) {
  const FuzzRun run;
  run.input(bytes, QStringLiteral("Fuzz.dft"));
  // The fonts are looked for beside the input; the setting lasts the whole process.
  static const bool fontFolderSet = WriteSettingText(kSettingDotFontFolder, FuzzRun::inputFolder()) == 0;
  if (!fontFolderSet) return;
  Document doc;
  PartsRec part = TextPart(QStringLiteral(" !AZaz~"));
  part.iDotFont = 1;
  part.sFontName = QStringLiteral("Fuzz");
  test::AppendPart(doc, part);
  QImage page(256, 120, QImage::Format_RGB32);  // small: a large one costs every run a mapping
  page.fill(Qt::white);
  QPainter painter(&page);
  const DeviceContext printer = PrinterContext(&painter, kPrinterDpi, kPrinterDpi);
  MakeDotFontImage(doc, 0, 0, printer);
  PrintDotFontText(doc, 0, 0, 0, printer);
}

}  // namespace qlt::fuzz
