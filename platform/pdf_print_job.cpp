#include "platform/pdf_print_job.h"

#include <QDir>
#include <QFileInfo>

namespace qlt {

QString NewPdfJobPath(const QString& folder, const QString& title) {
  QString stem = title.trimmed();
  for (QChar& c : stem) {
    if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
        c == u'<' || c == u'>' || c == u'|') {
      c = u'_';
    }
  }
  if (stem.isEmpty() || stem.startsWith(u'.')) stem.prepend(QStringLiteral("Quillet"));
  const QDir dir(folder);
  QString path = dir.filePath(stem + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path); ++n) {
    path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
  }
  return path;
}

PdfPrintJob::PdfPrintJob(const QString& path, const QPageSize& pageSize, int dpi)
    : path_(path), document_(path, pageSize, dpi) {}

bool PdfPrintJob::addPage(const QImage& page) { return document_.addPage(page); }

QPainter* PdfPrintJob::beginVectorPages() { return document_.beginVectorPages(); }

bool PdfPrintJob::nextVectorPage() { return document_.nextVectorPage(); }

bool PdfPrintJob::finish() { return document_.commit(); }

void PdfPrintJob::abandon() { document_.discard(); }

QString PdfPrintJob::errorString() const { return document_.errorString(); }

}  // namespace qlt
