#pragma once
// A job on the built-in PDF printer: its pages become one PDF file in the printer's folder,
// which appears only when the job is finished.

#include <QPageSize>
#include <QString>

#include "platform/pdf_document_writer.h"
#include "platform/print_job_output.h"

namespace qlt {

// A file name in `folder` for a new job's PDF: `title` with characters that do not belong in a
// file name replaced, ".pdf" added, and " (2)", " (3)", ... before it when the name is taken.
QString NewPdfJobPath(const QString& folder, const QString& title);

class PdfPrintJob : public PrintJobOutput {
 public:
  // A job of pages of `pageSize` at `dpi`, written to `path`.
  PdfPrintJob(const QString& path, const QPageSize& pageSize, int dpi);

  bool addPage(const QImage& page) override;
  QPainter* beginVectorPages() override;
  bool nextVectorPage() override;
  bool finish() override;
  void abandon() override;
  QString errorString() const override;

  QString path() const { return path_; }

 private:
  QString path_;
  PdfDocumentWriter document_;
};

}  // namespace qlt
