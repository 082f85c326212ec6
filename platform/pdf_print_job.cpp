#include "platform/pdf_print_job.h"

#include "platform/file_error_texts.h"

namespace qlt {

QString PdfJobFileStem(const QString& title) {
  QString stem = title.trimmed();
  for (QChar& c : stem) {
    if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
        c == u'<' || c == u'>' || c == u'|') {
      c = u'_';
    }
  }
  if (stem.isEmpty() || stem.startsWith(u'.')) stem.prepend(QStringLiteral("Quillet"));
  return stem;
}

PdfPrintJob::PdfPrintJob(const QString& folder, const QString& title, QSizeF pagePoints, int dpi, int language)
    : language_(language),
      file_(folder, PdfJobFileStem(title), QStringLiteral(".pdf")),
      document_(file_.device(), pagePoints, dpi) {}

std::unique_ptr<pdf::PdfPageRecorder> PdfPrintJob::pageRecorder() {
  return isOpen() ? document_.makeRecorder() : nullptr;
}

bool PdfPrintJob::addRecordedPage(const pdf::PdfPage& page) {
  return isOpen() && document_.addRecordedPage(page) && file_.writesSucceeded();
}

bool PdfPrintJob::finish() {
  if (!isOpen()) return false;
  if (!document_.commit()) {
    file_.discard();
    return false;
  }
  return file_.commit();
}

void PdfPrintJob::abandon() {
  document_.discard();
  file_.discard();
}

QString PdfPrintJob::errorString() const {
  if (file_.errorNumber() != 0) return FileWriteErrorText(path(), file_.errorNumber(), language_);
  if (!document_.errorString().isEmpty()) return FileWriteErrorText(path(), 0, language_);
  return QString();
}

}  // namespace qlt
