// Label documents: opened as the editor opens them, and read and drawn as the open dialog's
// preview.

#include <QImage>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "render/document_preview.h"
#include "render/file_preview.h"
#include "services/document_opening.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

// The open dialog's preview box: 3000 twips, 200 screen pixels.
constexpr double kPreviewBoxTwips = 3000;
constexpr int kPreviewBoxPixels = 200;

}  // namespace

void DocumentOpenTarget(QByteArrayView bytes) {
  const FuzzRun run;
  // Opened as the editor opens a document into its current window's.
  Document doc;
  OpenDocument(run.input(bytes, QStringLiteral("input.qlt")), &doc);
}

void FilePreviewTarget(QByteArrayView bytes) {
  const FuzzRun run;
  QString comment;
  Document preview;
  if (LoadPreviewDocument(preview, run.input(bytes, QStringLiteral("input.qlt")), comment) != 0) return;
  QImage thumbnail(kPreviewBoxPixels, kPreviewBoxPixels, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  DrawFilePreview(preview, thumbnail, FilePreviewPercent(kPreviewBoxTwips, preview.pageInfo()));
}

}  // namespace qlt::fuzz
